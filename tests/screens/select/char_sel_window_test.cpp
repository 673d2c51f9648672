// The character select through the real renderer: player 1 turns to the next
// entry and shows its card, and the picture goes to char_select.png; once
// warmed up the screen allocates nothing per tick or frame.
#include <gtest/gtest.h>

#include "game/data/game_globals.h"
#include "game/stage/device_assignment.h"
#include "game/stage/stage_ids.h"
#include "screens/select/char_roulette.h"
#include "screens/select/char_sel_stage.h"
#include "screens/select/profile_card.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/window_game.h"

TEST(CharSelWindowTest, ScreenIsDrawnAndAllocatesNothingOnceWarm) {
    WindowGame window("char_sel_window_state.txt");
    window.game->pendingStageId = kStageCharSelectSingle;
    ASSERT_TRUE(window.RunUntil([&] { return window.Running(kStageCharSelectSingle); }));
    auto* select = dynamic_cast<CharSelStage*>(window.game->GetStage());
    ASSERT_NE(select, nullptr);
    ASSERT_TRUE(AssignDevice(1, kKeyboardDeviceName));
    window.Run(300);
    ASSERT_TRUE(select->roulettes[0]->NextCharacter());
    select->BuildPlayerCard(0, false);
    window.Run(600);
    select->ToggleProfileCard(1);
    window.Run(600);
    // Pulse, bobbing logo and noise running: a second allocates nothing.
    const long long before = AllocationCount();
    window.Run(1000);
    EXPECT_EQ(AllocationCount() - before, 0);

    const std::vector<std::uint8_t> rgba = window.Shoot("char_select.png");
    // Player 2's card covers the right edge in black; player 1's portrait shows left.
    ASSERT_TRUE(select->bioCards[1]->visible);
    EXPECT_EQ(WindowGame::PixelAt(rgba, 630, 300), 0u);
    EXPECT_NE(WindowGame::PixelAt(rgba, 60, 150), 0u);
    window.game->ChangeStage(kNoStage);
}
