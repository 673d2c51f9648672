// N textured 32 x 32 quads from one 512 x 32 strip, drawn through the real GL
// backend under the virtual-screen transform, one frame per iteration.
//   xvfb-run -a -s "-screen 0 1920x1080x24" build-test/bench/frame_bench
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/gl/gl_backend.h"

namespace {

GlBackend& Window() {
    static std::unique_ptr<GlBackend> backend = [] {
        WindowOptions o;
        o.allowVerticalSync = false;
        o.exitOnClose = false;
        return std::make_unique<GlBackend>(o);
    }();
    return *backend;
}

ImageHandle Strip() {
    static ImageHandle image = [] {
        Window();  // the surface needs the window's GL context
        std::vector<std::uint32_t> px(512 * 32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 512; ++x)
                px[y * 512 + x] =
                    0xFF000000u | static_cast<std::uint32_t>(x * 0x010203 + y * 0x030201);
        SurfaceHandle s = CreateSurface(512, 32);
        WriteSurfacePixels(s, px.data(), px.size(), 0, 0, 512, 32, 0, 512);
        return ImageFromSurface(1, kImageCentreHandle, s);
    }();
    return image;
}

void DrawFrame(int n, ImageHandle image) {
    GlBackend& gl = Window();
    gl.BeginFrame();
    ClearScreen(0, 0, 0);
    PushTransform();
    TranslateTransform(0, 0);
    ScaleTransform(2, 2);
    SetImageHandle(image, 16, 16);
    for (int i = 0; i < n; ++i) {
        const float x = static_cast<float>((i * 37) % 608 + 16);
        const float y = static_cast<float>((i * 53) % 328 + 16);
        DrawImageRegion(image, x, y, (i % 16) * 32, 0, 32, 32);
    }
    PopTransform();
    gl.Present();
}

void BM_Frame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    ImageHandle image = Strip();
    for (int i = 0; i < 30; ++i) DrawFrame(n, image);  // warm-up
    GlBackend& gl = Window();
    gl.ResetDrawCallCount();
    long frames = 0;
    for (auto _ : state) {
        DrawFrame(n, image);
        ++frames;
    }
    state.counters["draw_calls_per_frame"] =
        static_cast<double>(gl.DrawCallCount()) / static_cast<double>(frames);
}

BENCHMARK(BM_Frame)
    ->Arg(0)
    ->Arg(500)
    ->Arg(1500)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
