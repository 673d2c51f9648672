// Start-up, the stage factory's table, the wipe between stages and the suspend
// hand-over, through the headless backend.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <map>

#include "framework/app/random.h"
#include "framework/display/packed_image.h"
#include "framework/display/rectangle_gdo.h"
#include "framework/input/input_devices.h"
#include "framework/text/font.h"
#include "game/app/stage_factory.h"
#include "game/data/game_globals.h"
#include "game/data/saved_data.h"
#include "game/stage/device_assignment.h"
#include "game/stage/stage_ids.h"
#include "tests/game/app/app_fixture.h"

namespace {

// The intro and the credits are plain stages, the rest extended ones.
std::unique_ptr<Stage> ProbeFor(int id) {
    if (id < kStageMatch || id > kStageCredits) return nullptr;
    if (id == kStageIntro || id == kStageCredits) {
        auto s = std::make_unique<ProbeStage>();
        s->New(3);
        return s;
    }
    auto s = std::make_unique<ProbeExtendedStage>();
    s->New(2);
    return s;
}

class QuarnTest : public AppTest {
  protected:
    void UseProbes() { game->stages = ProbeFor; }
    // The rhombi of the last frame by column centre: (half width, half height).
    std::map<float, std::pair<float, float>> Columns() const {
        std::map<float, std::pair<float, float>> columns;
        for (const DrawCall& c : backend.Calls()) {
            if (c.op != DrawOp::FillPolygon || c.args.size() != 8) continue;
            // (cx - hw, cy), (cx, cy - hh), (cx + hw, cy), (cx, cy + hh)
            const float cx = c.args[2];
            columns[cx] = {cx - c.args[0], c.args[1] - c.args[3]};
        }
        return columns;
    }
};

TEST_F(QuarnTest, StartUpAsksForTheIntroAndBuildsItAtTheFirstTick) {
    Start();
    EXPECT_EQ(game->pendingStageId, kStageIntro);
    EXPECT_EQ(game->GetStage(), nullptr);
    EXPECT_TRUE(usePackedImages);
    EXPECT_EQ(screenScale.x, 2.0f);
    EXPECT_EQ(virtualSize.x, 640.0f);
    EXPECT_FALSE(GameGlobalsMade());

    backend.SetTime(4321);
    backend.Tick();
    EXPECT_EQ(game->GetStageId(), kStageIntro);
    EXPECT_EQ(game->built, std::vector<int>{kStageIntro});
    EXPECT_EQ(game->transitionState, QUARN::kTransitionNone);  // the first stage has no wipe
    EXPECT_EQ(RandomSeed(), 4321);
    // The game data exists, the saved data was read (first start) and written at once.
    EXPECT_TRUE(GameGlobalsMade());
    ASSERT_TRUE(player1Data && player2Data);
    EXPECT_EQ(player1Data->color.r, 255);
    EXPECT_EQ(player2Data->color.b, 220);
    EXPECT_EQ(backend.logLines.front(), "Base64ToString: Data length must be divisible by 4");
    EXPECT_EQ(backend.storeCount, 1);
    EXPECT_NE(pressStartFont, nullptr);
    EXPECT_NE(upheavalFont, nullptr);

    // The intro runs its course and hands over to the title without a closing wipe.
    ASSERT_TRUE(StageFactoryKnows(kStageIntro));
    ASSERT_NE(game->GetStage(), nullptr);
    bool wiped = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            wiped = wiped || game->transitionState == QUARN::kTransitionClosing;
            return game->GetStageId() == kStageTitle;
        },
        3000));
    EXPECT_FALSE(wiped);
    EXPECT_EQ(game->built, (std::vector<int>{kStageIntro, kStageTitle}));
    EXPECT_EQ(gameMode, kGameModeNone);
}

TEST_F(QuarnTest, IntroOpensWithoutAWipeAndTheTitleWithOne) {
    UseProbes();
    Start();
    ASSERT_TRUE(StepUntilRunning());
    EXPECT_EQ(game->GetStageId(), kStageIntro);
    EXPECT_EQ(game->transitionState, QUARN::kTransitionNone);

    game->JumpToTitle();  // no closing wipe
    EXPECT_EQ(game->transitionState, QUARN::kTransitionNone);
    backend.Step(16);
    EXPECT_EQ(game->GetStageId(), kStageTitle);
    EXPECT_EQ(gameMode, kGameModeNone);
    ASSERT_TRUE(StepUntil([&] { return game->transitionState != QUARN::kTransitionNone; }));
    EXPECT_EQ(game->transitionState, QUARN::kTransitionOpening);
    EXPECT_EQ(game->transitionTarget, kNoStage);
}

TEST_F(QuarnTest, ClosingWipeFreezesTheGameAndSwitchesOnTheTickAfterItEnds) {
    UseProbes();
    Start();
    game->JumpToTitle();
    ASSERT_TRUE(StepUntilRunning());
    auto* title = dynamic_cast<ProbeExtendedStage*>(game->GetStage());
    ASSERT_NE(title, nullptr);
    const int storesBefore = backend.storeCount;

    backend.SetTime(100000);
    game->RequestStage(kStageResults);
    EXPECT_EQ(game->transitionState, QUARN::kTransitionClosing);
    EXPECT_EQ(game->transitionTarget, kStageResults);
    const int ticksBefore = title->cog->ticks;
    // Frozen: neither the stage nor the devices run, even with a key hit.
    for (int t = 16; t < 500; t += 16) {
        backend.TapKey(kKeySpace);
        backend.SetTime(100000 + t);
        backend.Tick();
        backend.ClearCalls();
        backend.Frame();
        EXPECT_EQ(PolygonCount(), 221) << "at " << t << " ms";
    }
    EXPECT_EQ(title->cog->ticks, ticksBefore);
    EXPECT_FALSE(player1Data->inputMapping);
    EXPECT_EQ(game->GetStageId(), kStageTitle);

    // The frame at p = 1 ends the wipe and draws nothing; the next tick switches.
    backend.SetTime(100500);
    backend.Tick();
    EXPECT_EQ(game->GetStageId(), kStageTitle);
    backend.ClearCalls();
    backend.Frame();
    EXPECT_EQ(PolygonCount(), 0);
    EXPECT_EQ(game->transitionState, QUARN::kTransitionNone);
    EXPECT_EQ(game->pendingStageId, kStageResults);
    backend.SetTime(100516);
    backend.Tick();
    EXPECT_EQ(game->GetStageId(), kStageResults);
    EXPECT_EQ(RandomSeed(), 100516);
    EXPECT_EQ(backend.storeCount, storesBefore + 1);  // saved at every stage creation
}

TEST_F(QuarnTest, WipeGeometryFollowsTheColumnFactor) {
    UseProbes();
    Start();
    game->JumpToTitle();
    ASSERT_TRUE(StepUntilRunning());
    struct Case {
        int state;
        int ms;
        float column;
        float hw, hh;
    };
    const Case cases[] = {
        {QUARN::kTransitionClosing, 250, 640, 20, 15},  // slowest column
        {QUARN::kTransitionClosing, 250, 360, 38, 29},
        {QUARN::kTransitionClosing, 250, 320, 40, 30},  // full grown from here leftwards
        {QUARN::kTransitionClosing, 250, 0, 40, 30},
        {QUARN::kTransitionClosing, 50, 0, 18, 13},   // fastest column, 4.6 p
        {QUARN::kTransitionClosing, 0, 0, 0, 0},      // nothing yet
        {QUARN::kTransitionOpening, 250, 0, 20, 15},  // shrinking, the left column first
        {QUARN::kTransitionOpening, 250, 640, 40, 30},
        {QUARN::kTransitionOpening, 450, 0, 4, 3},
    };
    for (const Case& c : cases) {
        backend.SetTime(200000);
        game->StartTransition(c.state, kNoStage);
        backend.SetTime(200000 + c.ms);
        backend.ClearCalls();
        backend.Frame();
        const auto columns = Columns();
        EXPECT_EQ(PolygonCount(), 221);
        EXPECT_EQ(columns.size(), 17u);
        ASSERT_TRUE(columns.count(c.column)) << c.column;
        EXPECT_EQ(columns.at(c.column), std::make_pair(c.hw, c.hh))
            << "state " << c.state << " at " << c.ms << " ms, column " << c.column;
    }
    // Black, in virtual pixels, rows 30 apart from 0 to 360.
    const DrawCall& last = backend.Calls().back();
    EXPECT_EQ(last.r + last.g + last.b, 0);
    EXPECT_EQ(last.matrix.ix, 2.0f);
    EXPECT_EQ(last.args[1], 360.0f);
}

TEST_F(QuarnTest, AWipeAcrossTheClockWrapStillEnds) {
    UseProbes();
    Start();
    game->JumpToTitle();
    ASSERT_TRUE(StepUntilRunning());
    backend.SetTime(INT_MAX - 100);
    game->RequestStage(kStageCredits);
    backend.SetTime(INT_MIN + 150);  // 250 ms later, past the wrap
    backend.ClearCalls();
    backend.Frame();
    EXPECT_EQ(Columns().at(640), std::make_pair(20.0f, 15.0f));
    backend.SetTime(INT_MIN + 400);
    backend.Frame();
    EXPECT_EQ(game->transitionState, QUARN::kTransitionNone);
    EXPECT_EQ(game->pendingStageId, kStageCredits);
}

TEST_F(QuarnTest, WipeIsOneRunOfPolygonsOverTheFrozenStage) {
    UseProbes();
    Start();
    game->JumpToTitle();
    ASSERT_TRUE(StepUntilRunning());
    backend.SetTime(300000);
    game->RequestStage(kStageMatch);
    backend.SetTime(300200);
    backend.ClearCalls();
    backend.Frame();
    // The stage is drawn again first (the back buffer keeps nothing), then the
    // rhombi follow one another with nothing between them.
    const auto& calls = backend.Calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().op, DrawOp::Clear);
    std::size_t first = 0;
    while (first < calls.size() && calls[first].op != DrawOp::FillPolygon) ++first;
    ASSERT_EQ(calls.size() - first, 221u);
    for (std::size_t i = first; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].op, DrawOp::FillPolygon);
        EXPECT_EQ(calls[i].clip, calls[first].clip);
    }
}

// The opening wipe draws the new stage first and its shrinking rhombi over it,
// and the frame that ends the wipe shows the stage alone.
TEST_F(QuarnTest, OpeningWipeDrawsTheNewStageUnderItsRhombi) {
    // Every stage shows one green rectangle.
    game->stages = [](int id) {
        std::unique_ptr<Stage> stage = ProbeFor(id);
        if (stage) {
            auto mark = std::make_unique<RectangleGDO>();
            mark->New(100, 50, false);
            mark->tint.Set(0, 200, 0);
            stage->GetRoot()->AddChild(std::move(mark));
        }
        return stage;
    };
    Start();
    game->JumpToTitle();
    ASSERT_TRUE(StepUntil([&] { return game->transitionState == QUARN::kTransitionOpening; }));
    const int start = game->transitionStart;
    // Where the stage's rectangle and the first rhombus were drawn; -1 when not.
    auto firstCalls = [this] {
        int mark = -1, rhombus = -1;
        const auto& calls = backend.Calls();
        for (int i = 0; i < static_cast<int>(calls.size()); ++i) {
            const DrawCall& c = calls[static_cast<std::size_t>(i)];
            if (mark < 0 && c.op == DrawOp::FillRect && c.g == 200) mark = i;
            if (rhombus < 0 && c.op == DrawOp::FillPolygon) rhombus = i;
        }
        return std::make_pair(mark, rhombus);
    };
    for (int ms : {0, 16, 250, 499}) {
        backend.SetTime(start + ms);
        backend.ClearCalls();
        backend.Frame();
        ASSERT_EQ(game->transitionState, QUARN::kTransitionOpening) << ms;
        const auto [mark, rhombus] = firstCalls();
        EXPECT_GE(mark, 0) << "the stage is drawn at " << ms << " ms";
        EXPECT_LT(mark, rhombus) << "under the rhombi at " << ms << " ms";
        EXPECT_EQ(PolygonCount(), 221) << ms;
    }
    backend.SetTime(start + 500);
    backend.ClearCalls();
    backend.Frame();
    EXPECT_EQ(game->transitionState, QUARN::kTransitionNone);
    EXPECT_GE(firstCalls().first, 0) << "the last frame of the wipe shows the stage";
    EXPECT_EQ(PolygonCount(), 0);
}

TEST_F(QuarnTest, FactoryTableSetsTheGameDataOfEachId) {
    UseProbes();
    Start();
    ASSERT_TRUE(StepUntilRunning());
    player2Data->SetInputDevice(FindInputHardware(kKeyboardDeviceName));
    struct Case {
        int id;
        int mode;            // the game mode afterwards
        bool player2Device;  // player 2 still has a device
    };
    // In this order: 2 drops player 2's device and 3 does not bring it back.
    const Case cases[] = {
        {kStageTitle, kGameModeNone, true},
        {kStageCharSelectTwoPlayers, kGameModeTwoPlayers, true},
        {kStageCharSelectSingle, kGameModeSingle, false},
        {kStageCharSelectTwoPlayers, kGameModeTwoPlayers, false},
        {kStageResults, kGameModeTwoPlayers, false},
        {kStageMatch, kGameModeTwoPlayers, false},
        {kStageCredits, kGameModeTwoPlayers, false},
        {kStageTitle, kGameModeNone, false},
    };
    for (const Case& c : cases) {
        game->pendingStageId = c.id;
        backend.Step(16);
        EXPECT_EQ(game->GetStageId(), c.id);
        EXPECT_EQ(gameMode, c.mode) << "id " << c.id;
        EXPECT_EQ(static_cast<bool>(player2Data->inputMapping), c.player2Device) << "id " << c.id;
        ASSERT_NE(game->GetStage(), nullptr);
        Window* window = game->GetStage()->GetMainWindow();
        EXPECT_EQ(window->size.x, 640.0f);
        EXPECT_EQ(window->size.y, 360.0f);
        EXPECT_EQ(window->position.x, 320.0f);
        EXPECT_EQ(window->position.y, 180.0f);
    }
    // Any other id builds nothing, and the game simply shows nothing.
    for (int id : {0, 8, -1, kNoStage + 1}) {
        game->pendingStageId = id;
        backend.Step(16);
        EXPECT_EQ(game->GetStage(), nullptr) << id;
        EXPECT_FALSE(StageFactoryKnows(id));
    }
    // The real table builds nothing for unknown ids either.
    EXPECT_EQ(BuildStageForId(99), nullptr);
}

TEST_F(QuarnTest, EveryListedStageHasTheLoadStepsOfItsId) {
    Start();
    backend.Step(16);  // the game data exists
    const struct {
        int id;
        int steps;
    } table[] = {{kStageMatch, 10}, {kStageCharSelectSingle, 6}, {kStageCharSelectTwoPlayers, 6},
                 {kStageTitle, 8},  {kStageResults, 5},          {kStageIntro, 3},
                 {kStageCredits, 1}};
    int listed = 0;
    for (const auto& row : table) {
        if (!StageFactoryKnows(row.id)) continue;  // its screen is not built yet
        ++listed;
        std::unique_ptr<Stage> stage = BuildStageForId(row.id);
        ASSERT_NE(stage, nullptr) << row.id;
        EXPECT_EQ(stage->loadSteps, row.steps) << "id " << row.id;
        stage->Free();
    }
    EXPECT_GE(listed, 3);  // the intro, the title and the credits at least
}

TEST_F(QuarnTest, SuspendReachesAnExtendedStageOnlyOnceItRuns) {
    UseProbes();
    Start();
    game->JumpToTitle();
    backend.Step(16);
    backend.Step(16);  // the title switch
    auto* title = dynamic_cast<ProbeExtendedStage*>(game->GetStage());
    ASSERT_NE(title, nullptr);
    // Loading, then settling: nothing reaches the stage.
    while (game->loadProgress < 100) {
        backend.Suspend();
        backend.Step(16);
    }
    for (int i = 0; i < 5; ++i) {
        backend.Suspend();
        backend.Step(16);
    }
    EXPECT_EQ(title->suspends, 0);
    ASSERT_TRUE(StepUntilRunning());
    backend.Suspend();
    EXPECT_EQ(title->suspends, 1);

    // Nor under the closing wipe, while the stage stands still before it goes.
    game->RequestStage(kStageCredits);
    ASSERT_EQ(game->transitionState, QUARN::kTransitionClosing);
    backend.Suspend();
    EXPECT_EQ(title->suspends, 1);

    // A plain stage hears nothing.
    game->pendingStageId = kStageCredits;
    backend.Step(16);
    ASSERT_TRUE(StepUntilRunning());
    backend.Suspend();
}

// A stage that ends the program in its update, with work after the call.
class QuittingStage : public ProbeStage {
  public:
    int after = 0;
    void OnUpdate(int ms) override {
        QuitProgram();
        ++after;
    }
};

TEST_F(QuarnTest, QuitInsideAnUpdateEndsTheRunAfterThatTick) {
    QuittingStage* quitting = nullptr;
    game->stages = [&](int) {
        auto s = std::make_unique<QuittingStage>();
        s->New(1);
        quitting = s.get();
        return s;
    };
    Start();
    game->waitForSettle = false;
    backend.Step(16);
    backend.Step(16);  // loaded
    backend.Step(16);  // the update that quits
    ASSERT_NE(quitting, nullptr);
    EXPECT_TRUE(backend.quitRequested);
    EXPECT_EQ(quitting->after, 1);  // the rest of the tick ran
    backend.Step(16);
    EXPECT_EQ(quitting->after, 1);  // and nothing after it
}

}  // namespace
