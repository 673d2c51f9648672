// The windowed backend under Xvfb: what reaches the canvas, pixel by pixel,
// and how many draw calls it takes.
#include "platform/gl/gl_backend.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <array>
#include <chrono>

namespace {

using Pixel = std::array<int, 3>;

// Each test gets a fresh backend with a hidden window, draws through the free functions and
// samples the result with At. The first At reads the whole canvas once and keeps it, so anything
// drawn after a sample is seen only after Reread.
class GlBackendTest : public ::testing::Test {
  protected:
    void SetUp() override {
        WindowOptions o;
        o.visible = false;
        o.allowVerticalSync = false;
        o.exitOnClose = false;
        backend = std::make_unique<GlBackend>(o);
        // ClearScreen takes no backend argument and acts on the one just built, so the order of
        // these two lines matters.
        ClearScreen(0, 0, 0);
    }
    Pixel At(int x, int y) {
        if (canvas.empty()) canvas = backend->ReadCanvas();
        // Four bytes per pixel, row 0 at the top: on a screen 1280 wide, (15, 15) starts at byte
        // (15 * 1280 + 15) * 4 = 76860. The fourth byte is left out of the result. Nothing is
        // range-checked, so x and y must lie on the screen.
        const std::size_t i = (static_cast<std::size_t>(y) * ScreenWidth() + x) * 4;
        return {canvas[i], canvas[i + 1], canvas[i + 2]};
    }
    // An empty vector is the mark for "not read yet", which makes the next At fetch the canvas
    // again.
    void Reread() { canvas.clear(); }
    std::unique_ptr<GlBackend> backend;
    std::vector<std::uint8_t> canvas;
};

void ExpectNear(Pixel got, Pixel want, const char* where) {
    // Half of 255 is 127.5, so a blended channel may round either way; two steps of tolerance
    // cover that.
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(got[c], want[c], 2) << where << " channel " << c;
}

TEST_F(GlBackendTest, RectanglesBlendPremultipliedAndClearIgnoresTheClip) {
    EXPECT_EQ(ScreenWidth(), 1280);
    EXPECT_EQ(ScreenHeight(), 720);
    SetDrawColour(255, 0, 0);
    FillRectangle(10, 10, 20, 20);
    SetDrawColour(255, 255, 255);
    SetDrawAlpha(0.5f);
    // Columns 20 to 29 lie on the red square, 30 to 39 on black. Over red, the red channel gives
    // 127.5 + 127.5 = 255 and the others 127.5 + 0, about 128.
    FillRectangle(20, 10, 20, 20);
    ExpectNear(At(15, 15), {255, 0, 0}, "red");
    ExpectNear(At(25, 15), {255, 128, 128}, "half white over red");
    ExpectNear(At(35, 15), {128, 128, 128}, "half white over black");
    ExpectNear(At(45, 15), {0, 0, 0}, "outside");
    SetClipRect(0, 0, 5, 5);
    ClearScreen(0, 0, 255);
    Reread();
    ExpectNear(At(600, 600), {0, 0, 255}, "cleared beyond the clip");
}

TEST_F(GlBackendTest, ClipCutsDrawingInWindowPixels) {
    SetClipRect(100, 50, 40, 30);
    ScaleTransform(2, 2);  // the matrix does not move the clip
    SetDrawColour(0, 255, 0);
    // At scale 2 this covers the whole 1280 x 720 screen, so a black pixel can only come from the
    // clip. The clip holds columns 100 to 139 and rows 50 to 79; its far edges are exclusive.
    FillRectangle(0, 0, 640, 360);
    ExpectNear(At(100, 50), {0, 255, 0}, "clip corner");
    ExpectNear(At(139, 79), {0, 255, 0}, "last pixel inside");
    ExpectNear(At(140, 60), {0, 0, 0}, "right of the clip");
    ExpectNear(At(120, 80), {0, 0, 0}, "below the clip");
    ExpectNear(At(99, 60), {0, 0, 0}, "left of the clip");
}

TEST_F(GlBackendTest, PolygonAndLineFollowTheMatrix) {
    SetDrawColour(255, 255, 0);
    const float tri[] = {100, 100, 200, 100, 100, 200};
    // The long side runs along x + y = 300: (110, 110) sums to 220 and lies inside, (190, 190)
    // sums to 380 and lies outside.
    FillPolygon(tri, 3);
    ExpectNear(At(110, 110), {255, 255, 0}, "inside the triangle");
    ExpectNear(At(190, 190), {0, 0, 0}, "beyond its diagonal");

    // One local unit wide: two window pixels at scale 2.
    TranslateTransform(0, 300);
    ScaleTransform(2, 2);
    SetDrawColour(0, 255, 255);
    // The scale applies before the move, so y is 50 * 2 + 300 = 400 and x runs from 100 to 200.
    // Half a unit to each side of y = 400 is one window pixel, which fills rows 399 and 400.
    DrawLineSegment(50, 50, 100, 50);
    Reread();
    ExpectNear(At(150, 399), {0, 255, 255}, "line upper row");
    ExpectNear(At(150, 400), {0, 255, 255}, "line lower row");
    ExpectNear(At(150, 397), {0, 0, 0}, "above the line");
    ExpectNear(At(150, 402), {0, 0, 0}, "below the line");
    ExpectNear(At(99, 399), {0, 0, 0}, "before its start");
}

TEST_F(GlBackendTest, ImageRegionsAreNearestFilteredPremultipliedAndTinted) {
    SurfaceHandle s = CreateSurface(4, 2);
    ImageHandle img = ImageFromSurface(1, 0, s);
    // Pixels are 0xAARRGGBB. The fourth one is white with alpha 0x80 = 128, so over black it shows
    // as 128 in each channel.
    const std::uint32_t px[] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0x80FFFFFFu,
                                0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
    WriteSurfacePixels(s, px, 8, 0, 0, 4, 2, 0, 4);
    ScaleTransform(10, 10);
    // The scale of 10 makes each texel a 10 x 10 block: the row covers x from 100 to 139 and y
    // from 100 to 109.
    DrawImageRegion(img, 10, 10, 0, 0, 4, 1);  // the top row only
    ExpectNear(At(100, 100), {255, 0, 0}, "first texel");
    ExpectNear(At(119, 109), {0, 255, 0}, "second texel, its last pixel: no blending");
    ExpectNear(At(120, 100), {0, 0, 255}, "third texel");
    ExpectNear(At(135, 105), {128, 128, 128}, "half-transparent white");
    ExpectNear(At(139, 109), {128, 128, 128}, "the last texel up to its edge");
    ExpectNear(At(140, 105), {0, 0, 0}, "nothing beyond the surface's last column");
    ExpectNear(At(105, 111), {0, 0, 0}, "the second row is not drawn");

    // A centred handle and a tint; the region is cut to the surface.
    SetImageHandle(img, 2, 1);
    SetDrawColour(255, 0, 0);
    // The handle point (2, 1) lands on (30, 30), so drawing starts at (28, 29), window pixel (280,
    // 290). Five rows are asked for from row 1 but the surface has only that one, so rows 290 to
    // 299 are filled and 305 stays black.
    DrawImageRegion(img, 30, 30, 0, 1, 4, 5);
    Reread();
    ExpectNear(At(285, 295), {255, 0, 0}, "white row tinted red");
    ExpectNear(At(285, 305), {0, 0, 0}, "nothing below the surface");

    SetDrawColour(255, 255, 255);
    SetImageHandle(img, 0, 0);
    // With the handle at (0, 0) the turn is about (50, 50). The 2-unit width then points down and
    // the 1-unit height points left: x from 49 to 50 and y from 50 to 52, or window columns 490 to
    // 499 and rows 500 to 519.
    DrawImageRegionTransformed(img, 50, 50, 0, 0, 1, 1, 90, 2, 1);  // 2 x 1, turned a quarter
    Reread();
    ExpectNear(At(495, 505), {255, 0, 0}, "turned texel");
    ExpectNear(At(505, 505), {0, 0, 0}, "nothing right of the turn");
    ReleaseImage(img);
}

TEST_F(GlBackendTest, OneDrawCallPerTextureChange) {
    SurfaceHandle s = CreateSurface(64, 32);
    ImageHandle a = ImageFromSurface(1, 0, s);
    ImageHandle b = ImageFromSurface(1, 0, CreateSurface(32, 32));
    // Sends whatever is still queued before the counter is reset, so the count covers only the
    // draws below.
    backend->Flush();
    backend->ResetDrawCallCount();
    for (int i = 0; i < 100; ++i) DrawImageRegion(a, static_cast<float>(i * 8), 0, 32, 0, 32, 32);
    backend->Flush();
    EXPECT_EQ(backend->DrawCallCount(), 1);

    backend->ResetDrawCallCount();
    for (int i = 0; i < 100; ++i) {
        FillRectangle(0, 0, 4, 4);  // solids join the texture's batch
        DrawImageFrame(a, 0, 0, 0);
    }
    backend->Flush();
    EXPECT_EQ(backend->DrawCallCount(), 1);

    backend->ResetDrawCallCount();
    // Each image follows the other one, so no two neighbours share a texture: 10 * 2 = 20 draw
    // calls.
    for (int i = 0; i < 10; ++i) {
        DrawImageFrame(a, 0, 0, 0);
        DrawImageFrame(b, 0, 0, 0);
    }
    backend->Flush();
    EXPECT_EQ(backend->DrawCallCount(), 20);
    ReleaseImage(a);
    ReleaseImage(b);
}

TEST_F(GlBackendTest, EachFrameStartsBlackUnlessTheGameClearsIt) {
    SetDrawColour(200, 100, 50);
    FillRectangle(0, 0, 10, 10);
    ExpectNear(At(5, 5), {200, 100, 50}, "drawn");
    backend->Present();
    backend->BeginFrame();  // a frame that draws nothing shows black
    Reread();
    ExpectNear(At(5, 5), {0, 0, 0}, "nothing drawn");
    backend->Present();
    backend->BeginFrame();
    // The colour set at the top is still in force: a new frame blackens the canvas but leaves the
    // drawing colour alone.
    FillRectangle(0, 0, 10, 10);
    Reread();
    ExpectNear(At(5, 5), {200, 100, 50}, "drawn again");
    ExpectNear(At(600, 300), {0, 0, 0}, "black around it");
    backend->Present();
    backend->BeginFrame();
    ClearScreen(0, 0, 255);
    FillRectangle(0, 0, 10, 10);
    Reread();
    ExpectNear(At(600, 300), {0, 0, 255}, "the game's own clear");
}

// `burst` counts the ticks since the last render and OnRender sets it back to zero, so `maxBurst`
// ends as the longest run of ticks between two renders. `backend` must be set before Run, as
// OnRender uses it to stop the loop.
struct LoopApp : Application {
    GlBackend* backend = nullptr;
    int creates = 0, updates = 0, renders = 0;
    int maxBurst = 0, burst = 0;
    int start = 0;
    void OnCreate() override {
        ++creates;
        SetUpdateFrequency(60);
        start = ElapsedMilliseconds();
    }
    void OnUpdate() override {
        ++updates;
        maxBurst = std::max(maxBurst, ++burst);
    }
    void OnRender() override {
        ++renders;
        burst = 0;
        ClearScreen(0, 0, 0);
        FillRectangle(0, 0, 8, 8);
        // Half a second, and enough frames even on a loaded machine whose first
        // frames are slow.
        if (ElapsedMilliseconds() - start >= 500 && renders >= 10) backend->RequestStop();
    }
};

TEST_F(GlBackendTest, FixedStepLoopRunsAboutSixtyTicksASecond) {
    LoopApp app;
    app.backend = backend.get();
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(backend->Run(app), 0);
    // The time is taken around the whole of Run, start-up included, so the limit on ticks drawn
    // from it can only be generous.
    const double secs =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    EXPECT_EQ(app.creates, 1);
    EXPECT_LE(app.maxBurst, 4);
    // Never more ticks than the clock allows; fewer only when frames are slow
    // enough for the backlog to be dropped.
    EXPECT_LE(app.updates, secs * 60 + 1) << app.renders << " renders";
    EXPECT_GE(app.updates, 10) << app.renders << " renders";
    // Follows from the burst limit: with at most four ticks before each render, 10 renders allow
    // no more than 40 updates.
    EXPECT_GE(app.renders * 4, app.updates);
}

// Sends itself a stop signal in its fifth tick, as a logout or Ctrl+C would.
class SignalledApp : public Application {
  public:
    int sig = 0;
    int updates = 0, exits = 0, updatesAtExit = 0;
    void OnCreate() override { SetUpdateFrequency(60); }
    void OnUpdate() override {
        // raise delivers the signal to this thread before it returns, so the fifth tick is still
        // running when the signal is caught.
        if (++updates == 5) raise(sig);
        // A loop that never ends shows as a timeout, not as a hang.
        if (updates == 600) QuitProgram();
    }
    void OnRender() override { ClearScreen(0, 0, 0); }
    void OnExit() override {
        ++exits;
        updatesAtExit = updates;
    }
};

TEST_F(GlBackendTest, AStopSignalEndsTheLoopAtItsNextTurnThroughOnExit) {
    // The three runs share one backend, so each also shows that the run before it left the backend
    // fit for another loop.
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(sig);
        SignalledApp app;
        app.sig = sig;
        EXPECT_EQ(backend->Run(app), 0);
        EXPECT_EQ(app.exits, 1);
        // Only the ticks due in the same turn run after it.
        EXPECT_GE(app.updatesAtExit, 5);
        // The fifth tick plus one full burst of four gives nine.
        EXPECT_LE(app.updatesAtExit, 9);
        // The caught signal is not left for the next run, nor its handler.
        struct sigaction now {};
        // With a null new action, sigaction changes nothing and only reports the handler in place.
        sigaction(sig, nullptr, &now);
        EXPECT_EQ(now.sa_handler, SIG_DFL);
    }
}

}  // namespace
