// Loading a packed 1024 x 1024 PNG against decoding the plain PNG alone, and
// the allocations of sprites and particles at play (counted per frame).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>

#include <unistd.h>

#include "framework/app/events.h"
#include "framework/display/packed_image.h"
#include "framework/display/sprite.h"
#include "framework/display/static_image.h"
#include "framework/display/texture_registry.h"
#include "framework/particle/particle_engine.h"
#include "platform/headless/headless_backend.h"
#include "tests/support/allocation_counter.h"
#include "tools/common/png_encode.h"

namespace {

namespace fs = std::filesystem;

// A picture with gradients and some grain, so it compresses like real art.
std::vector<std::uint8_t> TestPng(int side) {
    // Four bytes per pixel, in the order red, green, blue, alpha. The cast comes first so that the
    // whole product is computed in size_t rather than int.
    std::vector<std::uint8_t> px(static_cast<std::size_t>(side) * side * 4);
    std::uint32_t s = 12345;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // A linear congruential step that wraps modulo 2^32. The start value is fixed, so
            // every run of the benchmark decodes the same picture.
            s = s * 1103515245u + 12345u;
            std::uint8_t* p = &px[(static_cast<std::size_t>(y) * side + x) * 4];
            p[0] = static_cast<std::uint8_t>(x / 4);
            p[1] = static_cast<std::uint8_t>(y / 4);
            // The cast keeps the low eight bits, so the pattern repeats instead of saturating: x =
            // 300, y = 5 and a grain of 2 give 297 + 2 = 299, stored as 43. The grain comes from
            // bits 28 and 29 of the generator and is 0 to 3.
            p[2] = static_cast<std::uint8_t>((x ^ y) + ((s >> 28) & 3));
            // Alpha goes by squares of 32 pixels: a square is transparent when its column plus its
            // row is a multiple of 5. At x = 64, y = 96 that is 2 + 3 = 5, hence 0.
            p[3] = ((x / 32 + y / 32) % 5) ? 255 : 0;
        }
    }
    return EncodePng(side, side, 4, px);
}

struct Fixture {
    Fixture() {
        // The process id keeps two runs at the same time out of each other's folder.
        dir = fs::temp_directory_path() / ("quarn_images_bench_" + std::to_string(getpid()));
        fs::create_directories(dir);
        png = TestPng(1024);
        const auto packed = PackImageBytes(png.data(), png.size());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a benchmark can open it.
        std::ofstream(dir / "big.imx", std::ios::binary)
            .write(reinterpret_cast<const char*>(packed.data()),
                   static_cast<std::streamsize>(packed.size()));
        backend.SetDataFolder(dir.string());
        usePackedImages = true;
    }
    ~Fixture() { fs::remove_all(dir); }
    fs::path dir;
    std::vector<std::uint8_t> png;
    HeadlessBackend backend;
};

// Built on the first call and kept until the process exits, when its destructor deletes the
// folder. The benchmarks call this before their timed loops, so making and packing the picture is
// not measured.
Fixture& Shared() {
    static Fixture f;
    return f;
}

void BM_DecodePlainPngOnly(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) {
        DecodedPixels p = DecodeImageBytes(f.png.data(), f.png.size());
        benchmark::DoNotOptimize(p.bytes.data());
    }
    state.counters["png_bytes"] = static_cast<double>(f.png.size());
}
BENCHMARK(BM_DecodePlainPngOnly)->Unit(benchmark::kMillisecond);

void BM_DecodePackedFile(benchmark::State& state) {
    Shared();
    for (auto _ : state) {
        DecodedPixels p = DecodePackedImageData("big.imx");
        if (p.empty()) state.SkipWithError("packed file did not decode");
        benchmark::DoNotOptimize(p.bytes.data());
    }
}
BENCHMARK(BM_DecodePackedFile)->Unit(benchmark::kMillisecond);

void BM_LoadPackedImageStrip(benchmark::State& state) {
    Shared();
    for (auto _ : state) {
        // Loading and releasing are timed together; releasing in the same iteration keeps handles
        // from piling up over the run.
        ImageHandle image = LoadPackedImageStrip("big.imx", 1, kImageCentreHandle);
        if (!image) state.SkipWithError("no image");
        ReleaseImage(image);
    }
}
BENCHMARK(BM_LoadPackedImageStrip)->Unit(benchmark::kMillisecond);

// 100 animated sprites and a 50-particle emitter firing continuously: updates
// and draws of one frame; "allocs" is the allocations per frame once warm.
void BM_SpritesAndParticlesFrame(benchmark::State& state) {
    Fixture& f = Shared();
    // One row of eight opaque white 32 x 32 cells, 256 x 32 pixels in all; "walk" below uses cells
    // 0 to 7.
    const std::vector<std::uint32_t> px(32 * 8 * 32, 0xFFFFFFFFu);
    TexturePtr sheet = Texture::New(px, 32 * 8, 32, "sheet", false, 1);
    auto root = std::make_unique<GDO>();
    root->New();
    for (int i = 0; i < 100; ++i) {
        auto sprite = Sprite::New(TileSet::New(sheet, 32, 32), 12);
        sprite->AddSequence("walk", 0, 7, true);
        sprite->AddSequence("dig", 0, 3, false);
        sprite->PlaySequence(i % 2 ? "walk" : "dig");
        sprite->position.Set(static_cast<float>(i * 7 % 600), static_cast<float>(i * 13 % 300));
        root->AddChild(std::move(sprite));
    }
    auto layer = std::make_unique<GDO>();
    layer->New();
    auto engine = ParticleEngine::New("P");
    // The emitter gets the layer as a raw pointer, so the layer has to stay alive while the engine
    // runs.
    ParticleEmitter* e = engine->AddEmitter("fire", ParticleEmitter::New(50, layer.get()));
    e->AddTween("scale", 1.25f, 0.25f, 1.0f);
    e->AddTween("tint.r", 255, 64, 1.0f);
    e->acceleration.Set(0, -50);
    for (int i = 0; i < 50; ++i) e->SetParticleObject(i, StaticImage::New(sheet));
    auto frame = [&](int n) {
        // The arguments vary with n but stay in range: 400 to 700 in steps of 50, and -5 to 5. As
        // 7 and 11 share no factor, the pairs repeat only after 77 frames.
        e->Fire(400 + (n % 7) * 50, static_cast<float>(n % 11 - 5), -30);
        engine->Update(16);
        root->Update(16);
        root->Render();
        layer->Render();
        // Without this the backend's calls would gather from frame to frame, and their storage
        // would show up in the allocation count.
        f.backend.ClearCalls();
    };
    for (int i = 0; i < 200; ++i) frame(i);  // warm up pools and buffers
    int n = 0;
    // Read after the set-up and the warm-up, so only the frames of the timed loop are counted.
    const long long before = AllocationCount();
    for (auto _ : state) frame(n++);
    // An average, so 5 allocations over 1000 frames show as 0.005; a value between 0 and 1 means
    // that some frames still allocate.
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
    engine->Free();
    root->Free();
}
BENCHMARK(BM_SpritesAndParticlesFrame);

}  // namespace

BENCHMARK_MAIN();
