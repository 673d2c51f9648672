// One tick of a match: two characters wandering through a maze full of items,
// the box engine resolving their boxes, the item manager collecting, spawning
// and expiring, the maze rules answering turns and pushing back. Reports the
// heap allocations per warmed-up tick beside the time.
#include <benchmark/benchmark.h>

#include "tests/support/allocation_counter.h"
#include "tests/support/match_fixture.h"

namespace {

// Gems back on every open tile that lost its item, as at a match start.
void Refill(MatchFixture& match) {
    TileMap* walls = match.map->WallLayer();
    for (int y = 1; y < walls->rows - 1; ++y)
        for (int x = 1; x < walls->columns - 1; ++x)
            match.itemManager->SpawnItem(kItemGem, match.maze.get(), x, y);
}

void BM_MatchTick(benchmark::State& state) {
    MatchFixture match;
    auto tick = [&match] {
        match.Wander(0);
        match.Wander(1);
        match.Tick();
    };
    // Warm-up: boxes spawned, taken and expired, with the floor refilled as
    // in the measured run, so every pool has grown to its size.
    for (int i = 1; i <= 8192; ++i) {
        tick();
        if (i % 1024 == 0) Refill(match);
    }
    long long allocations = 0;
    long long ticks = 0;
    std::size_t items = 0;
    for (auto _ : state) {
        const long long before = AllocationCount();
        tick();
        allocations += AllocationCount() - before;
        ++ticks;
        items += match.itemManager->items.size();
        if (ticks % 1024 == 0) {
            state.PauseTiming();
            Refill(match);
            state.ResumeTiming();
        }
    }
    state.counters["allocs_per_tick"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(ticks));
    state.counters["items"] =
        benchmark::Counter(static_cast<double>(items) / static_cast<double>(ticks));
}
BENCHMARK(BM_MatchTick)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
