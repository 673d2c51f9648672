// Drawing a display tree and walking the event list, with an allocation count
// per iteration (expected 0 once warmed up).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "framework/app/events.h"
#include "framework/display/empty_gdo_container.h"
#include "framework/display/rectangle_gdo.h"
#include "platform/headless/headless_backend.h"
#include "tests/support/allocation_counter.h"

namespace {

// 1 + 10 + 100 + 900 = 1011 nodes; leaves are rectangles when `drawLeaves`.
std::unique_ptr<EmptyGDOContainer> BuildTree(bool drawLeaves) {
    auto root = std::make_unique<EmptyGDOContainer>();
    root->New();
    for (int a = 0; a < 10; ++a) {
        GDO* ga = root->AddChild(std::make_unique<GDO>())->New();
        ga->position.Set(60.0f + a * 110, 40);
        for (int b = 0; b < 10; ++b) {
            GDO* gb = ga->AddChild(std::make_unique<GDO>())->New();
            gb->position.Set(0, 60.0f * b);
            for (int c = 0; c < 9; ++c) {
                // Both branches give a GDO pointer, so the placement below is the same for either
                // kind of leaf and the two trees differ only in leaf type.
                GDO* leaf = drawLeaves
                                ? gb->AddChild(std::make_unique<RectangleGDO>())->New(8, 8, false)
                                : gb->AddChild(std::make_unique<GDO>())->New();
                leaf->position.Set(10.0f * c, 0);
                leaf->rotation = 5.0f * c;
            }
        }
    }
    return root;
}

void BM_RenderTreeOfGroups(benchmark::State& state) {
    HeadlessBackend backend;
    auto root = BuildTree(false);
    // Anything allocated only by the first render falls before the count is read, so it does not
    // show up in the per-iteration figure.
    root->Render();  // warm-up
    const long long before = AllocationCount();
    for (auto _ : state) root->Render();
    state.counters["allocs/iter"] = benchmark::Counter(
        static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * 1011);
}
BENCHMARK(BM_RenderTreeOfGroups);

// 900 rectangles recorded by the headless backend (its record allocates per call).
void BM_RenderTreeOfRectangles(benchmark::State& state) {
    HeadlessBackend backend;
    auto root = BuildTree(true);
    for (auto _ : state) {
        // Emptying the record each time keeps it at one frame's calls instead of growing with the
        // iteration count; the clearing is part of the timed work.
        backend.ClearCalls();
        root->Render();
    }
    state.SetItemsProcessed(state.iterations() * 1011);
}
BENCHMARK(BM_RenderTreeOfRectangles);

class Sink : public EventListener {
  public:
    long hits = 0;
    void OnEvent(Object*, int, Object*) override { ++hits; }
};

void BM_FireEvent(benchmark::State& state) {
    ClearAllListenersForTests();
    const int entries = static_cast<int>(state.range(0));
    // Both vectors get their full size here and are not resized later, since the listener list is
    // given the addresses of their elements.
    std::vector<Object> sources(10);
    std::vector<Sink> sinks(entries);
    // Sources repeat every 10 entries and event ids every 4, so source 3 with event 1 recurs every
    // 20: i = 13, 33, 53 and so on. That makes 10 of 200 entries, or 100 of 2000.
    for (int i = 0; i < entries; ++i) AddListener(&sinks[i], &sources[i % 10], i % 4);
    const long long before = AllocationCount();
    for (auto _ : state) FireEvent(&sources[3], 1, nullptr);
    state.counters["allocs/iter"] = benchmark::Counter(
        static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations()));
    // The sinks and sources die with this function, so their entries must leave the shared list
    // first.
    ClearAllListenersForTests();
    // Items are the registered entries, not the matching ones, so the rate reads as list entries
    // per second.
    state.SetItemsProcessed(state.iterations() * entries);
}
BENCHMARK(BM_FireEvent)->Arg(200)->Arg(2000);

}  // namespace

BENCHMARK_MAIN();
