// Counts heap allocations around warmed-up tween ticks: a running tween, its
// ease and the engine's walk must allocate nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "framework/app/events.h"
#include "framework/display/gdo.h"
#include "framework/tween/bounce_eases.h"
#include "framework/tween/eases.h"
#include "framework/tween/elastic_eases.h"
#include "framework/tween/tween_engine.h"
#include "tests/framework/tween/event_log.h"
#include "tests/support/allocation_counter.h"

namespace {

TEST(TweenAllocation, WarmTicksAllocateNothing) {
    std::vector<std::shared_ptr<EaseFunction>> eases = {
        std::make_shared<LinearEase>(),         std::make_shared<CubicEaseInOut>(),
        std::make_shared<QuadraticEaseInOut>(), std::make_shared<SineEaseInOut>(),
        std::make_shared<BounceEaseInOut>(),    std::make_shared<ElasticEaseOut>(),
        std::make_shared<ElasticEaseInOut>(),
    };
    std::vector<std::unique_ptr<GDO>> objects;
    TweenEngine engine;
    engine.New("TWEEN_ENGINE");
    const char* properties[] = {"position.x", "alpha", "scale", "tint.b", "unknown"};
    for (int i = 0; i < 70; i++) {
        objects.push_back(std::make_unique<GDO>());
        objects.back()->New();
        auto tween = std::make_unique<Tween>();
        // Every kind of pass end: stop, loop, yoyo, both.
        tween->New(0.0f, 50.0f, 30 + i, eases[i % eases.size()], i % 4 >= 2, i % 2 == 1);
        tween->eventsOn = true;
        tween->Restart();
        std::string name = "t" + std::to_string(i);
        engine.AddTween(std::move(tween), name);
        engine.Bind(name, objects.back().get(), properties[i % 5], 1.0f, 0.0f);
    }
    // A listener of everything, with room reserved so that it does not grow.
    EventLog log;
    log.ids.reserve(100000);
    log.datas.reserve(100000);
    for (int i = 0; i < 10; i++) engine.Update(16);  // warm up

    long long before = AllocationCount();
    ASSERT_GT(before, 0);  // the counter does count
    for (int i = 0; i < 200; i++) engine.Update(16);
    EXPECT_EQ(AllocationCount() - before, 0);
    EXPECT_FALSE(log.ids.empty());
    engine.Free();
    ClearAllListenersForTests();
}

}  // namespace
