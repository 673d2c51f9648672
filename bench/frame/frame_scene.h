// The scene both frame benchmarks draw, so that they draw the same quads the
// same way: a 512 x 32 strip of sixteen 32 x 32 frames, and N quads cut from
// it, each centred on its point and scaled by 2 (the virtual-screen transform
// of a 640 x 360 screen in a 1280 x 720 window).
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace frame_scene {

constexpr int kStripWidth = 512, kStripHeight = 32, kQuad = 32, kScale = 2;
constexpr int kWarmUpFrames = 30;

// 0xAARRGGBB pixels of the strip, rows top to bottom.
inline std::vector<std::uint32_t> StripPixels() {
    std::vector<std::uint32_t> px(kStripWidth * kStripHeight);
    for (int y = 0; y < kStripHeight; ++y)
        for (int x = 0; x < kStripWidth; ++x)
            px[y * kStripWidth + x] =
                0xFF000000u | static_cast<std::uint32_t>(x * 0x010203 + y * 0x030201);
    return px;
}

// Quad i: its centre in virtual pixels and the x of its frame in the strip.
struct Quad {
    float x, y;
    int sx;
};
inline Quad QuadAt(int i) {
    return {static_cast<float>((i * 37) % 608 + 16), static_cast<float>((i * 53) % 328 + 16),
            (i % 16) * kQuad};
}

// N = 0, 500, 1500 and 5000, in milliseconds of real time per frame.
inline void FrameCounts(benchmark::internal::Benchmark* b) {
    b->Arg(0)
        ->Arg(500)
        ->Arg(1500)
        ->Arg(5000)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(2.0);
}

}  // namespace frame_scene

// Registers the SDL2 side of the comparison (frame_bench_sdl2.cpp, built when
// SDL2's development files are installed).
void RegisterSdl2FrameBenchmark();
// The same, for one count of quads only.
void RegisterSdl2FrameBenchmark(int quads);
