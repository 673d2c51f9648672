// Stage switching, loading, settling and the virtual screen.
#include <climits>

#include "framework/display/color_stack.h"
#include "framework/display/rectangle_gdo.h"
#include "tests/framework/app/core_fixture.h"

namespace {

class GameTest : public CoreTest {
  protected:
    // Destroyed before the backend, which belongs to the base class, so the game can still use the
    // backend while it frees its stage.
    ProbeGame game;
    // Borrowed: the game owns the stage. The factory from UseStages renews this at each creation,
    // so after a switch it means the new stage.
    ProbeStage* stage = nullptr;

    // Leaves the factory empty, so CreateStage returns null until a test sets one.
    void SetUp() override {
        CoreTest::SetUp();
        game.New();
    }
    void UseStages(int steps) {
        // steps is captured by value because the factory runs later, at the tick that performs the
        // request.
        game.factory = [this, steps](int) {
            auto s = MakeProbeStage(steps);
            stage = s.get();
            return s;
        };
    }
    // A requested stage, switched and loaded; its load ended at `time`.
    void LoadAt(int time) {
        UseStages(0);
        game.RequestStage(4);
        // The tick makes the switch and the frame does the loading. Setting the clock between the
        // two makes the load end at the given time, and with no steps one frame is enough.
        backend.Tick();
        backend.SetTime(time);
        backend.Frame();
        // An assert in a helper returns from the helper only; the calling test carries on.
        ASSERT_EQ(game.loadProgress, 100);
    }
};

TEST_F(GameTest, NewSetsDefaults) {
    EXPECT_EQ(Game::Instance(), &game);
    EXPECT_EQ(RegisteredApplication(), &game);
    EXPECT_TRUE(game.waitForSettle);
    EXPECT_EQ(game.updateRate, 60);
    // 1000 / 60 with the remainder dropped.
    EXPECT_EQ(game.frameTime, 16);
    EXPECT_EQ(game.GetStageId(), kNoStage);
    EXPECT_EQ(game.pendingStageId, kNoStage);
    EXPECT_EQ(game.GetStage(), nullptr);
    // No virtual resolution is set yet.
    EXPECT_EQ(virtualSize.x, -1);
    EXPECT_EQ(screenScale.x, 1);
}

TEST_F(GameTest, RequestBeforeAnyStageIsPerformedAtTheNextTick) {
    UseStages(0);
    game.RequestStage(6);
    // The request has only been recorded so far.
    EXPECT_EQ(game.GetStage(), nullptr);
    backend.Tick();
    ASSERT_NE(game.GetStage(), nullptr);
    EXPECT_EQ(game.GetStageId(), 6);
    EXPECT_EQ(game.pendingStageId, kNoStage);
    // The count is full before loading begins, and the tick that switches runs no load step.
    EXPECT_EQ(game.settleCount, 20);
    EXPECT_EQ(game.loadProgress, 0);
    // The probe starts out as a non-null marker, so null here shows that CreateStage ran and saw
    // no stage.
    EXPECT_EQ(game.stageSeenDuringCreate, nullptr);
}

TEST_F(GameTest, LoadsOneStepPerFrame) {
    struct Case {
        int steps;
        std::vector<int> progress;
    };
    // Progress is a percentage rounded down: with three steps 100 / 3 = 33, 200 / 3 = 66 and 300 /
    // 3 = 100. A stage without steps still takes one frame to reach 100.
    const Case cases[] = {
        {0, {100}},
        {3, {33, 66, 100}},
        {10, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        UseStages(c.steps);
        // The same game serves all cases, so each request also replaces the loaded stage of the
        // case before.
        game.RequestStage(2);
        backend.Tick();
        std::vector<int> seen;
        for (std::size_t i = 0; i < c.progress.size(); ++i) {
            backend.Frame();
            seen.push_back(game.loadProgress);
        }
        EXPECT_EQ(seen, c.progress);
        EXPECT_EQ(static_cast<int>(stage->stepsRun.size()), c.steps);
        backend.Frame();  // loaded: no further step runs
        EXPECT_EQ(static_cast<int>(stage->stepsRun.size()), c.steps);
    }
}

TEST_F(GameTest, SettlesAfterTwentyTicksUnder48Ms) {
    LoadAt(1000);
    int now = 1000;
    // Moves the clock first, so the game measures exactly ms; now starts at the time the load
    // ended.
    auto tick = [&](int ms) {
        now += ms;
        backend.SetTime(now);
        backend.Tick();
    };
    // Stops one short, 20 - 19 = 1, so the slow tick below comes at the last moment it can still
    // undo the count.
    for (int i = 0; i < 19; ++i) tick(47);  // 47 ms counts
    EXPECT_EQ(game.settleCount, 1);
    tick(48);  // 48 ms starts the count again
    EXPECT_EQ(game.settleCount, 20);
    // Nineteen ticks after the restart are again not enough, which shows the earlier ones were
    // forgotten.
    for (int i = 0; i < 19; ++i) tick(16);
    EXPECT_EQ(game.readyCount, 0);
    tick(16);
    EXPECT_EQ(game.settleCount, 0);
    EXPECT_EQ(game.readyCount, 1);
    EXPECT_EQ(stage->updates, 0);  // not updated on the tick it settles
    tick(30);
    EXPECT_EQ(stage->updates, 1);
    EXPECT_EQ(stage->lastMs, 30);
    EXPECT_EQ(game.readyCount, 1);
}

TEST_F(GameTest, FirstDeltaIsMeasuredFromTheEndOfLoading) {
    // With settling off, the first tick after loading already updates the stage.
    game.waitForSettle = false;
    LoadAt(5000);
    // 5021 - 5000 = 21. Measured from the tick that made the switch, the delta would take in the
    // loading time too.
    backend.SetTime(5021);
    backend.Tick();
    EXPECT_EQ(stage->lastMs, 21);
    EXPECT_EQ(game.readyCount, 0);  // without settling OnStageReady never comes
}

TEST_F(GameTest, PreUpdateFalseSkipsTheTick) {
    game.waitForSettle = false;
    LoadAt(100);
    // Makes the probe's PreUpdate return false, so OnUpdate, which does the counting, must not be
    // reached.
    stage->skipUpdate = true;
    backend.Step(16);
    EXPECT_EQ(stage->updates, 0);
}

TEST_F(GameTest, DeltaSurvivesAClockWrap) {
    game.waitForSettle = false;
    LoadAt(100);
    // Set after LoadAt, since loading sets the time itself. From INT_MAX - 5 it is 5 ms to
    // INT_MAX, 1 more to INT_MIN and 10 beyond that, 16 in all; a plain int subtraction would
    // overflow.
    game.lastTickTime = INT_MAX - 5;
    backend.SetTime(INT_MIN + 10);
    backend.Tick();
    EXPECT_EQ(stage->lastMs, 16);
}

// Registers for everything and counts its releases.
class ListeningRect : public RectangleGDO, public EventListener {
  public:
    // Points at a counter in the test, which can still be read once the object is gone.
    int* frees;
    explicit ListeningRect(int* f) : frees(f) {}
    void OnEvent(Object*, int, Object*) override {}
    void Free() override {
        ++*frees;
        // Takes its own registration out, so the entry is gone as soon as the stage is freed, not
        // when the object is destroyed.
        RemoveListener(this);
        RectangleGDO::Free();
    }
};

class CountingCog : public Cog, public EventListener {
  public:
    int* frees;
    explicit CountingCog(int* f) : frees(f) {}
    void OnEvent(Object*, int, Object*) override {}
    // Leaves its registration in place, unlike the rectangle above, so that a test can tell being
    // freed from being destroyed.
    void Free() override { ++*frees; }
};

TEST_F(GameTest, ChangeStageFreesTheOldStage) {
    int treeFrees = 0, cogFrees = 0;
    game.factory = [&](int id) {
        auto s = MakeProbeStage(0);
        if (id == 1) {
            auto* r = s->GetRoot()->AddChild(std::make_unique<ListeningRect>(&treeFrees));
            r->New(4, 4, false);
            AddListener(r, nullptr, kAnyEventId);
            s->AddCog(std::make_unique<CountingCog>(&cogFrees))->New("A");
            // Leaving the stack does not end the stage's ownership, so this pointer stays valid
            // until the stage is released.
            auto* gone = s->AddCog(std::make_unique<CountingCog>(&cogFrees));
            gone->New("B");
            s->cogs.pop_back();  // left the stack earlier: not the stage's to free
            AddListener(gone, nullptr, kAnyEventId);
        }
        return s;
    };
    // ChangeStage switches at once, where RequestStage waits for a tick. The two entries are the
    // rectangle and cog B; cog A never registered.
    game.ChangeStage(1);
    EXPECT_EQ(ListenerEntryCount(), 2);
    game.ChangeStage(2);
    EXPECT_EQ(treeFrees, 1);
    // Only A, which was still on the stack.
    EXPECT_EQ(cogFrees, 1);
    EXPECT_EQ(ListenerEntryCount(), 1);  // the cog that left, until it is destroyed
    // The old stage is already out of reach when the new one is being created.
    EXPECT_EQ(game.stageSeenDuringCreate, nullptr);
    EXPECT_EQ(game.GetStageId(), 2);
    backend.Step(16);  // the retired stage is released here
    EXPECT_EQ(ListenerEntryCount(), 0);
}

TEST_F(GameTest, DuringTheOldStagesFreeThereIsNoCurrentStage) {
    // The old stage's cogs and display objects may ask for the stage while
    // they are freed (RemoveFromStage does); they must not reach it.
    class AskingCog : public Cog {
      public:
        Stage** seen;
        explicit AskingCog(Stage** s) : seen(s) {}
        void Free() override {
            *seen = Game::Instance()->GetStage();
            RemoveFromStage();
        }
    };
    // A non-null marker: finding null afterwards proves that Free ran and saw no stage.
    Stage* seen = reinterpret_cast<Stage*>(1);
    game.factory = [&](int id) {
        auto s = MakeProbeStage(0);
        if (id == 1) s->AddCog(std::make_unique<AskingCog>(&seen))->New("ASK");
        return s;
    };
    game.ChangeStage(1);
    game.ChangeStage(2);
    EXPECT_EQ(seen, nullptr);
    // Releases the retired stage while the local its cog points to still exists.
    backend.Step(16);
}

// Built on CoreTest because only one game may exist at a time and this one has to end inside the
// test.
TEST_F(CoreTest, DestroyingTheGameFreesItsStage) {
    int frees = 0;
    {
        ProbeGame game;
        game.New();
        game.factory = [&](int) {
            auto s = MakeProbeStage(0);
            auto* r = s->GetRoot()->AddChild(std::make_unique<ListeningRect>(&frees));
            r->New(4, 4, false);
            AddListener(r, nullptr, kAnyEventId);
            return s;
        };
        game.ChangeStage(1);
    }
    EXPECT_EQ(frees, 1);
    EXPECT_EQ(ListenerEntryCount(), 0);
}

TEST_F(GameTest, UnknownStageIdLeavesNoStage) {
    // No factory is set, so CreateStage returns null for this id. The two steps then run without a
    // stage, and the id is kept instead of falling back to kNoStage.
    game.RequestStage(77);
    backend.Step(16);
    backend.Step(16);
    EXPECT_EQ(game.GetStage(), nullptr);
    EXPECT_EQ(game.GetStageId(), 77);
}

TEST(GameInstanceTest, SecondNewIsFatal) {
    HeadlessBackend backend;
    ProbeGame first;
    first.New();
    // The block runs in a child process, so its exit does not end the test program. The first game
    // must still be alive at that point.
    EXPECT_EXIT(
        {
            ProbeGame second;
            second.New();
        },
        ::testing::ExitedWithCode(1), "Only one instance of Game is allowed!");
}

TEST(GameInstanceTest, AFreshGameMayFollowADestroyedOne) {
    HeadlessBackend backend;
    {
        ProbeGame first;
        first.New();
    }
    // Destroying the game has to clear both registrations, or the second New would be fatal.
    EXPECT_EQ(Game::Instance(), nullptr);
    EXPECT_EQ(RegisteredApplication(), nullptr);
    ProbeGame second;
    second.New();
    EXPECT_EQ(Game::Instance(), &second);
}

TEST(VirtualScreenTest, ScaleAndOffsetForTheWindowSize) {
    struct Case {
        int w, h;
        float vw, vh, scale, ox, oy;
    };
    // The scale is the smaller of width / 640 and height / 360, and the space left over is split
    // evenly. For 1000 x 720 that is 1000 / 640 = 1.5625; the picture is 562.5 high, so (720 -
    // 562.5) / 2 = 78.75 lies above it.
    const Case cases[] = {
        {1280, 720, 640, 360, 2, 0, 0},
        {1280, 800, 640, 360, 2, 0, 40},
        {1000, 720, 640, 360, 1.5625f, 0, 78.75f},
    };
    for (const Case& c : cases) {
        HeadlessBackend backend(c.w, c.h);
        ProbeGame game;
        game.New();
        Game::SetVirtualResolution(c.vw, c.vh);
        EXPECT_FLOAT_EQ(screenScale.x, c.scale);
        EXPECT_FLOAT_EQ(screenScale.y, c.scale);
        EXPECT_FLOAT_EQ(screenOffset.x, c.ox);
        EXPECT_FLOAT_EQ(screenOffset.y, c.oy);
        backend.Frame();
        EXPECT_FLOAT_EQ(screenRect.x, c.ox);
        EXPECT_FLOAT_EQ(screenRect.y, c.oy);
        EXPECT_FLOAT_EQ(screenRect.width, c.vw * c.scale);
        EXPECT_FLOAT_EQ(screenRect.height, c.vh * c.scale);
    }
}

TEST_F(GameTest, WithoutVirtualSizeTheScreenIsTheWindow) {
    backend.Frame();
    EXPECT_FLOAT_EQ(screenRect.width, 1280);
    EXPECT_FLOAT_EQ(screenRect.height, 720);
    EXPECT_FALSE(clippingOn);  // cleared again at the end of the frame
}

TEST_F(GameTest, LoadingShowsTheClearColourOverTheVirtualScreen) {
    Game::SetVirtualResolution(640, 360);
    game.clearColor.Set(10, 20, 30);
    UseStages(2);
    game.RequestStage(3);
    backend.Tick();
    backend.ClearCalls();
    // The first of two steps, so the stage is still loading when this frame is drawn.
    backend.Frame();
    ASSERT_EQ(backend.Calls().size(), 1u);
    const DrawCall& fill = backend.Calls()[0];
    EXPECT_EQ(fill.op, DrawOp::FillRect);
    // One unit of margin on each side of 640 x 360. The scale of 2 is in the matrix, while the
    // clip is in window pixels.
    EXPECT_EQ(fill.args, (std::vector<float>{-1, -1, 642, 362}));
    EXPECT_EQ(fill.r, 10);
    EXPECT_EQ(fill.g, 20);
    EXPECT_EQ(fill.b, 30);
    EXPECT_FLOAT_EQ(fill.matrix.ix, 2);
    EXPECT_EQ(fill.clip, (std::array<int, 4>{0, 0, 1280, 720}));
    EXPECT_EQ(ColorStackDepth(), 0);
}

TEST_F(GameTest, ASettlingFrameDrawsOnlyTheClearColour) {
    Game::SetVirtualResolution(640, 360);
    game.clearColor.Set(10, 20, 30);
    LoadAt(0);
    // Would show up as a second draw call if the tree were drawn.
    stage->GetRoot()->AddChild(std::make_unique<RectangleGDO>())->New(10, 10, false);
    ASSERT_GE(game.settleCount, 1);
    backend.ClearCalls();
    backend.Frame();
    ASSERT_EQ(backend.Calls().size(), 1u);
    EXPECT_EQ(backend.Calls()[0].op, DrawOp::FillRect);
    EXPECT_EQ(backend.Calls()[0].args, (std::vector<float>{-1, -1, 642, 362}));
    EXPECT_EQ(backend.Calls()[0].b, 30);
}

TEST_F(GameTest, ZeroMillisecondCatchUpTicks) {
    // After a slow frame the loop runs its catch-up ticks back to back: the
    // clock has not moved, so each is 0 ms. They count toward settling, and a
    // running stage is updated with 0.
    LoadAt(1000);
    // 66 ms is over the limit of 47, so the count goes back to 20; the three ticks of 0 ms that
    // follow bring it to 17.
    backend.SetTime(1066);
    backend.Tick();  // 66 ms: the count starts again
    EXPECT_EQ(game.settleCount, 20);
    for (int i = 0; i < 3; ++i) backend.Tick();
    EXPECT_EQ(game.settleCount, 17);
    for (int i = 0; i < 17; ++i) backend.Tick();
    EXPECT_EQ(game.readyCount, 1);
    backend.Tick();
    EXPECT_EQ(stage->updates, 1);
    EXPECT_EQ(stage->lastMs, 0);
}

TEST_F(GameTest, RunningStageClearsTheWholeWindowAndDrawsThroughItsWindows) {
    game.waitForSettle = false;
    Game::SetVirtualResolution(640, 360);
    LoadAt(0);
    stage->GetRoot()->AddChild(std::make_unique<RectangleGDO>())->New(10, 10, false);
    backend.ClearCalls();
    backend.Frame();
    // The clear comes first, then the rectangle once, through the single main window.
    ASSERT_EQ(backend.Calls().size(), 2u);
    EXPECT_EQ(backend.Calls()[0].op, DrawOp::Clear);
    EXPECT_EQ(backend.Calls()[1].op, DrawOp::FillRect);
}

}  // namespace
