// The intro in the real window: the game runs from its start until the
// picture holds (monster up, address whole), then the frame is read back,
// checked and written to intro.png in the build folder.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <set>
#include <string>
#include <thread>

#include "framework/app/events.h"
#include "framework/display/packed_image.h"
#include "framework/display/texture_registry.h"
#include "framework/text/label.h"
#include "game/app/game_setup.h"
#include "game/app/quarn.h"
#include "game/app/stage_ids.h"
#include "platform/gl/gl_backend.h"
#include "screens/intro/intro_stage.h"
#include "tools/common/png_encode.h"

namespace {

TEST(IntroPictureTest, HoldingPictureShowsLogoMonsterAndAddress) {
    WindowOptions options;
    options.visible = false;
    options.allowVerticalSync = false;
    options.exitOnClose = false;
    GlBackend gl(options);
    gl.SetDataFolder(std::string(QUARN_BUILD_DIR) + "/bin/data");
    gl.SetStatePath(std::string(QUARN_BUILD_DIR) + "/intro_picture_state.txt");
    ClearAllListenersForTests();
    std::vector<std::uint8_t> canvas;
    {
        QUARN game;
        game.New();
        game.OnCreate();
        // A loaded machine may never give the 20 quick ticks in a row that
        // settling waits for; the picture does not depend on them.
        game.waitForSettle = false;
        // Real frames, as the main loop runs them, until the picture holds.
        // A busy machine may be slow to get there; give it 20 s.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (canvas.empty() && std::chrono::steady_clock::now() < deadline) {
            gl.PollEvents();
            game.OnUpdate();
            gl.BeginFrame();
            game.OnRender();
            gl.Flush();
            auto* intro = dynamic_cast<IntroStage*>(game.GetStage());
            auto* url =
                intro ? dynamic_cast<Label*>(intro->GetRoot()->GetChildByName("ZUL_URL")) : nullptr;
            // The address is whole from 3000 ms; the fade starts at 3500 ms.
            if (url && url->boxSize.x >= IntroStage::kUrlWidth) canvas = gl.ReadCanvas();
            gl.Present();
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
        game.ChangeStage(kNoStage);
    }
    ReleaseGameGlobals();
    ClearTextureRegistry();
    usePackedImages = false;

    ASSERT_FALSE(canvas.empty()) << "the intro never reached its hold";
    const int w = ScreenWidth(), h = ScreenHeight();
    ASSERT_EQ(canvas.size(), static_cast<std::size_t>(w) * h * 4);
    std::set<std::uint32_t> colours;
    int lit = 0;
    for (std::size_t i = 0; i < canvas.size(); i += 4) {
        colours.insert(canvas[i] << 16 | canvas[i + 1] << 8 | canvas[i + 2]);
        lit += canvas[i] | canvas[i + 1] | canvas[i + 2] ? 1 : 0;
    }
    EXPECT_GT(colours.size(), 8u);
    EXPECT_GT(lit, w * h / 50);
    // The address line, near the bottom of the picture, has ink.
    int addressInk = 0;
    for (int y = h * 80 / 100; y < h * 88 / 100; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint8_t* p = &canvas[(static_cast<std::size_t>(y) * w + x) * 4];
            addressInk += p[0] | p[1] | p[2] ? 1 : 0;
        }
    EXPECT_GT(addressInk, 100);
    const std::vector<std::uint8_t> png = EncodePng(w, h, 4, canvas);
    std::ofstream(QUARN_BUILD_DIR "/intro.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

}  // namespace
