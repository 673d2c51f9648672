// Once loaded, the title allocates nothing per update tick, neither on the
// prompt nor in the menu (fires, shines, arrows and panels included). The
// headless backend records every drawing call, so frames are counted through
// the real window instead (title_window_test).
#include <gtest/gtest.h>

#include "tests/screens/title/title_test_fixture.h"
#include "tests/support/allocation_counter.h"

using namespace title_test;

namespace {

class TitleAllocationTest : public TitleTest {
  protected:
    // Allocations made by the update ticks of `ms` of play; frames run between them.
    long long TickAllocations(int ms) {
        long long total = 0;
        for (int t = 0; t < ms; t += kTickMs) {
            backend.AdvanceTime(kTickMs);
            const long long before = AllocationCount();
            backend.Tick();
            total += AllocationCount() - before;
            backend.Frame();
        }
        return total;
    }
};

}  // namespace

TEST_F(TitleAllocationTest, NoAllocationPerTick) {
    // Warm up: every flame of the pool has been fired once.
    Run(1000);
    EXPECT_EQ(TickAllocations(1000), 0) << "on the prompt";

    Join();
    TapAndSettle(kRight);
    Run(1000);
    EXPECT_EQ(TickAllocations(1000), 0) << "in the menu";

    TapAndSettle(kRight);
    TapAndSettle(kDown);
    ASSERT_EQ(Shown(), "PLAYER STATS");
    TapAndSettle(kAccept);
    ASSERT_TRUE(Title()->statsPanel->IsShown());
    Run(500);
    EXPECT_EQ(TickAllocations(1000), 0) << "with the statistics open";
}
