// One update of a running match as the game runs it: the application's tick
// (input devices, then the stage) with two characters, a maze full of items,
// player 1 on the keyboard turning every second, the computer as player 2, the
// box engine, the dust, the item manager and the heads-up display. Reports the
// heap allocations per warmed-up update beside the time.
//   build/bench/match_stage_bench
#include <benchmark/benchmark.h>

#include <string>

#include "framework/display/texture_registry.h"
#include "game/app/game_setup.h"
#include "game/app/quarn.h"
#include "game/data/game_globals.h"
#include "game/match/item_manager.h"
#include "game/match/item_types.h"
#include "game/match/quarn_stage.h"
#include "game/maze/game_maze.h"
#include "game/stage/device_assignment.h"
#include "game/stage/stage_ids.h"
#include "platform/headless/headless_backend.h"
#include "tests/support/allocation_counter.h"

namespace {

// Player 1's direction keys (a letter key's code is its capital letter).
constexpr int kDirectionKeys[] = {'D', 'S', 'A', 'W'};

class RunningMatch {
  public:
    HeadlessBackend backend;
    QUARN game;
    int ticks = 0;
    int held = 0;

    RunningMatch() {
        backend.SetDataFolder(std::string(QUARN_BUILD_DIR) + "/bin/data");
        game.New();
        backend.Create();
        game.pendingStageId = kStageMatch;
        for (int i = 0; i < 400 && !(Match() && Match()->OpeningDone()); ++i) {
            if (Match() && !player1Data->inputMapping) AssignDevice(1, kKeyboardDeviceName);
            backend.Step(16);
            backend.ClearCalls();
        }
        backend.PressKey(kDirectionKeys[held]);
    }
    ~RunningMatch() {
        if (game.stage) game.stage->Free();
        game.stage.reset();
        ReleaseGameGlobals();
        ClearTextureRegistry();
    }
    QUARNStage* Match() const { return dynamic_cast<QUARNStage*>(game.GetStage()); }

    // One tick of the application; player 1 turns every second.
    void Update() {
        if (++ticks % 60 == 0) {
            backend.ReleaseKey(kDirectionKeys[held]);
            held = (held + 1) % 4;
            backend.PressKey(kDirectionKeys[held]);
        }
        backend.AdvanceTime(16);
        backend.Tick();
    }
    // The clock back to full and a gem on every open tile without an item, as
    // at a match start, so the match never ends and never runs out of things.
    void Refresh() {
        QUARNStage* m = Match();
        m->SetTimeLeft(MatchClock::kMatchLength);
        const TileMap* walls = m->GetGameMaze()->WallLayer();
        for (int y = 1; y < walls->rows - 1; ++y)
            for (int x = 1; x < walls->columns - 1; ++x)
                m->itemManager->SpawnItem(kItemGem, m->GetGameMaze(), x, y);
    }
};

void BM_MatchStageUpdate(benchmark::State& state) {
    RunningMatch match;
    if (!match.Match() || !match.Match()->OpeningDone()) {
        state.SkipWithError("the match did not start (is the data folder built?)");
        return;
    }
    // Warm-up: items spawned, taken and expired, dust fired, the computer's
    // grid rebuilt, with the refills of the measured run, so every pool is full.
    for (int i = 1; i <= 30000; ++i) {
        match.Update();
        if (i % 2048 == 0) match.Refresh();
    }
    long long allocations = 0;
    long long updates = 0;
    for (auto _ : state) {
        const long long before = AllocationCount();
        match.Update();
        allocations += AllocationCount() - before;
        if (++updates % 2048 == 0) {
            state.PauseTiming();
            match.Refresh();
            state.ResumeTiming();
        }
    }
    state.counters["allocs_per_update"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(updates));
    state.counters["split_view"] = match.Match()->IsSplitView() ? 1 : 0;
}
BENCHMARK(BM_MatchStageUpdate)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
