// Timers and the event list.
#include <functional>
#include <string>
#include <vector>

#include "framework/app/timer.h"
#include "tests/framework/app/core_fixture.h"

namespace {

// Drives timers through stepped game ticks and fires events straight at the global listener list,
// checking who hears what and in which order. The listeners are Recorders, which store what they
// receive and then run an optional hook, so a test can change a timer or the list in the middle of
// a delivery. Cogs and listener entries are both walked by position, so a removal shifts what lies
// behind it and can cost a neighbour its turn. Listener entries outlive a loop round, so the table
// tests drop them before their local recorders go.
struct Received {
    Object* source;
    int id;
    Object* data;
};

// Stores the event and appends the tag before it calls the hook. Inside onEvent the current event
// therefore already counts in got, and a listener that removes itself there has still been heard.
class Recorder : public EventListener {
  public:
    std::vector<Received> got;
    std::string tag;
    std::string* order = nullptr;
    std::function<void(Object*, int, Object*)> onEvent;
    void OnEvent(Object* source, int eventId, Object* data) override {
        got.push_back({source, eventId, data});
        if (order) *order += tag;
        if (onEvent) onEvent(source, eventId, data);
    }
};

// A payload listeners can write to: they get the firing code's own object, not a copy.
class Flag : public Object {
  public:
    bool refused = false;
};

using TimerTest = RunningGameTest;

TEST_F(TimerTest, FiresOnThe63rdTickOf16Ms) {
    auto* timer = stage->AddCog(std::make_unique<Timer>());
    Flag carried;
    timer->New("T", 1000, false, &carried);
    Recorder rec;
    AddListener(&rec, timer, kTimerEvent);
    // 62 ticks take off 992 ms and leave 8. The 63rd goes to -8 and fires, so a duration that is
    // no multiple of the tick ends late, not early.
    for (int i = 0; i < 62; ++i) backend.Step(16);
    EXPECT_TRUE(rec.got.empty());
    EXPECT_EQ(timer->remaining, 8);
    backend.Step(16);
    ASSERT_EQ(rec.got.size(), 1u);
    EXPECT_EQ(rec.got[0].source, timer);
    EXPECT_EQ(rec.got[0].data, nullptr);  // the carried object stays on the timer
    EXPECT_EQ(timer->data, &carried);
    // A one-shot timer leaves the cog list as it fires, so the 100 further ticks do not reach it.
    // The test still reads it afterwards, so leaving the list must not destroy it at once.
    EXPECT_TRUE(stage->cogs.empty());
    EXPECT_FALSE(timer->active);
    for (int i = 0; i < 100; ++i) backend.Step(16);
    EXPECT_EQ(timer->fireCount, 1);
}

TEST_F(TimerTest, RepeatingTimerCountsTheFullDurationAgain) {
    auto* timer = stage->AddCog(std::make_unique<Timer>());
    timer->New("R", 100, true, nullptr);
    backend.Step(90);
    backend.Step(30);  // fires at -20; the overshoot is not carried
    EXPECT_EQ(timer->fireCount, 1);
    EXPECT_EQ(timer->remaining, 100);
    EXPECT_TRUE(timer->active);
    // Tells a full restart from a carried overshoot: from 100 this leaves 10, while from 80 it
    // would reach -10 and fire too early.
    backend.Step(90);
    EXPECT_EQ(timer->fireCount, 1);
    // Reaching exactly 0 counts as elapsed.
    backend.Step(10);
    EXPECT_EQ(timer->fireCount, 2);
    EXPECT_EQ(stage->cogs.size(), 1u);
}

TEST_F(TimerTest, ARestartDuringTheEventIsOverridden) {
    auto* timer = stage->AddCog(std::make_unique<Timer>());
    timer->New("T", 10, false, nullptr);
    Recorder rec;
    // The timer writes its own end state after the listeners return. The 500 and the active flag
    // set here are lost: it ends inactive, refilled to its duration of 10, and off the stage.
    rec.onEvent = [timer](Object*, int, Object*) {
        timer->remaining = 500;
        timer->active = true;
    };
    AddListener(&rec, timer, kTimerEvent);
    backend.Step(16);
    EXPECT_FALSE(timer->active);
    EXPECT_EQ(timer->remaining, 10);
    EXPECT_TRUE(stage->cogs.empty());
}

TEST_F(TimerTest, StopPauseAndReset) {
    Timer timer;
    timer.New("T", 100, false, nullptr);
    timer.Update(40);
    timer.Pause();
    EXPECT_FALSE(timer.IsActive());
    EXPECT_EQ(timer.remaining, 60);
    // Pause kept the 60 ms that were left; Reset refills to the full 100.
    timer.Reset();
    EXPECT_EQ(timer.remaining, 100);
    timer.active = true;
    timer.Update(30);
    // Unlike Pause, Stop also refills: 70 ms were left before it, 100 after.
    timer.Stop();
    EXPECT_EQ(timer.remaining, 100);
    EXPECT_FALSE(timer.active);
}

using EventTest = CoreTest;

TEST_F(EventTest, MatchesBySourceAndIdWithWildcards) {
    Object a, b;
    Recorder exact, anySource, anyId, everything;
    AddListener(&exact, &a, 5);
    AddListener(&anySource, nullptr, 5);
    AddListener(&anyId, &a, kAnyEventId);
    AddListener(&everything, nullptr, kAnyEventId);
    FireEvent(&a, 5, nullptr);
    FireEvent(&b, 5, nullptr);
    FireEvent(&a, 6, nullptr);
    // Without a source and with id 7 this matches only the double wildcard: anySource still wants
    // id 5, and anyId still wants source a.
    FireEvent(nullptr, 7, nullptr);
    EXPECT_EQ(exact.got.size(), 1u);
    EXPECT_EQ(anySource.got.size(), 2u);
    EXPECT_EQ(anyId.got.size(), 2u);
    EXPECT_EQ(everything.got.size(), 4u);
}

TEST_F(EventTest, DeliveredInRegistrationOrderWithSharedData) {
    std::string order;
    Recorder first, second, third;
    first.tag = "1";
    second.tag = "2";
    third.tag = "3";
    for (Recorder* r : {&first, &second, &third}) r->order = &order;
    Flag flag;
    bool secondSawRefusal = false;
    first.onEvent = [](Object*, int, Object* data) { static_cast<Flag*>(data)->refused = true; };
    second.onEvent = [&](Object*, int, Object* data) {
        secondSawRefusal = static_cast<Flag*>(data)->refused;
    };
    // The third recorder registers first, so the expected order differs from both the tags and the
    // declarations.
    AddListener(&third, nullptr, 0);
    AddListener(&first, nullptr, 0);
    AddListener(&second, nullptr, 0);
    AddListener(&third, nullptr, 0);  // twice registered: twice delivered
    FireEvent(nullptr, 0, &flag);
    EXPECT_EQ(order, "3123");
    EXPECT_TRUE(secondSawRefusal);
    EXPECT_TRUE(flag.refused);  // the firing code sees the veto
}

TEST_F(EventTest, RemoveListenerDropsEveryEntryOfIt) {
    Object src;
    Recorder gone, kept;
    AddListener(&gone, &src, 1);
    AddListener(&gone, &src, 2);
    AddListener(&kept, &src, 1);
    AddListener(&gone, nullptr, 1);
    // One call drops all three entries of gone, whatever their source or id. The null call after
    // it must leave the list as it is.
    RemoveListener(&gone);
    RemoveListener(nullptr);
    EXPECT_EQ(ListenerEntryCount(), 1);
    FireEvent(&src, 1, nullptr);
    EXPECT_TRUE(gone.got.empty());
    EXPECT_EQ(kept.got.size(), 1u);
}

TEST_F(EventTest, FireWithoutListenersDoesNothing) {
    FireEvent(nullptr, 3, nullptr);
}

TEST_F(EventTest, EntriesAddedDuringDeliveryAreReached) {
    Object src;
    Recorder late, adder;
    // The walk has to check the list's current length at each step and hold no pointer into it,
    // since growing may move the entries. All 64 new entries then hear the event that was already
    // under way.
    adder.onEvent = [&](Object*, int, Object*) {
        if (adder.got.size() == 1) {
            // Enough entries to make the list grow while it is walked.
            for (int i = 0; i < 64; ++i) AddListener(&late, &src, 9);
        }
    };
    AddListener(&adder, &src, 9);
    FireEvent(&src, 9, nullptr);
    EXPECT_EQ(adder.got.size(), 1u);
    EXPECT_EQ(late.got.size(), 64u);
}

TEST_F(EventTest, RemovalDuringDeliveryShiftsTheEntriesBehind) {
    // Entries a, b, c; a's listener removes some while it receives the event.
    // The walk goes on at the next position, so each entry that moved into an
    // already passed position misses this event.
    const struct {
        const char* removes;
        std::vector<int> aRemoves;  // 0 = a, 1 = b, 2 = c
        std::string heard;
        std::string heardNext;  // by the next event
    } cases[] = {
        {"itself", {0}, "ac", "bc"},
        {"itself and the next", {0, 1}, "a", "c"},
        {"the next", {1}, "ac", "ac"},
        {"a later one", {2}, "ab", "ab"},
    };
    for (const auto& c : cases) {
        // The recorders of the previous round are gone by now, so their entries must leave the
        // list before anything fires again.
        ClearAllListenersForTests();
        Object src;
        std::string heard;
        Recorder r[3];
        for (int i = 0; i < 3; ++i) {
            r[i].tag = std::string(1, static_cast<char>('a' + i));
            r[i].order = &heard;
            AddListener(&r[i], &src, 1);
        }
        bool once = true;
        // Removes on the first event only, so the second one shows who is still registered. For
        // "itself", b moves to position 0 and c to 1; the walk goes on at 1, so b misses this
        // event but hears the next.
        r[0].onEvent = [&](Object*, int, Object*) {
            if (!once) return;
            once = false;
            for (int i : c.aRemoves) RemoveListener(&r[i]);
        };
        FireEvent(&src, 1, nullptr);
        EXPECT_EQ(heard, c.heard) << c.removes;
        heard.clear();
        FireEvent(&src, 1, nullptr);
        EXPECT_EQ(heard, c.heardNext) << c.removes;
    }
}

TEST_F(TimerTest, OneShotTimersFiringInOnePass) {
    // Each one-shot timer leaves the stack as it fires: the cog right behind
    // it moves into its position and waits for the next pass.
    const struct {
        const char* layout;  // T a 16 ms one-shot timer, x another cog
        std::string firedFirstPass;
        std::string firedSecondPass;
    } cases[] = {
        {"TxT", "TT", ""},
        {"TT", "T", "T"},
        {"TTxT", "TT", "T"},
    };
    for (const auto& c : cases) {
        // The request takes effect in the step that follows, so each layout starts without the
        // previous round's cogs.
        game.RequestStage(1);
        backend.Step(16);  // a fresh stage
        std::string fired;
        Recorder listener;
        listener.onEvent = [&](Object*, int, Object*) { fired += "T"; };
        for (const char* p = c.layout; *p; ++p) {
            if (*p == 'T') {
                auto* timer = stage->AddCog(std::make_unique<Timer>());
                timer->New("T", 16, false, nullptr);
                AddListener(&listener, timer, kTimerEvent);
            } else {
                stage->AddCog(std::make_unique<Cog>())->New("x");
            }
        }
        // In TTxT the first timer fires and leaves T, x, T. Position 1 is now x and position 2 the
        // last timer, which fires too. The skipped timer keeps its full 16 ms and fires in the
        // second pass.
        backend.Step(16);
        EXPECT_EQ(fired, c.firedFirstPass) << c.layout;
        fired.clear();
        backend.Step(16);
        EXPECT_EQ(fired, c.firedSecondPass) << c.layout;
        RemoveListener(&listener);
    }
}

}  // namespace
