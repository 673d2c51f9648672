// N textured 32 x 32 quads from one 512 x 32 strip, drawn through the real GL
// backend under the virtual-screen transform, one frame per iteration; where
// SDL2 is installed, the same frames through SDL2's renderer first.
//   xvfb-run -a -s "-screen 0 1920x1080x24" build-test/bench/frame_bench
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/frame/frame_scene.h"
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
        const std::vector<std::uint32_t> px = frame_scene::StripPixels();
        SurfaceHandle s = CreateSurface(frame_scene::kStripWidth, frame_scene::kStripHeight);
        WriteSurfacePixels(s, px.data(), px.size(), 0, 0, frame_scene::kStripWidth,
                           frame_scene::kStripHeight, 0, frame_scene::kStripWidth);
        return ImageFromSurface(1, kImageCentreHandle, s);
    }();
    return image;
}

void DrawFrame(int n, ImageHandle image) {
    using namespace frame_scene;
    GlBackend& gl = Window();
    gl.BeginFrame();
    ClearScreen(0, 0, 0);
    PushTransform();
    TranslateTransform(0, 0);
    ScaleTransform(kScale, kScale);
    SetImageHandle(image, kQuad / 2, kQuad / 2);
    for (int i = 0; i < n; ++i) {
        const Quad q = QuadAt(i);
        DrawImageRegion(image, q.x, q.y, q.sx, 0, kQuad, kQuad);
    }
    PopTransform();
    gl.Present();
}

void BM_Frame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    ImageHandle image = Strip();
    for (int i = 0; i < frame_scene::kWarmUpFrames; ++i) DrawFrame(n, image);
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

}  // namespace

int main(int argc, char** argv) {
#ifdef QUARN_SDL2_FRAME_BENCH
    // First: each of its runs closes its window before the backend's opens.
    RegisterSdl2FrameBenchmark();
#endif
    benchmark::RegisterBenchmark("BM_Frame", BM_Frame)->Apply(frame_scene::FrameCounts);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
