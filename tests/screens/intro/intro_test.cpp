#include <gtest/gtest.h>

#include <memory>

#include "framework/app/events.h"
#include "framework/app/game.h"
#include "framework/display/static_image.h"
#include "framework/display/texture_registry.h"
#include "framework/text/label.h"
#include "framework/tween/tween_engine.h"
#include "game/app/stage_ids.h"
#include "platform/headless/headless_backend.h"
#include "screens/intro/intro_stage.h"

namespace {

// Builds the intro for its id and a bare stage for any other.
class IntroGame : public Game {
  public:
    std::unique_ptr<Stage> CreateStage(int id) override {
        if (id == kStageIntro) {
            auto intro = std::make_unique<IntroStage>();
            intro->New();
            return intro;
        }
        auto other = std::make_unique<Stage>();
        other->New(0);
        return other;
    }
};

class IntroTest : public ::testing::Test {
  protected:
    HeadlessBackend backend;
    IntroGame game;
    IntroStage* intro = nullptr;

    void SetUp() override {
        ClearAllListenersForTests();
        game.New();
        game.updateRate = 60;
        game.frameTime = 16;
        game.waitForSettle = false;
        game.RequestStage(kStageIntro);
        // The switch, then one load step per frame.
        for (int i = 0; i < 5 && game.loadProgress < 100; ++i) backend.Step(16);
        intro = dynamic_cast<IntroStage*>(game.GetStage());
        ASSERT_NE(intro, nullptr);
        ASSERT_EQ(game.loadProgress, 100);
    }
    void TearDown() override {
        game.ChangeStage(kStageTitle);
        ClearAllListenersForTests();
        ClearTextureRegistry();
    }
    GDO* Find(const char* name) { return intro->GetRoot()->GetChildByName(name); }
};

TEST_F(IntroTest, BuildsThePictureInDrawingOrder) {
    GDO* root = intro->GetRoot();
    ASSERT_EQ(root->ChildCount(), 4);
    EXPECT_EQ(root->GetChild(0)->name, "ZULMONSTER");
    EXPECT_EQ(root->GetChild(1)->name, "ZULBASE");
    EXPECT_EQ(root->GetChild(2)->name, "ZUL_URL");
    EXPECT_EQ(root->GetChild(3)->name, "SCREENMASK");
    EXPECT_EQ(Find("SCREENMASK")->alpha, 0.0f);
    EXPECT_EQ(Find("ZUL_URL")->position.y, 120.0f);
    ASSERT_NE(intro->FindCog("FADE_TIMER"), nullptr);
    EXPECT_FALSE(intro->FindCog("FADE_TIMER")->active);
}

TEST_F(IntroTest, RunsItsTimelineAndHandsOverToTheTitleWithoutRequest) {
    GDO* monster = Find("ZULMONSTER");
    auto* url = dynamic_cast<Label*>(Find("ZUL_URL"));
    GDO* mask = Find("SCREENMASK");
    ASSERT_TRUE(monster && url && mask);
    EXPECT_EQ(monster->scale.x, 0.0f);

    int elapsed = 0;
    auto run = [&](int untilMs) {
        while (elapsed < untilMs && game.GetStageId() == kStageIntro) {
            // Keys make no difference to the intro.
            backend.TapKey(kKeyEnter);
            backend.Step(16);
            elapsed += 16;
        }
    };
    run(1008);
    EXPECT_GT(monster->scale.x, 0.5f);
    EXPECT_LT(monster->scale.x, 1.0f);
    EXPECT_GT(url->boxSize.x, 90.0f);
    EXPECT_LT(url->boxSize.x, 110.0f);
    run(2032);
    EXPECT_EQ(monster->scale.x, 1.0f);
    EXPECT_EQ(monster->position.y, 0.0f);
    EXPECT_TRUE(intro->FindCog("FADE_TIMER")->active);
    EXPECT_EQ(mask->alpha, 0.0f);
    // The address is whole at 3000 ms; the picture still holds.
    run(3200);
    EXPECT_EQ(url->boxSize.x, IntroStage::kUrlWidth);
    EXPECT_EQ(mask->alpha, 0.0f);
    EXPECT_EQ(game.pendingStageId, kNoStage);
    run(4300);
    EXPECT_GT(mask->alpha, 0.3f);
    EXPECT_LT(mask->alpha, 0.7f);
    // The end of the fade sets the title as the next stage directly.
    run(6000);
    EXPECT_EQ(game.GetStageId(), kStageTitle);
    EXPECT_GE(elapsed, 5000);
    EXPECT_LE(elapsed, 5100);
}

TEST_F(IntroTest, FreeingTheIntroRemovesItsListeners) {
    EXPECT_GT(ListenerEntryCount(), 0);
    game.ChangeStage(kStageTitle);
    backend.Step(16);
    EXPECT_EQ(ListenerEntryCount(), 0);
}

}  // namespace
