// One update tick of a tween engine with 1000 running tweens, each driving a
// display object's property, and of 1000 bare tweens.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/display/gdo.h"
#include "framework/tween/eases.h"
#include "framework/tween/elastic_eases.h"
#include "framework/tween/tween_engine.h"

namespace {

constexpr int kTweens = 1000;

// Tweens share three ease objects, chosen by i % 3, so 7 gets the cubic one. They are created on
// first use, which is during set-up and not in the timed loop.
std::shared_ptr<EaseFunction> EaseFor(int i) {
    static auto sine = std::make_shared<SineEaseInOut>();
    static auto cubic = std::make_shared<CubicEaseInOut>();
    static auto elastic = std::make_shared<ElasticEaseOut>();
    switch (i % 3) {
        case 0:
            return sine;
        case 1:
            return cubic;
        default:
            return elastic;
    }
}

void BM_EngineTick(benchmark::State& state) {
    // Declared before the engine and therefore destroyed after it. Each object has its own
    // allocation, so the pointers given to Bind stay valid while the vector grows.
    std::vector<std::unique_ptr<GDO>> objects;
    TweenEngine engine;
    engine.New("TWEEN_ENGINE");
    static const char* kProperties[] = {"position.x", "alpha", "scale", "tint.g"};
    for (int i = 0; i < kTweens; i++) {
        objects.push_back(std::make_unique<GDO>());
        objects.back()->New();
        auto tween = std::make_unique<Tween>();
        // Looping yoyos of different lengths: they run for ever and turn at
        // different ticks.
        tween->New(0.0f, 100.0f, 200 + i, EaseFor(i), true, true);
        tween->Restart();
        // AddTween takes the tween over, so Bind afterwards refers to it by this name; the number
        // keeps the names distinct.
        std::string name = "tween" + std::to_string(i);
        engine.AddTween(std::move(tween), name);
        engine.Bind(name, objects.back().get(), kProperties[i % 4], 1.0f, 0.0f);
    }
    for (auto _ : state) {
        engine.Update(16);
        benchmark::DoNotOptimize(objects[0]->position.x);
    }
    // Counts single tweens, so the reported rate is tweens per second, not ticks per second.
    state.SetItemsProcessed(state.iterations() * kTweens);
    engine.Free();
}
BENCHMARK(BM_EngineTick);

// Uses the same lengths and eases as the engine benchmark, so the gap between the two is the cost
// of the engine and its bindings.
void BM_BareTweenTick(benchmark::State& state) {
    // Sized once and stored contiguously, with no pointer to follow per tween.
    std::vector<Tween> tweens(kTweens);
    for (int i = 0; i < kTweens; i++) {
        tweens[i].New(0.0f, 100.0f, 200 + i, EaseFor(i), true, true);
        tweens[i].Restart();
    }
    for (auto _ : state) {
        for (Tween& tween : tweens) tween.Update(16);
        benchmark::DoNotOptimize(tweens[0].value);
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_BareTweenTick);

}  // namespace

BENCHMARK_MAIN();
