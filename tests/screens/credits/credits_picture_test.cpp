// The credits in the real window: the game switches to them, lets them scroll
// for a while, and the frame is read back, checked and written to credits.png
// in the build folder.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "framework/app/events.h"
#include "framework/display/packed_image.h"
#include "framework/display/texture_registry.h"
#include "game/app/game_setup.h"
#include "game/app/quarn.h"
#include "game/app/stage_ids.h"
#include "platform/gl/gl_backend.h"
#include "screens/credits/credits_stage.h"
#include "tools/common/png_encode.h"

namespace {

TEST(CreditsPictureTest, ScrolledCreditsShowCentredLines) {
    WindowOptions options;
    options.visible = false;
    options.allowVerticalSync = false;
    options.exitOnClose = false;
    GlBackend gl(options);
    gl.SetDataFolder(std::string(QUARN_BUILD_DIR) + "/bin/data");
    gl.SetStatePath(std::string(QUARN_BUILD_DIR) + "/credits_picture_state.txt");
    ClearAllListenersForTests();
    std::vector<std::uint8_t> canvas;
    {
        QUARN game;
        game.New();
        game.OnCreate();
        // A loaded machine may never give the 20 quick ticks in a row that
        // settling waits for; the picture does not depend on them.
        game.waitForSettle = false;
        game.pendingStageId = kStageCredits;
        // The first heading reaches the upper half of the screen.
        // A busy machine may be slow to get there; give it 20 s.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (canvas.empty() && std::chrono::steady_clock::now() < deadline) {
            gl.PollEvents();
            game.OnUpdate();
            gl.BeginFrame();
            game.OnRender();
            gl.Flush();
            auto* credits = dynamic_cast<CreditsStage*>(game.GetStage());
            if (credits && game.transitionState == QUARN::kTransitionNone &&
                credits->scroll < -60) {
                canvas = gl.ReadCanvas();
            }
            gl.Present();
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
        }
        game.ChangeStage(kNoStage);
    }
    ReleaseGameGlobals();
    ClearTextureRegistry();
    usePackedImages = false;

    ASSERT_FALSE(canvas.empty()) << "the credits never scrolled";
    const int w = ScreenWidth(), h = ScreenHeight();
    ASSERT_EQ(canvas.size(), static_cast<std::size_t>(w) * h * 4);
    // Ink on both halves, about as much left of the centre as right of it.
    long left = 0, right = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint8_t* p = &canvas[(static_cast<std::size_t>(y) * w + x) * 4];
            if (p[0] | p[1] | p[2]) (x < w / 2 ? left : right) += 1;
        }
    EXPECT_GT(left, 500);
    EXPECT_GT(right, 500);
    EXPECT_LT(std::abs(left - right), (left + right) / 4);
    const std::vector<std::uint8_t> png = EncodePng(w, h, 4, canvas);
    std::ofstream(QUARN_BUILD_DIR "/credits.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

}  // namespace
