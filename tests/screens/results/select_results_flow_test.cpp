// The character select and the results in the running game, switched by the
// game itself: single player chooses, a stand-in for the match ends it with
// set scores, the results count it once and lead back to the select of the
// same mode; CANCEL there goes to the title; two players join, choose, and a
// draw is counted for their mode.
#include <gtest/gtest.h>

#include "game/app/stage_factory.h"
#include "game/data/char_roster.h"
#include "game/data/game_globals.h"
#include "game/stage/stage_ids.h"
#include "screens/results/result_stage.h"
#include "screens/select/char_roulette.h"
#include "screens/select/char_sel_stage.h"
#include "tests/game/app/app_fixture.h"

namespace {

constexpr int kP1Accept = kKeySpace;
constexpr int kP1Cancel = kKeyCtrl;
constexpr int kP2Up = kKeyUp;
constexpr int kP2Accept = kMouseLeft;

// Stands in for the match: on its first update it gives both players their
// scores and asks for the results, as the match does when its clock runs out.
class MatchStandIn : public Stage {
  public:
    static inline int score1 = 0;
    static inline int score2 = 0;
    MatchStandIn* New() {
        Stage::New(1);
        return this;
    }
    void OnUpdate(int ms) override {
        if (done_) return;
        done_ = true;
        player1Data->score = score1;
        player2Data->score = score2;
        if (Game* game = Game::Instance()) game->RequestStage(kStageResults);
    }

  private:
    bool done_ = false;
};

class SelectResultsFlowTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        game->stages = [](int id) -> std::unique_ptr<Stage> {
            if (id != kStageMatch) return BuildStageForId(id);
            auto stage = std::make_unique<MatchStandIn>();
            stage->New();
            return stage;
        };
    }
    bool RunningStage(int id) {
        return StepUntil([&] { return game->GetStageId() == id; }, 1000) && StepUntilRunning(1000);
    }
    void Tap(int key) {
        backend.TapKey(key);
        backend.Step(16);
    }
    CharSelStage* Select() const { return dynamic_cast<CharSelStage*>(game->GetStage()); }
    ResultStage* Results() const { return dynamic_cast<ResultStage*>(game->GetStage()); }
    // The results of the running match, to their end, then ACCEPT.
    void FinishResults() {
        ASSERT_TRUE(RunningStage(kStageResults));
        ASSERT_TRUE(StepUntil([&] { return Results() && Results()->finished; }, 1000));
        Tap(kP1Accept);
    }
};

TEST_F(SelectResultsFlowTest, MatchesOfBothModesAreCountedOnceEach) {
    Start();
    game->pendingStageId = kStageCharSelectSingle;
    ASSERT_TRUE(RunningStage(kStageCharSelectSingle));
    Tap(kP1Accept);  // joins player 1 on the keyboard
    ASSERT_NE(player1Data->inputMapping, nullptr);
    Tap(kP1Accept);
    Tap(kP1Accept);
    ASSERT_TRUE(Select()->roulettes[1]->IsSelectionLocked());
    MatchStandIn::score1 = 12;
    MatchStandIn::score2 = 5;
    ASSERT_TRUE(RunningStage(kStageMatch));
    EXPECT_EQ(player2Data->character, GetCharProfile(1));
    FinishResults();
    ASSERT_TRUE(RunningStage(kStageCharSelectSingle));
    const MatchStats& single = playerStats->matchStats[kGameModeSingle];
    EXPECT_EQ(single.matches, 1);
    EXPECT_EQ(single.victories, 1);

    Tap(kP1Cancel);
    ASSERT_TRUE(RunningStage(kStageTitle));
    game->RequestStage(kStageCharSelectTwoPlayers);  // as the title's menu does
    ASSERT_TRUE(RunningStage(kStageCharSelectTwoPlayers));
    Tap(kP2Up);  // player 2 joins on the same keyboard
    ASSERT_NE(player2Data->inputMapping, nullptr);
    Tap(kP1Accept);
    Tap(kP2Accept);
    MatchStandIn::score1 = 7;
    MatchStandIn::score2 = 7;
    ASSERT_TRUE(RunningStage(kStageMatch));
    EXPECT_EQ(gameMode, kGameModeTwoPlayers);
    FinishResults();
    ASSERT_TRUE(RunningStage(kStageCharSelectTwoPlayers));
    const MatchStats& twoPlayers = playerStats->matchStats[kGameModeTwoPlayers];
    EXPECT_EQ(twoPlayers.matches, 1);
    EXPECT_EQ(twoPlayers.draws, 1);
    EXPECT_EQ(single.matches, 1);
}

}  // namespace
