// A frame of a running match in split view through the real GL backend: the
// maze with its gems, both characters far apart in their half views, the
// effect texts, the top bar, both item stacks; mean time and draw calls per
// frame, and the heap allocations per warmed-up frame (the frame is also
// written to match_frame_bench.png in the build folder). The same frame is
// first drawn through the headless backend to count its quads; where SDL2 is
// installed, SDL2's renderer draws that many textured quads first, for comparison.
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/match_frame_bench
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/frame/frame_scene.h"
#include "framework/display/texture_registry.h"
#include "game/app/game_setup.h"
#include "game/app/quarn.h"
#include "game/match/character.h"
#include "game/match/player_stage_data.h"
#include "game/match/quarn_stage.h"
#include "game/maze/game_maze.h"
#include "game/stage/stage_ids.h"
#include "platform/gl/gl_backend.h"
#include "platform/headless/headless_backend.h"
#include "tests/support/allocation_counter.h"
#include "tools/common/png_encode.h"

namespace {

QUARNStage* Match(QUARN& game) {
    return dynamic_cast<QUARNStage*>(game.GetStage());
}

// Player 1 in the top-left corner cell, player 2 in the bottom-right one: far
// apart, so the view splits; the cameras then come to rest on them.
bool SplitTheView(QUARNStage* m) {
    if (!m) return false;
    GameMaze* maze = m->GetGameMaze();
    Character* c1 = m->StageDataOf(1)->character;
    Character* c2 = m->StageDataOf(2)->character;
    c1->position.Set(maze->TileCentreX(1), maze->TileCentreY(1));
    c2->position.Set(maze->TileCentreX(maze->Columns() - 2), maze->TileCentreY(maze->Rows() - 2));
    for (int i = 0; i < 120; ++i) m->UpdateCameras();
    return m->IsSplitView();
}

// The match, loaded and past its opening, through the headless backend; the
// quads of one split-view frame (every image, rectangle, line and polygon).
int CountMatchQuads() {
    int quads = -1;
    {
        HeadlessBackend backend;
        backend.SetDataFolder(std::string(QUARN_BUILD_DIR) + "/bin/data");
        QUARN game;
        game.New();
        backend.Create();
        game.pendingStageId = kStageMatch;
        for (int i = 0; i < 600 && !(Match(game) && Match(game)->OpeningDone()); ++i) {
            backend.Step(16);
            backend.ClearCalls();
        }
        if (SplitTheView(Match(game))) {
            backend.ClearCalls();
            backend.Frame();
            quads = 0;
            for (const DrawCall& c : backend.Calls()) quads += c.op != DrawOp::Clear;
        }
        if (game.stage) game.stage->Free();
        game.stage.reset();
        ReleaseGameGlobals();
        ClearTextureRegistry();
    }
    return quads;
}

struct WindowedMatch {
    std::unique_ptr<GlBackend> gl;
    std::unique_ptr<QUARN> game;
    bool ready = false;

    WindowedMatch() {
        WindowOptions o;
        o.allowVerticalSync = false;
        o.exitOnClose = false;
        gl = std::make_unique<GlBackend>(o);
        gl->SetDataFolder(std::string(QUARN_BUILD_DIR) + "/bin/data");
        gl->SetStatePath(std::string(QUARN_BUILD_DIR) + "/match_frame_bench_state.txt");
        game = std::make_unique<QUARN>();
        game->New();
        // A busy software renderer may never give the 20 quick ticks in a row
        // that settling waits for; the frame is what is measured here.
        game->waitForSettle = false;
        game->OnCreate();
        game->pendingStageId = kStageMatch;
        // The platform's loop on the real clock, until the match plays.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < end &&
               !(Match(*game) && Match(*game)->OpeningDone())) {
            gl->PollEvents();
            game->OnUpdate();
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
        ready = SplitTheView(Match(*game));
        if (!ready) return;
        // The measured frame, for a look: match_frame_bench.png in the build folder.
        Frame();
        const std::vector<std::uint8_t> rgba = gl->ReadCanvas();
        WritePngFile(std::string(QUARN_BUILD_DIR) + "/match_frame_bench.png", 1280, 720, 4, rgba);
    }
    ~WindowedMatch() {
        if (game && game->stage) game->stage->Free();
        game.reset();
        ReleaseGameGlobals();
        ClearTextureRegistry();
        gl.reset();
    }
    void Frame() {
        gl->BeginFrame();
        game->OnRender();
        gl->Present();
    }
};

void BM_MatchFrameSplitView(benchmark::State& state) {
    static WindowedMatch match;
    if (!match.ready) {
        state.SkipWithError("the match did not reach a split view");
        return;
    }
    for (int i = 0; i < frame_scene::kWarmUpFrames; ++i) match.Frame();
    match.gl->ResetDrawCallCount();
    long long frames = 0;
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = AllocationCount();
        match.Frame();
        allocations += AllocationCount() - before;
        ++frames;
    }
    state.counters["draw_calls_per_frame"] =
        static_cast<double>(match.gl->DrawCallCount()) / static_cast<double>(frames);
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["quads_per_frame"] = static_cast<double>(state.range(0));
}

}  // namespace

int main(int argc, char** argv) {
    const int quads = CountMatchQuads();
    std::printf("a split-view match frame draws %d quads\n", quads);
    if (quads < 0) return 1;
#ifdef QUARN_SDL2_FRAME_BENCH
    RegisterSdl2FrameBenchmark(quads);
#endif
    benchmark::RegisterBenchmark("BM_MatchFrameSplitView", BM_MatchFrameSplitView)
        ->Arg(quads)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(2.0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
