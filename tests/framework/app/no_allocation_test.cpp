// Counts heap allocations around warmed-up ticks and frames: the update walk,
// timers, the event walk and drawing a display tree must allocate nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "framework/app/timer.h"
#include "tests/framework/app/core_fixture.h"

namespace {
long allocations = 0;
}

void* operator new(std::size_t size) {
    allocations++;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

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

    const long before = allocations;
    for (int i = 0; i < 50; ++i) {
        backend.AdvanceTime(16);
        backend.Tick();
        stage->Render();
    }
    EXPECT_EQ(allocations - before, 0);
    EXPECT_GE(counter.hits, 20);
}

}  // namespace
