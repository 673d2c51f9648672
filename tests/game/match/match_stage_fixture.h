// The game's own application on the headless backend with the built data
// folder, sent straight into a match the way the stage factory builds it.
// Helpers step the game tick by tick, load and settle the match, play its
// opening and press player 1's keys.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "framework/app/events.h"
#include "framework/display/packed_image.h"
#include "framework/display/texture_registry.h"
#include "game/app/game_setup.h"
#include "game/app/quarn.h"
#include "game/data/game_globals.h"
#include "game/match/quarn_stage.h"
#include "game/stage/device_assignment.h"
#include "game/stage/stage_ids.h"
#include "platform/headless/headless_backend.h"

namespace match_test {

// Player 1's default keyboard keys (a letter key's code is its capital letter).
constexpr int kKeyW = 'W', kKeyS = 'S', kKeyLetterA = 'A', kKeyD = 'D';
constexpr int kP1Start = kKeyEnter, kP1Accept = kKeySpace, kP1Cancel = kKeyCtrl;
// Player 2's default keyboard START / PAUSE.
constexpr int kP2Start = kKeyInsert;
constexpr int kSeedTime = 424242;

// The game's application; a test may have it build the match alone, so what
// a match leaves behind is not mixed with what the next screen builds.
class MatchGame : public QUARN {
  public:
    bool matchOnly = false;
    std::unique_ptr<Stage> BuildStage(int id) override {
        if (matchOnly && id != kStageMatch) return nullptr;
        return QUARN::BuildStage(id);
    }
};

class MatchStageTest : public ::testing::Test {
  protected:
    HeadlessBackend backend;
    MatchGame game;
    int baselineListeners = 0;

    void SetUp() override {
        ClearAllListenersForTests();
        backend.SetDataFolder(std::string(QUARN_BUILD_DIR) + "/bin/data");
        baselineListeners = ListenerEntryCount();
        game.New();
        backend.SetTime(kSeedTime);
        backend.Create();
        // Straight into a match: the first tick builds it through the factory.
        game.pendingStageId = kStageMatch;
    }
    void TearDown() override {
        if (game.stage) game.stage->Free();
        game.stage.reset();
        ReleaseGameGlobals();
        ClearTextureRegistry();
        usePackedImages = false;
        ClearAllListenersForTests();
    }

    QUARNStage* Match() const { return dynamic_cast<QUARNStage*>(game.GetStage()); }

    // One tick and, unless told otherwise, one frame; the drawing record is
    // dropped so a long match does not pile it up.
    void Step(int ms = 16, bool render = true) {
        backend.AdvanceTime(ms);
        backend.Tick();
        if (render) backend.Frame();
        backend.ClearCalls();
    }
    // A key tapped within one tick.
    void Tap(int code, int ms = 16) {
        backend.TapKey(code);
        Step(ms);
    }
    // Loads, settles and wipes the match in; afterwards the opening runs.
    void BootToOpening() {
        for (int i = 0;
             i < 200 && !(Match() && Match()->loadPhase == ExtendedStage::kLoaded &&
                          game.settleCount <= 0 && game.transitionState == QUARN::kTransitionNone);
             ++i)
            Step();
        ASSERT_NE(Match(), nullptr);
        ASSERT_TRUE(Match()->readyImage->enabled);
    }
    // Runs the opening; the next tick is the first update of play.
    void BootToPlay() {
        BootToOpening();
        for (int i = 0; i < 200 && !Match()->OpeningDone(); ++i) Step();
        ASSERT_TRUE(Match()->OpeningDone());
    }
    // Player 1 on the keyboard, as a key hit during play would do.
    void GivePlayer1TheKeyboard() { ASSERT_TRUE(AssignDevice(1, kKeyboardDeviceName)); }
};

}  // namespace match_test
