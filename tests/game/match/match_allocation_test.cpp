// A warmed-up match allocates nothing per tick: walking, dust, gems taken,
// item boxes spawned, picked up or expired, and stacks changing.
#include <gtest/gtest.h>

#include "tests/support/allocation_counter.h"
#include "tests/support/match_fixture.h"

TEST(MatchAllocationTest, WarmTicksAllocateNothing) {
    MatchFixture match;
    const auto wanderTick = [&match] {
        match.Wander(0);
        match.Wander(1);
        match.Tick();
    };
    // Long enough for boxes to spawn and expire, so every pool has been used.
    for (int i = 0; i < 1500; ++i) wanderTick();
    const int gems = match.Data(0).gems + match.Data(1).gems;
    const int boxes = match.Data(0).itemBoxes + match.Data(1).itemBoxes;
    const int dust = match.stage->dustCount;

    const long long before = AllocationCount();
    for (int i = 0; i < 1500; ++i) wanderTick();
    EXPECT_EQ(AllocationCount() - before, 0);

    // The ticks did what a match does.
    EXPECT_GT(match.Data(0).gems + match.Data(1).gems, gems + 20);
    EXPECT_GT(match.stage->dustCount, dust + 100);
    EXPECT_GE(match.Data(0).itemBoxes + match.Data(1).itemBoxes, boxes);
}
