// The stage's load steps, update walk, drawing through windows and release.
#include <functional>
#include <string>

#include "framework/app/timer.h"
#include "framework/display/rectangle_gdo.h"
#include "tests/framework/app/core_fixture.h"

namespace {

// Logs its updates; may leave the stack or draw when asked.
class LogCog : public Cog {
  public:
    // Shared by the cogs of a test, so one string shows the order in which they ran.
    std::string* log;
    bool leaveOnUpdate = false;
    LogCog(std::string* l) : log(l) {}
    void Update(int ms) override {
        *log += name;
        if (leaveOnUpdate) {
            // Only takes the cog off the stack. The stage still owns it, which is why log may be
            // used on the next line.
            RemoveFromStage();
            *log += "-";  // still alive after leaving
        }
    }
};

class DrawingCog : public Cog, public Drawable {
  public:
    bool shown = true;
    bool IsVisible() override { return shown; }
    // One line for each call, so counting lines counts how often the cog was drawn.
    void Draw() override { DrawLineSegment(0, 0, 1, 1); }
};

TEST(StageLoadTest, ProgressPerStep) {
    HeadlessBackend backend;
    ProbeStage stage;
    stage.New(0);
    // With no steps, the first call reports 100 without running LoadStep.
    EXPECT_EQ(stage.Load(), 100);
    EXPECT_TRUE(stage.stepsRun.empty());
    ProbeStage three;
    three.New(3);
    EXPECT_EQ(three.Load(), 33);
    EXPECT_EQ(three.Load(), 66);
    EXPECT_EQ(three.Load(), 100);
    // Once loaded, a further call keeps returning 100 and runs nothing, as the list of steps below
    // confirms.
    EXPECT_EQ(three.Load(), 100);
    EXPECT_EQ(three.stepsRun, (std::vector<int>{0, 1, 2}));
}

TEST(StageNewTest, MainWindowCoversTheWindow) {
    // Odd sizes show the rounding: the position is the window's centre in whole pixels, 1281 / 2 =
    // 640 and 721 / 2 = 360.
    HeadlessBackend backend(1281, 721);
    Stage stage;
    stage.New(0);
    ASSERT_EQ(stage.windows.size(), 1u);
    EXPECT_EQ(stage.windows[0].get(), stage.GetMainWindow());
    EXPECT_EQ(stage.GetMainWindow()->Width(), 1281);
    EXPECT_EQ(stage.GetMainWindow()->position.x, 640);
    EXPECT_EQ(stage.GetMainWindow()->position.y, 360);
    EXPECT_EQ(stage.GetRoot()->name, "_STAGE");
    EXPECT_TRUE(stage.GetRoot()->cullingOff);
}

using CogWalkTest = RunningGameTest;

TEST_F(CogWalkTest, ActiveCogsRunInPushOrder) {
    std::string log;
    for (const char* n : {"A", "B", "C"}) stage->AddCog(std::make_unique<LogCog>(&log))->New(n);
    // An inactive cog is passed over but keeps its place, so B runs between A and C again once it
    // is switched back on.
    stage->cogs[1]->active = false;
    backend.Step(16);
    EXPECT_EQ(log, "AC");
    stage->cogs[1]->active = true;
    backend.Step(16);
    EXPECT_EQ(log, "ACABC");
}

TEST_F(CogWalkTest, ACogLeavingDuringThePassSkipsTheOneBehindIt) {
    std::string log;
    stage->AddCog(std::make_unique<LogCog>(&log))->New("A");
    auto* leaver = stage->AddCog(std::make_unique<LogCog>(&log));
    leaver->New("B");
    leaver->leaveOnUpdate = true;
    stage->AddCog(std::make_unique<LogCog>(&log))->New("C");
    stage->AddCog(std::make_unique<LogCog>(&log))->New("D");
    // The walk goes by position. B leaves position 1, C drops into it and D into position 2, and
    // the walk goes on at 2.
    backend.Step(16);
    EXPECT_EQ(log, "AB-D");  // C moved into B's position, already passed
    log.clear();
    backend.Step(16);
    EXPECT_EQ(log, "ACD");
    EXPECT_EQ(stage->FindCog("B"), nullptr);
    EXPECT_TRUE(stage->PushCog(leaver));  // still owned: may come back
    EXPECT_EQ(stage->FindCog("B"), leaver);
    // PushCog takes back a cog the stage owns, even one off the stack, but refuses one it was
    // never given.
    Cog stranger;
    EXPECT_FALSE(stage->PushCog(&stranger));
}

TEST_F(CogWalkTest, ATimerFiringMidStackLeavesInThatPass) {
    std::string log;
    stage->AddCog(std::make_unique<LogCog>(&log))->New("A");
    auto* timer = stage->AddCog(std::make_unique<Timer>());
    // Due after 16 ms and not repeating, so the first step fires it and it leaves from position 1.
    // C drops into that position and misses the pass, which is why the log holds just "A".
    timer->New("T", 16, false, nullptr);
    stage->AddCog(std::make_unique<LogCog>(&log))->New("C");
    backend.Step(16);
    EXPECT_EQ(log, "A");
    EXPECT_EQ(timer->fireCount, 1);
    EXPECT_EQ(stage->cogs.size(), 2u);
    // With the timer gone, A and C both run and add "AC" to the first "A".
    backend.Step(16);
    EXPECT_EQ(log, "AAC");
    EXPECT_EQ(timer->fireCount, 1);
}

// Counts its Free calls; runs a step of the case's own while being freed.
class CountingCog : public Cog {
  public:
    int frees = 0;
    // Called after the count is raised, so the hook may take this cog or another off the stack, or
    // free another one, in the middle of the stage's Free.
    std::function<void()> onFree;
    void Free() override {
        ++frees;
        if (onFree) onFree();
    }
};

TEST_F(CogWalkTest, TheStageFreesEachCogOnItsStackExactlyOnce) {
    // What happens to the subject cog before or while the stage is freed, and
    // how often its Free runs in all.
    const struct {
        const char* what;
        // Runs before the stage is freed, with both cogs on the stack. It either acts at once or
        // sets an onFree hook that acts during the stage's Free.
        std::function<void(Stage&, CountingCog& subject, CountingCog& other)> arrange;
        int frees;
    } cases[] = {
        {"on the stack", [](Stage&, CountingCog&, CountingCog&) {}, 1},
        {"on the stack twice",
         [](Stage& s, CountingCog& subject, CountingCog&) { s.PushCog(&subject); }, 1},
        {"leaving the stack in its own Free",
         [](Stage&, CountingCog& subject, CountingCog&) {
             subject.onFree = [&subject] { subject.RemoveFromStage(); };
         },
         1},
        {"taken off earlier and left alone",
         [](Stage&, CountingCog& subject, CountingCog&) { subject.RemoveFromStage(); }, 0},
        {"taken off and freed by its owner",
         [](Stage&, CountingCog& subject, CountingCog&) {
             subject.RemoveFromStage();
             subject.Free();
         },
         1},
        {"taken off and freed by an earlier cog's Free",
         [](Stage&, CountingCog& subject, CountingCog& other) {
             other.onFree = [&subject] {
                 subject.RemoveFromStage();
                 subject.Free();
             };
         },
         1},
    };
    for (const auto& c : cases) {
        // The cases free their stage, so each needs a new one; the fixture's factory then points
        // stage at it.
        game.RequestStage(1);
        backend.Step(16);  // a fresh stage
        // Added before the subject so that its Free comes first, which the last case depends on.
        auto* other = stage->AddCog(std::make_unique<CountingCog>());
        auto* subject = stage->AddCog(std::make_unique<CountingCog>());
        c.arrange(*stage, *subject, *other);
        stage->Free();
        // Both cogs are read after the stage's Free, so it must empty the stack without destroying
        // them.
        EXPECT_EQ(subject->frees, c.frees) << c.what;
        EXPECT_EQ(other->frees, 1) << c.what;
        EXPECT_TRUE(stage->cogs.empty()) << c.what;
    }
}

TEST_F(CogWalkTest, EveryFreeRunsBeforeAnythingIsDestroyed) {
    // Knows when it is destroyed.
    class Watched : public GDO {
      public:
        bool* gone = nullptr;
        // Writes through gone, so the pointer must be set before the stage is freed.
        ~Watched() override { *gone = true; }
    };
    // goneWhenCogFreed starts as true, so false at the end proves that the hook ran and found the
    // object alive.
    bool gone = false, goneWhenCogFreed = true;
    // Two levels down, so the rule is checked for more than the root's direct children.
    auto* deep = stage->GetRoot()
                     ->AddChild(std::make_unique<GDO>())
                     ->New()
                     ->AddChild(std::make_unique<Watched>());
    deep->New();
    deep->gone = &gone;
    auto* cog = stage->AddCog(std::make_unique<CountingCog>());
    // A cog freed after the tree reads the display object it knows, as the
    // item manager and the maze logic do.
    cog->onFree = [&] {
        goneWhenCogFreed = gone;
        deep->name = "read after the tree was freed";
    };
    // Works in two phases: every Free in the tree and on the stack first, then destruction of the
    // display objects. Destroying the tree as it is freed would leave the hook writing to a dead
    // object.
    stage->Free();
    EXPECT_FALSE(goneWhenCogFreed);
    EXPECT_TRUE(gone);  // but nothing outlives the stage's Free
    EXPECT_EQ(stage->GetRoot()->ChildCount(), 0);
}

TEST_F(CogWalkTest, FindCogReturnsTheEarliest) {
    std::string log;
    auto* first = stage->AddCog(std::make_unique<LogCog>(&log));
    first->New("SAME");
    stage->AddCog(std::make_unique<LogCog>(&log))->New("SAME");
    EXPECT_EQ(stage->FindCog("SAME"), first);
    // Names must match in full; the beginning of one is not enough.
    EXPECT_EQ(stage->FindCog("SAM"), nullptr);
}

TEST_F(CogWalkTest, RootThenWindowEntriesThenCogs) {
    class Mark : public GDO {
      public:
        // The tags name the places: R hangs under the root, W and X stand in the window stack, and
        // c is a cog.
        std::string* log;
        char tag = 'R';
        void Update(int) override { *log += tag; }
    };
    std::string log;
    auto* mark = stage->GetRoot()->AddChild(std::make_unique<Mark>());
    mark->New();
    mark->log = &log;
    // A plain display object standing in the window stack (an overlay), and a
    // disabled one that is passed over.
    for (char tag : {'W', 'X'}) {
        auto entry = std::make_unique<Mark>();
        entry->New();
        entry->log = &log;
        entry->tag = tag;
        // X is the disabled entry, so it must never appear in the log.
        entry->enabled = tag == 'W';
        stage->AddWindow(std::move(entry));
    }
    stage->AddCog(std::make_unique<LogCog>(&log))->New("c");
    backend.Step(16);
    EXPECT_EQ(log, "RWc");
    // Switching the root off silences its whole tree but neither the windows nor the cogs, so the
    // second step adds only "Wc".
    stage->GetRoot()->enabled = false;
    backend.Step(16);
    EXPECT_EQ(log, "RWcWc");
}

TEST_F(CogWalkTest, ACogRemovingAnEarlierCog) {
    // B takes A off the stack: C moves into B's position, already passed.
    class Remover : public LogCog {
      public:
        using LogCog::LogCog;
        Cog* victim = nullptr;
        void Update(int ms) override {
            // Logs before it removes the victim, so B's letter is there whatever happens to the
            // stack.
            LogCog::Update(ms);
            if (victim) victim->RemoveFromStage();
            // Cleared so that the removal happens in the first pass only.
            victim = nullptr;
        }
    };
    std::string log;
    auto* a = stage->AddCog(std::make_unique<LogCog>(&log));
    a->New("A");
    auto* b = stage->AddCog(std::make_unique<Remover>(&log));
    b->New("B");
    b->victim = a;
    stage->AddCog(std::make_unique<LogCog>(&log))->New("C");
    // With A gone, B is at position 0 and C at 1. The walk goes on at 2, past the end, so C first
    // runs in the next pass.
    backend.Step(16);
    EXPECT_EQ(log, "AB");
    log.clear();
    backend.Step(16);
    EXPECT_EQ(log, "BC");
}

class StageRenderTest : public CoreTest {
  protected:
    // Belongs to no game, so the tests call Render and Free themselves.
    Stage stage;
    void SetUp() override {
        CoreTest::SetUp();
        stage.New(0);
        // The last argument chooses filled or outlined: false records one FillRect, true records
        // four lines.
        stage.GetRoot()->AddChild(std::make_unique<RectangleGDO>())->New(8, 8, false);
    }
    // Counts one kind of call, so whatever else a render records does not disturb the numbers.
    int Count(DrawOp op) {
        int n = 0;
        for (const DrawCall& c : backend.Calls()) n += c.op == op;
        return n;
    }
};

TEST_F(StageRenderTest, EveryVisibleWindowDrawsTheTreeAndTheDrawableCogs) {
    auto* cog = stage.AddCog(std::make_unique<DrawingCog>());
    cog->New();
    auto second = std::make_unique<Window>();
    second->New(100, 100);
    // Taken before the move, after which the stage owns the window.
    Window* secondWindow = second.get();
    stage.AddWindow(std::move(second));
    // Two windows times one rectangle and one drawable cog give two fills and two lines.
    stage.Render();
    EXPECT_EQ(Count(DrawOp::FillRect), 2);
    EXPECT_EQ(Count(DrawOp::Line), 2);

    // Drops the first render's calls, which would otherwise be counted again.
    backend.ClearCalls();
    cog->shown = false;
    secondWindow->visible = false;  // skipped with the cogs drawn through it
    stage.Render();
    EXPECT_EQ(Count(DrawOp::FillRect), 1);
    EXPECT_EQ(Count(DrawOp::Line), 0);
}

TEST_F(StageRenderTest, AnOverlayIsDrawnOnceWithoutACamera) {
    // A camera away from the origin would show in the matrix if the overlay were drawn through it.
    stage.GetMainWindow()->camera.Set(100, 100);
    auto overlay = std::make_unique<EmptyGDOContainer>();
    overlay->New();
    overlay->AddChild(std::make_unique<RectangleGDO>())->New(2, 2, true);
    stage.AddWindow(std::move(overlay));
    stage.Render();
    // The four sides of one outlined rectangle, so the overlay was drawn a single time.
    ASSERT_EQ(Count(DrawOp::Line), 4);
    for (const DrawCall& c : backend.Calls()) {
        if (c.op == DrawOp::Line) {
            EXPECT_FLOAT_EQ(c.matrix.tx, 0);
        }
    }
}

TEST_F(StageRenderTest, FreeReleasesTreeAndCogsOnce) {
    class FreeCog : public Cog {
      public:
        int frees = 0;
        void Free() override { ++frees; }
    };
    auto* cog = stage.AddCog(std::make_unique<FreeCog>());
    stage.Free();
    EXPECT_EQ(stage.GetRoot()->ChildCount(), 0);
    EXPECT_TRUE(stage.cogs.empty());
    EXPECT_EQ(cog->frees, 1);
    // The first call emptied the tree and the stack, so a second one finds nothing left to free.
    stage.Free();
    EXPECT_EQ(cog->frees, 1);
}

}  // namespace
