// The input configuration in the real window: on the title, with player 1 on
// the keyboard and player 2 on a joystick, the panel is opened and, once it
// stands open, the frame is read back, checked and written to controls.png in
// the build folder.
#include <gtest/gtest.h>

#include "framework/display/widgets/panel.h"
#include "game/stage/device_assignment.h"
#include "game/stage/extended_stage.h"
#include "game/stage/joystick_config_panel.h"
#include "game/stage/stage_ids.h"
#include "tests/support/window_game.h"

namespace {

TEST(InputConfigPictureTest, OpenPanelShowsBothPlayersMenus) {
    WindowGame window("controls_picture_state.txt");
    window.game->pendingStageId = kStageTitle;
    ASSERT_TRUE(window.RunUntil([&] { return window.Running(kStageTitle); }))
        << "the title never ran";
    auto* title = dynamic_cast<ExtendedStage*>(window.game->GetStage());
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(AssignDevice(1, kKeyboardDeviceName));
    ASSERT_TRUE(AssignDevice(2, "JOYSTICK 1"));
    OpenInputConfigPanel();
    // Once the 300 ms stretch has ended the panel stands at full height.
    Panel* panel = title->inputConfigPanel;
    ASSERT_TRUE(window.RunUntil(
        [&] { return panel->visible && !panel->IsAnimating() && panel->scale.y == 1; }));
    const std::vector<std::uint8_t> canvas = window.Shoot("controls.png");
    window.game->ChangeStage(kNoStage);

    const int w = WindowGame::kWidth, h = WindowGame::kHeight;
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
}

}  // namespace
