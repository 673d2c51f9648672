// Generating a maze with its tile map (once per match), and the box engine's
// update (every tick).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "framework/app/random.h"
#include "framework/collision/basic_box_engine.h"
#include "framework/display/texture_registry.h"
#include "game/maze/game_maze.h"
#include "platform/headless/headless_backend.h"

namespace {

// Builds a plain grey sheet cut into 32 x 32 tiles. A width of 512 without spacing holds 16 tiles;
// a width of 100 with spacing 1 has room for 3, which take 3 * 32 + 2 = 98 pixels.
std::shared_ptr<TileSet> Tiles(int w, int h, int spacing) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w * h), 0xFF808080u);
    return TileSet::New(Texture::New(pixels, w, h, "tiles", false, 1), 32, 32, spacing, 0,
                        spacing != 0);
}

void BM_GenerateMaze(benchmark::State& state) {
    int seed = 1;
    for (auto _ : state) {
        ExtendedMaze m;
        m.New();
        // Seeds count up from 1, so the iterations work on different mazes while each run of the
        // benchmark starts the same sequence again.
        SetRandomSeed(seed++);
        m.Generate();
        benchmark::DoNotOptimize(m.cells.data());
    }
}
BENCHMARK(BM_GenerateMaze);

void BM_GenerateMazeAndTileMap(benchmark::State& state) {
    HeadlessBackend backend;
    int seed = 1;
    for (auto _ : state) {
        std::vector<std::uint32_t> trap(64 * 48, 0xFFFF0000u);
        TexturePtr t = Texture::New(trap, 64, 48, "blocktrap", false, 1);
        // This texture is made from pixels in memory, so its path is set by hand.
        t->path = "blocktrap.png";
        ExtendedMaze m;
        m.New();
        SetRandomSeed(seed++);
        m.Generate();
        auto maze = GameMaze::New(m, Tiles(512, 32, 0), Tiles(100, 32, 1), "P1_MAZE");
        benchmark::DoNotOptimize(maze->WallLayer()->tiles.data());
        // The tile map is taken out of the maze and freed separately, before the maze itself. Both
        // are part of the timed work.
        maze->TakeTileMap()->Free();
        maze->Free();
    }
    ClearTextureRegistry();
}
BENCHMARK(BM_GenerateMazeAndTileMap)->Unit(benchmark::kMicrosecond);

// Two movers over a maze full of gems: one per open tile, as at a match start.
void BM_BoxEngineUpdate(benchmark::State& state) {
    BasicBoxEngine engine;
    engine.New("BASIC_BOX_ENGINE");
    // The engine is given raw pointers, so each box has its own allocation: growing the vector
    // moves the pointers, not the boxes.
    std::vector<std::unique_ptr<StaticBox>> gems;
    for (int ty = 1; ty < 30; ty += 2)
        for (int tx = 1; tx < 32; ++tx) {
            gems.push_back(std::make_unique<StaticBox>());
            // Tile index to pixel centre: tx = 1 gives 48. The loops make 15 rows of 31 gems, 465
            // in all.
            gems.back()->New(tx * 32.0f + 16, ty * 32.0f + 16, 16, 16);
            engine.AddBox(gems.back().get());
        }
    Vector p1(48, 48), p2(1000, 900);
    CollisionBox b1, b2;
    b1.New(0, 0, 32, 32, &p1);
    b2.New(0, 0, 32, 32, &p2);
    engine.AddMover(&b1);
    engine.AddMover(&b2);
    for (auto _ : state) {
        // An update may move the positions, so both are put back to make every iteration start
        // from the same state.
        p1.Set(48, 48);
        p2.Set(1000, 900);
        engine.Update(16);
        benchmark::DoNotOptimize(p1.x);
    }
    engine.Free();
}
BENCHMARK(BM_BoxEngineUpdate);

}  // namespace

BENCHMARK_MAIN();
