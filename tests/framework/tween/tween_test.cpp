/*
 * Drives tweens by hand, one Update at a time, and checks value, elapsed time, running state and
 * event ids after chosen steps. New sets the ends, duration and ease but starts nothing; Restart,
 * Start or StartTo sets the tween going, and Update then adds its milliseconds to elapsed and
 * works out the value until the pass ends. Events fire only with eventsOn set, and an EventLog
 * made before the first start records their ids: 300 for a start, 200 for a pause, 100 for a stop.
 * The order of the ids is checked too, because one tick can fire several.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/events.h"
#include "framework/tween/eases.h"
#include "framework/tween/elastic_eases.h"
#include "framework/tween/tween.h"
#include "tests/framework/tween/event_log.h"
#include "tests/support/fresh_globals.h"

namespace {

using Ids = std::vector<int>;

// gtest builds a new fixture for each test, so fresh and linear are made anew every time. Within a
// test, several tweens may share the one linear object.
class TweenTest : public ::testing::Test {
  protected:
    FreshGlobals fresh;

    std::shared_ptr<EaseFunction> linear = std::make_shared<LinearEase>();
};

TEST_F(TweenTest, ReachesItsEndOnTheTickPastTheDuration) {
    Tween tween;
    tween.New(24.0f, -24.0f, 300, linear, false, false);
    EXPECT_FALSE(tween.IsRunning());
    tween.Restart();
    // 18 ticks of 16 ms make 288, still short of 300, so the value is 24 - 48 * 0.96 = -22.08.
    for (int tick = 1; tick <= 18; tick++) tween.Update(16);
    EXPECT_TRUE(tween.IsRunning());
    EXPECT_EQ(tween.elapsed, 288);
    EXPECT_NEAR(tween.GetValue(), 24.0f - 48.0f * 288.0f / 300.0f, 1e-4f);
    tween.Update(16);  // t = 304 > 300
    EXPECT_FALSE(tween.IsRunning());
    EXPECT_EQ(tween.GetValue(), -24.0f);
    EXPECT_EQ(tween.elapsed, 0);
    tween.Update(16);  // a stopped tween stands still
    EXPECT_EQ(tween.GetValue(), -24.0f);
}

// The end check is strict: 16 + 16 = 32 is not greater than 32, so the tween still runs although
// the ease already gives the end value. The third tick brings 48 and ends the pass.
TEST_F(TweenTest, AtTheDurationExactlyThePassHasNotEnded) {
    Tween tween;
    tween.New(0.0f, 10.0f, 32, std::make_shared<CubicEaseIn>(), false, false);
    tween.eventsOn = true;
    EventLog log(&tween);
    tween.Restart();
    tween.Update(16);
    tween.Update(16);
    EXPECT_TRUE(tween.IsRunning());
    EXPECT_FLOAT_EQ(tween.GetValue(), 10.0f);
    // Take hands over the ids logged so far and empties the log, so the check after the next tick
    // sees just that tick's ids.
    EXPECT_EQ(log.Take(), (Ids{300}));
    tween.Update(16);
    EXPECT_FALSE(tween.IsRunning());
    EXPECT_EQ(log.Take(), (Ids{100, 600}));
}

// Event ids over a run of ticks, for each combination of loop and yoyo.
TEST_F(TweenTest, EventsAtEveryPassEnd) {
    struct Case {
        bool loop, yoyo;
        int ticks;  // of 16 ms on a 20 ms tween: one pass end every second tick
        Ids events;
        bool runningAfter;
        float valueAfter;
        int passCountAfter;
    };
    // Every second tick reaches 32 ms, past the 20 ms duration, and ends a pass. With yoyo alone
    // the outward pass ends on tick 2 (400, 300, 600) and the way back on tick 4 (100, 600); ticks
    // 5 and 6 find a stopped tween and add nothing. With loop, six ticks give three pass ends, and
    // the value rests on the end just reached until the next tick.
    const Case cases[] = {
        {false, false, 4, {300, 100, 600}, false, 8.0f, 0},
        {true, false, 6, {300, 500, 600, 500, 600, 500, 600}, true, 8.0f, 3},
        {false, true, 6, {300, 400, 300, 600, 100, 600}, false, 2.0f, 2},
        {true, true, 6, {300, 400, 300, 600, 400, 300, 600, 400, 300, 600}, true, 8.0f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "loop " << c.loop << " yoyo " << c.yoyo);
        Tween tween;
        tween.New(2.0f, 8.0f, 20, linear, c.loop, c.yoyo);
        tween.eventsOn = true;
        EventLog log(&tween);
        tween.Restart();
        for (int i = 0; i < c.ticks; i++) tween.Update(16);
        EXPECT_EQ(log.ids, c.events);
        EXPECT_EQ(tween.IsRunning(), c.runningAfter);
        EXPECT_EQ(tween.GetValue(), c.valueAfter);
        EXPECT_EQ(tween.passCount, c.passCountAfter);
    }
}

TEST_F(TweenTest, YoyoSwapsItsEndsAndComesBack) {
    Tween tween;
    tween.New(0.0f, 100.0f, 100, linear, false, true);
    tween.Restart();
    tween.Update(50);
    EXPECT_FLOAT_EQ(tween.GetValue(), 50.0f);
    tween.Update(60);  // t = 110: turns; the 10 ms overshoot is dropped
    EXPECT_EQ(tween.GetValue(), 100.0f);
    EXPECT_EQ(tween.segmentFrom, 100.0f);
    EXPECT_EQ(tween.segmentTo, 0.0f);
    EXPECT_EQ(tween.elapsed, 0);
    // 25 of 100 ms along the swapped segment 100 -> 0 gives 75.
    tween.Update(25);
    EXPECT_FLOAT_EQ(tween.GetValue(), 75.0f);
    // 25 + 100 = 125 is past the duration. This was the way back and loop is off, so the tween
    // stops on its first start value instead of turning again.
    tween.Update(100);
    EXPECT_FALSE(tween.IsRunning());
    EXPECT_EQ(tween.GetValue(), tween.startValue);
}

// eventsOn is left unset here. Each 16 ms tick outlasts the 10 ms pass, so the two updates end two
// passes, and passCount shows that the state moved on in silence.
TEST_F(TweenTest, EventsOffChangesStateButFiresNothing) {
    Tween tween;
    tween.New(0.0f, 1.0f, 10, linear, false, true);
    EventLog log;  // every source
    tween.Restart();
    tween.Update(16);
    tween.Pause();
    tween.Start();
    tween.Update(16);
    tween.Stop();
    EXPECT_TRUE(log.ids.empty());
    EXPECT_FALSE(tween.IsRunning());
    EXPECT_EQ(tween.passCount, 2);
}

TEST_F(TweenTest, PauseKeepsTimeStartResumesStopRewinds) {
    Tween tween;
    tween.New(0.0f, 100.0f, 100, linear, false, false);
    tween.eventsOn = true;
    EventLog log(&tween);
    tween.Restart();
    tween.Update(40);
    tween.Pause();
    EXPECT_FALSE(tween.IsRunning());
    EXPECT_FALSE(tween.IsActive());
    tween.Update(40);  // ignored while paused
    EXPECT_EQ(tween.elapsed, 40);
    tween.Start();
    // 40 + 20 = 60: Start goes on from the kept 40 ms, and the 40 ms passed in while paused count
    // for nothing.
    tween.Update(20);
    EXPECT_FLOAT_EQ(tween.GetValue(), 60.0f);
    // Stop rewinds the time but leaves the value where it was, so whatever shows the tween doesn't
    // jump.
    tween.Stop();
    EXPECT_EQ(tween.elapsed, 0);
    EXPECT_FLOAT_EQ(tween.GetValue(), 60.0f);
    EXPECT_EQ(log.Take(), (Ids{300, 200, 300, 100}));

    // Start from where it stands: a fresh pass of the full duration from 60.
    tween.Start();
    tween.Update(50);
    EXPECT_FLOAT_EQ(tween.GetValue(), 50.0f);  // the segment is still 0 -> 100
    // Start at the segment's end does nothing.
    Tween done;
    done.New(0.0f, 5.0f, 10, linear, false, false);
    done.eventsOn = true;
    // Writing value directly puts the tween at its end without running it, which is the state
    // Start has to recognise.
    done.value = 5.0f;
    done.Start();
    EXPECT_FALSE(done.IsRunning());
}

// With equal ends there is nothing to move, so neither call starts the tween or fires an event,
// even with loop and yoyo on.
TEST_F(TweenTest, RestartAndStartToNeedTwoDifferentEnds) {
    Tween flat;
    flat.New(3.0f, 3.0f, 100, linear, true, true);
    flat.eventsOn = true;
    EventLog log(&flat);
    flat.Restart();
    EXPECT_FALSE(flat.IsRunning());
    flat.StartTo(3.0f);
    EXPECT_FALSE(flat.IsRunning());
    EXPECT_TRUE(log.ids.empty());

    flat.StartTo(13.0f);  // from the current value to the new target
    EXPECT_TRUE(flat.IsRunning());
    flat.Update(50);
    EXPECT_FLOAT_EQ(flat.GetValue(), 8.0f);
    EXPECT_EQ(log.Take(), (Ids{300}));
}

// Reset moves the value back to the start but keeps elapsed and the running state; SetRange swaps
// the ends and touches nothing else. The update after both brings elapsed to 75 of 100, which in
// the new range is 20 + 20 * 0.75 = 35. Restart, by contrast, writes the start value at once.
TEST_F(TweenTest, ResetAndSetRangeLeaveRunningAlone) {
    Tween tween;
    tween.New(0.0f, 10.0f, 100, linear, false, false);
    tween.Restart();
    tween.Update(50);
    tween.Reset();
    EXPECT_TRUE(tween.IsRunning());
    EXPECT_EQ(tween.GetValue(), 0.0f);
    EXPECT_EQ(tween.elapsed, 50);
    tween.SetRange(20.0f, 40.0f);
    EXPECT_EQ(tween.GetValue(), 0.0f);  // the value moves on the next update
    tween.Update(25);
    EXPECT_FLOAT_EQ(tween.GetValue(), 35.0f);
    tween.Restart();
    EXPECT_EQ(tween.GetValue(), 20.0f);
}

// A pass without duration would divide by zero; it ends at once instead.
TEST_F(TweenTest, ZeroDurationEndsThePassAtOnce) {
    for (int duration : {0, -5}) {
        SCOPED_TRACE(duration);
        auto elastic = std::make_shared<ElasticEaseOut>();
        Tween once;
        once.New(1.0f, 9.0f, duration, elastic, false, false);
        once.eventsOn = true;
        EventLog log(&once);
        once.Restart();
        // Even a tick of 0 ms must end the pass. With a duration of 0, elapsed isn't greater than
        // the duration, so the strict comparison alone would not end it.
        once.Update(0);
        EXPECT_FALSE(once.IsRunning());
        EXPECT_EQ(once.GetValue(), 9.0f);
        EXPECT_EQ(log.Take(), (Ids{300, 100, 600}));
        EXPECT_EQ(elastic->period, 0.0f);  // never asked with a zero duration

        // With yoyo, each update still ends just one pass: the first lands on 9 and turns, the
        // second lands back on 1 and stops.
        Tween swing;
        swing.New(1.0f, 9.0f, duration, elastic, false, true);
        swing.Restart();
        swing.Update(16);
        EXPECT_EQ(swing.GetValue(), 9.0f);
        swing.Update(16);
        EXPECT_FALSE(swing.IsRunning());
        EXPECT_EQ(swing.GetValue(), 1.0f);
    }
}

TEST_F(TweenTest, NullEaseMovesInAStraightLine) {
    Tween tween;
    tween.New(0.0f, 10.0f, 100, nullptr, false, false);
    tween.Restart();
    tween.Update(30);
    EXPECT_FLOAT_EQ(tween.GetValue(), 3.0f);
}

// The tick that crosses the delay is given to the tween whole: 512 passes the 500 ms delay by 12,
// yet elapsed becomes 16. Restart rewinds the delay as well as the time, so the wait begins again.
TEST_F(TweenTest, DelayedTweenWaitsThenAdvancesByTheWholeTick) {
    TweenWithDelay tween;
    tween.New(0.0f, 1000.0f, 1000, linear, 500);
    EXPECT_FALSE(tween.loop);
    EXPECT_FALSE(tween.yoyo);
    tween.Restart();
    for (int tick = 1; tick <= 31; tick++) tween.Update(16);
    EXPECT_EQ(tween.delayElapsed, 496);
    EXPECT_EQ(tween.GetValue(), 0.0f);
    tween.Update(16);  // the 32nd tick: delayElapsed 512
    EXPECT_EQ(tween.elapsed, 16);
    EXPECT_FLOAT_EQ(tween.GetValue(), 16.0f);
    tween.Restart();
    EXPECT_EQ(tween.delayElapsed, 0);
    EXPECT_EQ(tween.elapsed, 0);
    tween.Update(16);
    EXPECT_EQ(tween.GetValue(), 0.0f);
}

// New returns the tween itself, so a caller can create and set one up in a single expression.
TEST_F(TweenTest, NamedTweenKeepsItsName) {
    TweenWithName tween;
    EXPECT_EQ(tween.New("slide", 0.0f, 1.0f, 10, linear, true, false), &tween);
    EXPECT_EQ(tween.GetName(), "slide");
    EXPECT_TRUE(tween.loop);
}

}  // namespace
