// Counts heap allocations around warmed-up ticks and frames: the update walk,
// timers, the event walk and drawing a display tree must allocate nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "framework/app/timer.h"
#include "tests/framework/app/core_fixture.h"
#include "tests/support/allocation_counter.h"

namespace {

class Counter : public EventListener {
  public:
    int hits = 0;
    void OnEvent(Object*, int, Object*) override { ++hits; }
};

using CoreAllocationTest = RunningGameTest;

TEST_F(CoreAllocationTest, WarmTicksAndTreeDrawingAllocateNothing) {
    // A tree of plain groups (nothing recorded by the backend), a repeating
    // timer with a listener, and a second window.
    GDO* level = stage->GetRoot();
    for (int depth = 0; depth < 8; ++depth) {
        for (int i = 0; i < 4; ++i)
            level->AddChild(std::make_unique<GDO>())->New()->position.Set(i, 1);
        level = level->GetChild(0);
    }
    auto* timer = stage->AddCog(std::make_unique<Timer>());
    timer->New("TICK", 32, true, nullptr);
    Counter counter;
    AddListener(&counter, timer, kTimerEvent);
    auto second = std::make_unique<Window>();
    second->New(100, 100);
    stage->AddWindow(std::move(second));
    backend.Tick();
    stage->Render();  // warm-up

    const long long before = AllocationCount();
    for (int i = 0; i < 50; ++i) {
        backend.AdvanceTime(16);
        backend.Tick();
        stage->Render();
    }
    EXPECT_EQ(AllocationCount() - before, 0);
    EXPECT_GE(counter.hits, 20);
}

}  // namespace
