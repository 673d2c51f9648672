// The main loop's tick accounting: the fixed step, the burst limit, the
// dropped backlog and the restart after a pause.
#include "platform/common/fixed_step.h"

#include <gtest/gtest.h>

namespace {

constexpr double kStep = 1.0 / 60.0;

TEST(FixedStep, TicksFollowTheClockInBurstsOfAtMostFourAndDropTheBacklog) {
    FixedStep s;
    s.Reset(10.0);
    struct Case {
        double now;
        int ticks;
    };
    const Case cases[] = {
        {10.010, 0},               // early: nothing due yet
        {10.0 + kStep + 1e-9, 1},  // the first step has passed
        {10.0 + 3.5 * kStep, 2},   // the half step left over carries on
        {10.0 + 4.0 * kStep + 1e-9, 1},
        {11.0, 4},                // far behind: a burst of four ...
        {11.0 + 0.5 * kStep, 0},  // ... and the rest of the second is forgotten
        {11.0 + kStep + 1e-9, 1},
        {10.5, 0},  // a clock that steps back runs nothing
    };
    for (const Case& c : cases) EXPECT_EQ(s.Advance(c.now, kStep), c.ticks) << c.now;
}

TEST(FixedStep, ResetAfterAPauseStartsWithoutCatchingUp) {
    FixedStep s;
    s.Reset(0);
    EXPECT_EQ(s.Advance(0.5 * kStep, kStep), 0);
    s.Reset(100.0);  // resumed a long while later
    EXPECT_EQ(s.Advance(100.0 + 0.5 * kStep, kStep), 0);
    EXPECT_NEAR(s.UntilNextTick(100.0 + 0.5 * kStep, kStep), 0.5 * kStep, 1e-9);
    EXPECT_EQ(s.UntilNextTick(200.0, kStep), 0.0);
}

}  // namespace
