// Counts heap allocations around warmed-up updates of the box engine: a mover
// walking over a field of boxes, with targets and a listener, allocates nothing.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/app/events.h"
#include "framework/collision/basic_box_engine.h"
#include "tests/support/allocation_counter.h"

namespace {

class HitCounter : public EventListener {
  public:
    int hits = 0;
    void OnEvent(Object*, int, Object*) override { ++hits; }
};

TEST(BoxEngineAllocationTest, WarmUpdatesAllocateNothing) {
    ClearAllListenersForTests();
    BasicBoxEngine engine;
    engine.New("BASIC_BOX_ENGINE");
    // Boxes every 32 pixels over four grid cells, several across cell borders.
    std::vector<std::unique_ptr<StaticBox>> boxes;
    for (int y = 0; y < 800; y += 32)
        for (int x = 0; x < 800; x += 32) {
            boxes.push_back(std::make_unique<StaticBox>());
            boxes.back()->New(static_cast<float>(x), static_cast<float>(y), 16, 16);
            engine.AddBox(boxes.back().get());
        }
    CollisionBox wall;
    wall.New(400, 400, 64, 64, nullptr);
    engine.AddTarget(&wall);
    Vector pos;
    CollisionBox mover;
    mover.New(0, 0, 24, 24, &pos);
    engine.AddMover(&mover);
    HitCounter counter;
    AddListener(&counter, &mover, kAnyEventId);
    auto walk = [&](int steps) {
        for (int i = 0; i < steps; ++i) {
            pos.Set(static_cast<float>((i * 37) % 800), static_cast<float>((i * 53) % 800));
            engine.Update(16);
        }
    };
    walk(400);  // warm-up: the walk's copy reaches its largest size

    const long long before = AllocationCount();
    walk(400);
    EXPECT_EQ(AllocationCount() - before, 0);
    EXPECT_GT(counter.hits, 400);
    RemoveListener(&counter);
    engine.Free();
}

}  // namespace
