// The computer player at the start of a match (a gem on every open tile,
// treasure in the corners): a full rebuild of its path grid, and one update
// of the controller without a rebuild.
#include <benchmark/benchmark.h>

#include <memory>

#include "game/match/ai_logic.h"
#include "game/match/item_types.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/match_fixture.h"

namespace {

struct ComputerMatch {
    MatchFixture match;
    AILogic* ai = nullptr;

    explicit ComputerMatch(int seed) : match(MatchFixture::Options{.seed = seed}) {
        auto logic = std::make_unique<AILogic>();
        logic->New(&match.Player(1));
        ai = match.stage->AddCog(std::move(logic));
        match.Player(1).controller = ai;
        match.Tick();  // the first tick builds
    }
};

void BM_PathGridRebuild(benchmark::State& state) {
    ComputerMatch game(static_cast<int>(state.range(0)));
    const long long before = AllocationCount();
    for (auto _ : state) {
        game.ai->BuildPathGrid(true, false);
        benchmark::DoNotOptimize(game.ai->Grid().NodeAt(1, 1));
    }
    state.counters["allocations"] = static_cast<double>(AllocationCount() - before);
}
BENCHMARK(BM_PathGridRebuild)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

// With digging power only the outer ring stops the floods.
void BM_PathGridRebuildDigging(benchmark::State& state) {
    ComputerMatch game(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        game.ai->BuildPathGrid(false, false);
        benchmark::DoNotOptimize(game.ai->Grid().NodeAt(1, 1));
    }
}
BENCHMARK(BM_PathGridRebuildDigging)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

// Walking and the item timers; the character stands still, so the grid stays.
// It holds an ULTRA HAND against an empty stack, which every item decision
// scores and keeps.
void BM_AIUpdateWithoutRebuild(benchmark::State& state) {
    ComputerMatch game(static_cast<int>(state.range(0)));
    game.match.Stack(1).AddItem(kItemUltraHand);
    const long long before = AllocationCount();
    for (auto _ : state) {
        game.ai->Update(16);
        if (game.ai->replan) state.SkipWithError("the update asked for a rebuild");
    }
    state.counters["allocations"] = static_cast<double>(AllocationCount() - before);
}
BENCHMARK(BM_AIUpdateWithoutRebuild)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
