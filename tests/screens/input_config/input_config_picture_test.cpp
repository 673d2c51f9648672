// The input configuration in the real window: on the title, with player 1 on
// the keyboard and player 2 on a joystick, the panel is opened and, once it
// stands open, the frame is read back, checked and written to controls.png in
// the build folder.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "framework/app/events.h"
#include "framework/display/packed_image.h"
#include "framework/display/texture_registry.h"
#include "framework/display/widgets/panel.h"
#include "game/app/device_assignment.h"
#include "game/app/extended_stage.h"
#include "game/app/game_setup.h"
#include "game/app/quarn.h"
#include "game/app/stage_ids.h"
#include "platform/gl/gl_backend.h"
#include "screens/input_config/joystick_config_panel.h"
#include "tools/common/png_encode.h"

namespace {

TEST(InputConfigPictureTest, OpenPanelShowsBothPlayersMenus) {
    WindowOptions options;
    options.visible = false;
    options.allowVerticalSync = false;
    options.exitOnClose = false;
    GlBackend gl(options);
    gl.SetDataFolder(std::string(QUARN_BUILD_DIR) + "/bin/data");
    gl.SetStatePath(std::string(QUARN_BUILD_DIR) + "/controls_picture_state.txt");
    ClearAllListenersForTests();
    std::vector<std::uint8_t> canvas;
    {
        QUARN game;
        game.New();
        game.OnCreate();
        // A loaded machine may never give the 20 quick ticks in a row that
        // settling waits for; the picture does not depend on them.
        game.waitForSettle = false;
        game.pendingStageId = kStageTitle;
        bool opened = false;
        // A busy machine may be slow to get there; give it 20 s.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (canvas.empty() && std::chrono::steady_clock::now() < deadline) {
            gl.PollEvents();
            game.OnUpdate();
            auto* title = dynamic_cast<ExtendedStage*>(game.GetStage());
            const bool running =
                title && game.loadProgress >= 100 && game.transitionState == QUARN::kTransitionNone;
            if (running && !opened) {
                ASSERT_TRUE(AssignDevice(1, kKeyboardDeviceName));
                ASSERT_TRUE(AssignDevice(2, "JOYSTICK 1"));
                OpenInputConfigPanel();
                opened = true;
            }
            gl.BeginFrame();
            game.OnRender();
            gl.Flush();
            // Once the 300 ms stretch has ended the panel stands at full height.
            Panel* panel = title ? title->inputConfigPanel : nullptr;
            if (opened && panel && panel->visible && !panel->IsAnimating() && panel->scale.y == 1)
                canvas = gl.ReadCanvas();
            gl.Present();
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
        }
        game.ChangeStage(kNoStage);
    }
    ReleaseGameGlobals();
    ClearTextureRegistry();
    usePackedImages = false;

    ASSERT_FALSE(canvas.empty()) << "the title never ran";
    const int w = ScreenWidth(), h = ScreenHeight();
    ASSERT_EQ(canvas.size(), static_cast<std::size_t>(w) * h * 4);
    // The two black 240 x 320 menus stand side by side around the centre,
    // written over in yellow key names.
    int black = 0, yellow = 0;
    const int left = w / 2 - w * 240 / 640, right = w / 2 + w * 240 / 640;
    const int top = h / 2 - h * 160 / 360, bottom = h / 2 + h * 160 / 360;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const std::uint8_t* p = &canvas[(static_cast<std::size_t>(y) * w + x) * 4];
            black += (p[0] | p[1] | p[2]) == 0;
            yellow += p[0] > 200 && p[1] > 150 && p[2] < 80;
        }
    const int area = (right - left) * (bottom - top);
    EXPECT_GT(black, area / 3);
    EXPECT_GT(yellow, 200);
    const std::vector<std::uint8_t> png = EncodePng(w, h, 4, canvas);
    std::ofstream(QUARN_BUILD_DIR "/controls.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

}  // namespace
