// The results through the real renderer, for a winner and for a draw: each
// runs to its end and the picture goes to results.png and results_draw.png;
// once the sequence is over the screen allocates nothing per tick or frame.
#include <gtest/gtest.h>

#include "game/data/char_roster.h"
#include "game/data/game_globals.h"
#include "game/stage/device_assignment.h"
#include "game/stage/stage_ids.h"
#include "screens/results/result_stage.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/window_game.h"

namespace {

// Runs the results of a match with these scores to their end and shoots them.
std::vector<std::uint8_t> ShootResults(WindowGame& window, int score1, int score2,
                                       const char* picture) {
    InitGameGlobals();
    InitCharProfiles();
    player1Data->score = score1;
    player1Data->gems = score1 / 2;
    player1Data->treasures = 1;
    player1Data->character = GetCharProfile(2);
    player2Data->score = score2;
    player2Data->gems = score2;
    player2Data->character = GetCharProfile(1);
    gameMode = kGameModeSingle;
    window.game->pendingStageId = kStageResults;
    EXPECT_TRUE(window.RunUntil([&] { return window.Running(kStageResults); }));
    auto* results = dynamic_cast<ResultStage*>(window.game->GetStage());
    EXPECT_NE(results, nullptr);
    if (!results) return {};
    EXPECT_TRUE(window.RunUntil([&] { return results->finished; }));
    window.Run(1200);  // the scroll's end and the bubble
    const long long before = AllocationCount();
    window.Run(1000);
    EXPECT_EQ(AllocationCount() - before, 0) << picture;
    return window.Shoot(picture);
}

}  // namespace

TEST(ResultWindowTest, WinnerAndDrawAreDrawn) {
    WindowGame window("result_window_state.txt");
    const std::vector<std::uint8_t> win = ShootResults(window, 47, 12, "results.png");
    ASSERT_FALSE(win.empty());
    // The scene has scrolled toward the winner; the bubble is in the lower middle.
    EXPECT_NE(WindowGame::PixelAt(win, 320, 310), 0u);
    window.game->ChangeStage(kNoStage);
    const std::vector<std::uint8_t> draw = ShootResults(window, 0, 0, "results_draw.png");
    ASSERT_FALSE(draw.empty());
    window.game->ChangeStage(kNoStage);
}
