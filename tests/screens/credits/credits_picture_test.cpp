// The credits in the real window: the game switches to them, lets them scroll
// for a while, and the frame is read back, checked and written to credits.png
// in the build folder.
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/stage/stage_ids.h"
#include "screens/credits/credits_stage.h"
#include "tests/support/window_game.h"

namespace {

TEST(CreditsPictureTest, ScrolledCreditsShowCentredLines) {
    WindowGame window("credits_picture_state.txt");
    window.game->pendingStageId = kStageCredits;
    // The first heading reaches the upper half of the screen.
    ASSERT_TRUE(window.RunUntil([&] {
        auto* credits = dynamic_cast<CreditsStage*>(window.game->GetStage());
        return credits && window.game->transitionState == QUARN::kTransitionNone &&
               credits->scroll < -60;
    })) << "the credits never scrolled";
    const std::vector<std::uint8_t> canvas = window.Shoot("credits.png");
    window.game->ChangeStage(kNoStage);

    const int w = WindowGame::kWidth, h = WindowGame::kHeight;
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
}

}  // namespace
