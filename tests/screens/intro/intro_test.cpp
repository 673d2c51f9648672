#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/app/events.h"
#include "framework/display/packed_image.h"
#include "framework/display/static_image.h"
#include "framework/display/texture_registry.h"
#include "framework/text/label.h"
#include "game/app/game_setup.h"
#include "game/app/quarn.h"
#include "game/stage/stage_ids.h"
#include "platform/headless/headless_backend.h"
#include "screens/intro/intro_stage.h"
#include "tests/support/fresh_globals.h"

namespace {

// The game as it starts: the application builds the intro from its stage
// factory, with the images and fonts of the built data folder.
class IntroTest : public ::testing::Test {
  protected:
    FreshGameGlobals fresh;
    HeadlessBackend backend;
    QUARN game;
    IntroStage* intro = nullptr;
    int elapsed = 0;  // ms since the intro's first update

    void SetUp() override {
        backend.SetDataFolder(std::string(QUARN_BUILD_DIR) + "/bin/data");
        game.New();
        backend.Create();
        // The first tick builds the intro, the frames load it, then it settles.
        for (int i = 0; i < 60 && !Running(); ++i) backend.Step(16);
        intro = dynamic_cast<IntroStage*>(game.GetStage());
        ASSERT_NE(intro, nullptr);
        ASSERT_TRUE(Running());
    }
    void TearDown() override {
        game.ChangeStage(kNoStage);
        ReleaseGameGlobals();
        usePackedImages = false;
    }
    bool Running() const {
        return game.GetStage() && game.loadProgress >= 100 && game.settleCount <= 0;
    }
    GDO* Find(const char* name) { return intro->GetRoot()->GetChildByName(name); }
    // Ticks of 16 ms until `untilMs` after the start, or until the intro is gone.
    void RunUntil(int untilMs) {
        while (elapsed < untilMs && game.GetStageId() == kStageIntro) {
            // Keys make no difference to the intro.
            backend.TapKey(kKeyEnter);
            backend.Step(16);
            elapsed += 16;
        }
    }
};

TEST_F(IntroTest, StartsHiddenBehindTheBaseWithoutAWipe) {
    GDO* root = intro->GetRoot();
    ASSERT_EQ(root->ChildCount(), 4);
    EXPECT_EQ(root->GetChild(0)->name, "ZULMONSTER");
    EXPECT_EQ(root->GetChild(1)->name, "ZULBASE");
    EXPECT_EQ(root->GetChild(2)->name, "ZUL_URL");
    EXPECT_EQ(root->GetChild(3)->name, "SCREENMASK");
    GDO* monster = Find("ZULMONSTER");
    ASSERT_GT(monster->Height(), 0.0f) << "data folder not built";
    EXPECT_EQ(monster->scale.x, 0.0f);
    EXPECT_EQ(monster->position.y, monster->Height() * 0.5f);
    EXPECT_EQ(Find("SCREENMASK")->alpha, 0.0f);
    EXPECT_FALSE(intro->FindCog("FADE_TIMER")->active);
    EXPECT_EQ(game.transitionState, QUARN::kTransitionNone);
}

TEST_F(IntroTest, RunsItsTimelineAndHandsOverToTheTitleWithoutAWipe) {
    GDO* monster = Find("ZULMONSTER");
    auto* url = dynamic_cast<Label*>(Find("ZUL_URL"));
    GDO* mask = Find("SCREENMASK");
    ASSERT_TRUE(monster && url && mask);
    const float height = monster->Height();

    RunUntil(1008);
    EXPECT_GT(monster->scale.x, 0.5f);
    EXPECT_LT(monster->scale.x, 1.0f);
    EXPECT_GT(monster->position.y, 0.0f);
    EXPECT_LT(monster->position.y, height * 0.25f);
    EXPECT_NEAR(url->boxSize.x, 100.0f, 10.0f);
    // The monster stands whole at 2000 ms, and the hold begins.
    RunUntil(2032);
    EXPECT_EQ(monster->scale.x, 1.0f);
    EXPECT_EQ(monster->position.y, 0.0f);
    EXPECT_TRUE(intro->FindCog("FADE_TIMER")->active);
    // The address is whole at 3000 ms; that changes nothing else.
    RunUntil(3200);
    EXPECT_EQ(url->boxSize.x, IntroStage::kUrlWidth);
    EXPECT_EQ(mask->alpha, 0.0f);
    EXPECT_EQ(game.pendingStageId, kNoStage);
    RunUntil(4300);
    EXPECT_NEAR(mask->alpha, 0.5f, 0.1f);
    // The end of the fade switches straight to the title.
    RunUntil(6000);
    EXPECT_EQ(game.GetStageId(), kStageTitle);
    EXPECT_GE(elapsed, 5000);
    EXPECT_LE(elapsed, 5100);
    EXPECT_NE(game.transitionState, QUARN::kTransitionClosing);
}

TEST_F(IntroTest, FreeingTheIntroRemovesItsListeners) {
    const int before = ListenerEntryCount();
    ASSERT_GE(before, 2);
    game.ChangeStage(kNoStage);
    EXPECT_EQ(ListenerEntryCount(), before - 2);
}

}  // namespace
