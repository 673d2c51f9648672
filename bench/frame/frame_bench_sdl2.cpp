// The same frames through SDL2's own 2D renderer, for comparison: one texture,
// a clear and N copies of 32 x 32 regions scaled by 2, then a present without
// vertical sync. One SDL window serves every run; these runs come before the
// game backend's, which makes its own GL context current when it opens.
#include <SDL2/SDL.h>

#include <cstdio>

#include "bench/frame/frame_scene.h"

namespace {

using namespace frame_scene;

struct Sdl2Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* strip = nullptr;

    bool Open() {
        // On X11, as the game's window (unless SDL_VIDEODRIVER says otherwise).
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_DEFAULT);
        SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");  // nearest, as the game's textures
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
        window = SDL_CreateWindow("QUARN SDL2 frames", SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, 1280, 720, SDL_WINDOW_SHOWN);
        if (!window) return false;
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        if (!renderer) return false;
        strip = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                  kStripWidth, kStripHeight);
        if (!strip) return false;
        const std::vector<std::uint32_t> px = StripPixels();
        SDL_UpdateTexture(strip, nullptr, px.data(), kStripWidth * 4);
        SDL_SetTextureBlendMode(strip, SDL_BLENDMODE_BLEND);
        return true;
    }
    ~Sdl2Window() {
        if (strip) SDL_DestroyTexture(strip);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }

    void Frame(int n) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (int i = 0; i < n; ++i) {
            const Quad q = QuadAt(i);
            const SDL_Rect src{q.sx, 0, kQuad, kQuad};
            const SDL_FRect dst{(q.x - kQuad / 2) * kScale, (q.y - kQuad / 2) * kScale,
                                static_cast<float>(kQuad * kScale),
                                static_cast<float>(kQuad * kScale)};
            SDL_RenderCopyF(renderer, strip, &src, &dst);
        }
        SDL_RenderPresent(renderer);
    }
};

// Opened once: SDL's video does not come back reliably after SDL_Quit.
Sdl2Window* OpenSdl2() {
    static Sdl2Window sdl;
    static const bool open = sdl.Open();
    return open ? &sdl : nullptr;
}

void BM_FrameSdl2(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Sdl2Window* window = OpenSdl2();
    if (!window) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    Sdl2Window& sdl = *window;
    for (int i = 0; i < kWarmUpFrames; ++i) sdl.Frame(n);
    for (auto _ : state) sdl.Frame(n);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(sdl.renderer, &info) == 0) state.SetLabel(info.name);
}

}  // namespace

void RegisterSdl2FrameBenchmark() {
    benchmark::RegisterBenchmark("BM_FrameSdl2", BM_FrameSdl2)->Apply(FrameCounts);
}

void RegisterSdl2FrameBenchmark(int quads) {
    benchmark::RegisterBenchmark("BM_FrameSdl2", BM_FrameSdl2)
        ->Arg(quads)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(2.0);
}
