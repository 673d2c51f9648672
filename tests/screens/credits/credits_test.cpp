/*
 * Checks the credits at two levels. Most tests drive a bare stage by hand: Update advances the
 * scroll by a fixed step, and the stage ids asked for pile up in RequestLog instead of switching
 * anything. The last fixture runs the whole game on the headless backend, where the same request
 * starts the closing wipe and ends on the title. Key state must be set before the update or step
 * that is meant to see it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/app/events.h"
#include "framework/app/game.h"
#include "framework/app/random.h"
#include "framework/display/packed_image.h"
#include "framework/input/input_devices.h"
#include "framework/input/input_keyboard.h"
#include "framework/text/label.h"
#include "game/app/game_setup.h"
#include "game/app/quarn.h"
#include "game/data/game_globals.h"
#include "game/stage/device_assignment.h"
#include "game/stage/stage_ids.h"
#include "platform/headless/headless_backend.h"
#include "screens/credits/credits_stage.h"
#include "tests/support/fresh_globals.h"

namespace {

// Player 1's default keyboard keys for ACCEPT and CANCEL are SPACE and CTRL;
// L is bound to nothing.
constexpr int kKeyL = 'L';

// Records the stage requests instead of switching.
class RequestLog : public Game {
  public:
    std::vector<int> requests;
    void RequestStage(int id) override { requests.push_back(id); }
};

class CreditsTest : public ::testing::Test {
  protected:
    FreshGameGlobals fresh;
    HeadlessBackend backend;
    RequestLog game;
    CreditsStage credits;

    void SetUp() override {
        game.New();
        RegisterInputHardware(std::make_unique<InputKeyboard>("KEYBOARD + MOUSE"));
        player1Data = std::make_unique<PlayerData>();
        player1Data->SetInputDevice(FindInputHardware("KEYBOARD + MOUSE"));
        credits.New();
        credits.Load();
    }
    void TearDown() override {
        credits.Free();
        FreshGameGlobals::Reset();
    }
    // One update with a tick length the credits must ignore.
    void Update() {
        credits.OnUpdate(100);
        // A tap lasts for one update only, while a key held with PressKey stays down across the
        // updates: the ACCEPT test counts on that for ten of them.
        backend.ClearPresses();
    }
    int UpdatesToEnd() {
        int updates = 0;
        // The limit turns a scroll that never arrives into a wrong count instead of an endless
        // loop.
        while (credits.scroll > credits.EndScroll() && updates < 5000) {
            Update();
            ++updates;
        }
        return updates;
    }
};

TEST_F(CreditsTest, LinesStandAtTheirPlacesBelowTheScreen) {
    GDO* root = credits.GetRoot();
    const std::vector<float> ys = {50,  70,  120, 140, 190, 210, 230, 280, 300, 350, 370,
                                   420, 440, 490, 510, 560, 580, 600, 620, 640, 820};
    ASSERT_EQ(root->ChildCount(), static_cast<int>(ys.size()));
    for (int i = 0; i < root->ChildCount(); ++i)
        EXPECT_EQ(root->GetChild(i)->position.y, ys[static_cast<size_t>(i)]) << "line " << i;
    EXPECT_EQ(static_cast<Label*>(root->GetChild(0))->GetText(), "DIRECTED BY");
    EXPECT_EQ(static_cast<Label*>(root->GetChild(root->ChildCount() - 1))->GetText(),
              "PRESS ANY KEY");
    EXPECT_EQ(root->GetChild(1)->tint.r, 200);
    EXPECT_EQ(root->position.y, 180.0f);
    EXPECT_EQ(credits.EndScroll(), -830.0f);
}

TEST_F(CreditsTest, ScrollTakesItsTimeAndOnlyAnyKeyAtTheEndLeaves) {
    // Keys other than CANCEL do nothing while the credits scroll.
    int updates = 0;
    for (; updates < 100; ++updates) {
        backend.TapKey(kKeyL);
        Update();
    }
    EXPECT_TRUE(game.requests.empty());
    EXPECT_NEAR(credits.GetRoot()->position.y, std::floor(180 - 99 * 0.8f), 1.0f);
    updates += UpdatesToEnd();
    // The way from 180 to -830 is 1010, and 1010 / 0.8 = 1262.5, so the 1263rd update is the first
    // to reach the end. The taps of L during the first 100 must not have changed the pace.
    EXPECT_EQ(updates, 1263);
    Update();
    // 1263 whole steps would come to -830.4; the root must stand at the end scroll itself.
    EXPECT_EQ(credits.GetRoot()->position.y, -830.0f);
    EXPECT_TRUE(game.requests.empty());
    backend.TapKey(kKeyL);
    Update();
    EXPECT_EQ(game.requests, std::vector<int>{kStageTitle});
}

TEST_F(CreditsTest, AcceptHeldScrollsFourTimesAsFast) {
    backend.PressKey(kKeySpace);
    const float before = credits.scroll;
    for (int i = 0; i < 10; ++i) Update();
    // Ten updates at 4 x 0.8 make 32; after the release the same ten make 8.
    EXPECT_NEAR(before - credits.scroll, 32.0f, 0.01f);
    backend.ReleaseKey(kKeySpace);
    const float released = credits.scroll;
    for (int i = 0; i < 10; ++i) Update();
    EXPECT_NEAR(released - credits.scroll, 8.0f, 0.01f);
    EXPECT_TRUE(game.requests.empty());
}

TEST_F(CreditsTest, CancelHeldLeavesEarlyUnlessAcceptIsHeldToo) {
    backend.PressKey(kKeySpace);
    backend.PressKey(kKeyCtrl);
    Update();
    EXPECT_TRUE(game.requests.empty());
    backend.ReleaseKey(kKeySpace);
    // CTRL was pressed before the last update, so this one sees it only as held: that is enough to
    // leave once SPACE no longer blocks it.
    Update();
    EXPECT_EQ(game.requests, std::vector<int>{kStageTitle});
}

TEST_F(CreditsTest, JokeJobTitleVariesFromVisitToVisit) {
    std::set<std::string> titles;
    // If the four titles are equally likely, 40 draws miss one of them about once in 25000 runs.
    for (int i = 0; i < 40; ++i) titles.insert(CreditsStage::RandomJobTitle());
    EXPECT_EQ(titles.size(), 4u);
}

// The credits as the game reaches them: built by the stage factory for their
// id, and left through the closing wipe for the title.
class CreditsInGameTest : public ::testing::Test {
  protected:
    FreshGameGlobals fresh;
    HeadlessBackend backend;
    QUARN game;

    void SetUp() override {
        backend.SetDataFolder(std::string(QUARN_BUILD_DIR) + "/bin/data");
        game.New();
        backend.Create();
        game.pendingStageId = kStageCredits;
        // Up to 1600 ms for loading, settling and the end of the transition; the loop ends quietly
        // either way, so the assertion after it tells whether the credits run.
        for (int i = 0; i < 100 && !Running(); ++i) backend.Step(16);
        ASSERT_TRUE(Running());
    }
    void TearDown() override {
        game.ChangeStage(kNoStage);
        ReleaseGameGlobals();
        usePackedImages = false;
    }
    bool Running() const {
        return dynamic_cast<CreditsStage*>(game.GetStage()) && game.loadProgress >= 100 &&
               game.settleCount <= 0 && game.transitionState == QUARN::kTransitionNone;
    }
};

TEST_F(CreditsInGameTest, CancelHeldLeavesThroughTheWipeForTheTitle) {
    ASSERT_TRUE(AssignDevice(1, kKeyboardDeviceName));
    auto* credits = static_cast<CreditsStage*>(game.GetStage());
    const float start = credits->scroll;
    backend.Step(16);
    EXPECT_NEAR(start - credits->scroll, CreditsStage::kScrollStep, 0.001f);
    backend.PressKey(kKeyCtrl);
    backend.Step(16);
    backend.ReleaseKey(kKeyCtrl);
    EXPECT_EQ(game.transitionState, QUARN::kTransitionClosing);
    EXPECT_EQ(game.GetStageId(), kStageCredits);
    // The id changes only when the wipe has closed, some steps later; 60 steps are 960 ms.
    for (int i = 0; i < 60 && game.GetStageId() == kStageCredits; ++i) backend.Step(16);
    EXPECT_EQ(game.GetStageId(), kStageTitle);
}

}  // namespace
