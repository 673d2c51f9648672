// A match against the computer through the real renderer, written to the build
// folder in its three looks: the shared view just after GO (match_shared.png),
// the split view once player 2 stands far away (match_split.png) and the pause
// panel the game opens when the window loses the focus (match_pause.png).
#include <gtest/gtest.h>

#include <set>

#include "game/match/pause_menu.h"
#include "game/match/player_stage_data.h"
#include "game/match/quarn_stage.h"
#include "game/stage/stage_ids.h"
#include "tests/support/window_game.h"

namespace {

// Distinct colours of a picture, coarsely (3 bits a channel).
int Colours(const std::vector<std::uint8_t>& rgba) {
    std::set<int> seen;
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 16)
        seen.insert((rgba[i] >> 5) << 6 | (rgba[i + 1] >> 5) << 3 | (rgba[i + 2] >> 5));
    return static_cast<int>(seen.size());
}

TEST(MatchPictureTest, SharedSplitAndPausedMatchAreDrawn) {
    WindowGame window("match_picture_state.txt");
    window.game->pendingStageId = kStageMatch;
    auto match = [&] { return dynamic_cast<QUARNStage*>(window.game->GetStage()); };
    ASSERT_TRUE(window.RunUntil(
        [&] { return window.Running(kStageMatch) && match() && match()->OpeningDone(); }, 40000))
        << "the match never started";
    window.Run(500);
    ASSERT_FALSE(match()->IsSplitView());
    const std::vector<std::uint8_t> shared = window.Shoot("match_shared.png");
    EXPECT_GT(Colours(shared), 12);

    // The far corner cell of the maze: too far below player 1 for one view.
    match()->StageDataOf(2)->PlaceOnCell(31, 29);
    ASSERT_TRUE(window.RunUntil([&] { return match()->IsSplitView(); }, 5000));
    window.Run(1000);
    const std::vector<std::uint8_t> split = window.Shoot("match_split.png");
    EXPECT_GT(Colours(split), 12);
    // The two half views leave a dark seam down the middle of the screen.
    EXPECT_NE(WindowGame::PixelAt(split, 160, 212), WindowGame::PixelAt(split, 320, 212));

    match()->OnSuspend();
    ASSERT_TRUE(match()->pausePanel->visible);
    window.Run(300);
    const std::vector<std::uint8_t> paused = window.Shoot("match_pause.png");
    EXPECT_GT(Colours(paused), 8);
    window.game->ChangeStage(kNoStage);
}

}  // namespace
