// The headless backend: what it records, the drawing state, input counting
// and the image bookkeeping shared with the windowed backend.
#include "platform/headless/headless_backend.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Checks a matrix by where it sends a point: (ix, iy) is the image of the x axis, (jx, jy) that of
// the y axis, and (tx, ty) the move. The tolerance absorbs the float error of a turn by 90
// degrees, whose cosine need not come out as exactly zero.
void ExpectMaps(const Mat2D& m, float x, float y, float ex, float ey) {
    EXPECT_NEAR(m.ix * x + m.jx * y + m.tx, ex, 1e-4f);
    EXPECT_NEAR(m.iy * x + m.jy * y + m.ty, ey, 1e-4f);
}

TEST(HeadlessDrawState, TransformsPostMultiplySoTheLastAppliesFirst) {
    // Building a backend installs it behind the free functions, and destroying it takes it out
    // again, so every test holds one for as long as it draws.
    HeadlessBackend backend;
    TranslateTransform(10, 0);
    ScaleTransform(2, 3);
    RotateTransform(90);  // +x turns toward +y
    // (1, 0) -> rotated (0, 1) -> scaled (0, 3) -> moved (10, 3)
    ExpectMaps(CurrentTransform(), 1, 0, 10, 3);
    // (0, 1) is turned to (-1, 0), scaled to (-2, 0) and moved to (8, 0).
    ExpectMaps(CurrentTransform(), 0, 1, 8, 0);
}

TEST(HeadlessDrawState, StackRestoresIgnoresEmptyPopAndResetsEachFrame) {
    HeadlessBackend backend;
    PopTransform();  // empty: nothing happens
    TranslateTransform(5, 5);
    PushTransform();
    ScaleTransform(0, 0);  // a degenerate matrix is fine
    // Pop brings back the saved matrix instead of undoing the scale, which has no inverse at zero.
    PopTransform();
    ExpectMaps(CurrentTransform(), 1, 1, 6, 6);
    // Two entries are left on the stack on purpose. If the frame reset kept them, the later pop
    // would restore the move by 5 and (1, 1) would map to (6, 6).
    PushTransform();
    PushTransform();
    SetDrawColour(10, 20, 30);
    SetDrawAlpha(0.25f);
    backend.Frame();  // no application: only the reset
    ExpectMaps(CurrentTransform(), 1, 1, 1, 1);
    PopTransform();  // the stack was emptied too
    ExpectMaps(CurrentTransform(), 1, 1, 1, 1);
    EXPECT_FLOAT_EQ(CurrentDrawAlpha(), 0.25f);  // colour and alpha are never reset
}

TEST(HeadlessDrawState, RecordsEachCallWithTheStateItWasMadeIn) {
    HeadlessBackend backend(640, 360);
    ASSERT_EQ(backend.Calls().size(), 0u);
    FillRectangle(1, 2, 3, 4);
    SetDrawColour(300, -5, 128);  // clamped to 0..255
    SetDrawAlpha(0.5f);
    // The left edge -10 moves to 0 and the right edge stays at 90, leaving a width of 90. Rows 20
    // to 1020 end at the screen's 360, leaving a height of 340.
    SetClipRect(-10, 20, 100, 1000);
    TranslateTransform(7, 8);
    DrawLineSegment(0, 0, 5, 5);
    const float poly[] = {0, 0, 10, 0, 10, 10, 0, 10};
    FillPolygon(poly, 4);
    ClearScreen(0, 0, 0);

    const auto& calls = backend.Calls();
    // Four drawing calls, four entries: the setters and the transform record nothing themselves
    // and show only in the state stored with the calls after them.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].op, DrawOp::FillRect);
    EXPECT_EQ(calls[0].args, (std::vector<float>{1, 2, 3, 4}));
    EXPECT_EQ(calls[0].r, 255);
    EXPECT_FLOAT_EQ(calls[0].alpha, 1.0f);                           // alpha starts at 1
    EXPECT_EQ(calls[0].clip, (std::array<int, 4>{0, 0, 640, 360}));  // whole screen at start

    EXPECT_EQ(calls[1].op, DrawOp::Line);
    EXPECT_EQ(calls[1].r, 255);
    EXPECT_EQ(calls[1].g, 0);
    EXPECT_EQ(calls[1].b, 128);
    EXPECT_FLOAT_EQ(calls[1].alpha, 0.5f);
    EXPECT_FLOAT_EQ(calls[1].matrix.tx, 7);
    EXPECT_EQ(calls[1].clip, (std::array<int, 4>{0, 20, 90, 340}));  // cut to the screen

    EXPECT_EQ(calls[2].op, DrawOp::FillPolygon);
    EXPECT_EQ(calls[2].args.size(), 8u);
    EXPECT_EQ(calls[3].op, DrawOp::Clear);
    backend.ClearCalls();
    EXPECT_TRUE(backend.Calls().empty());
}

struct CountingApp : Application {
    int creates = 0, updates = 0, renders = 0, suspends = 0;
    // Starts at -1 so that "no tick has run" differs from a tick that saw 0 presses.
    int spaceSeen = -1;
    void OnCreate() override { ++creates; }
    void OnUpdate() override {
        ++updates;
        spaceSeen = KeyPresses(kKeySpace);
    }
    void OnRender() override { ++renders; }
    void OnSuspend() override { ++suspends; }
};

TEST(HeadlessLoop, CallbacksClockAndPressesClearedAfterEachTick) {
    HeadlessBackend backend;
    CountingApp app;
    RegisterApplication(&app);
    backend.Create();
    backend.SetTime(1000);
    // A tap is a press and a release between two ticks: it leaves the key up but still counts, so
    // a short press is not lost to the next tick.
    backend.TapKey(kKeySpace);
    backend.TapKey(kKeySpace);
    backend.PressKey(kKeyCtrl);
    EXPECT_EQ(KeyPresses(kKeySpace), 2);
    EXPECT_FALSE(KeyHeld(kKeySpace));
    backend.Step(16);
    EXPECT_EQ(app.spaceSeen, 2);          // the tick saw the presses ...
    EXPECT_EQ(KeyPresses(kKeySpace), 0);  // ... and they were cleared after it
    EXPECT_EQ(KeyPresses(kKeyCtrl), 0);
    EXPECT_TRUE(KeyHeld(kKeyCtrl));  // held survives the tick
    backend.Step(16);
    EXPECT_EQ(app.spaceSeen, 0);
    // The clock moves only by what Step is given: 1000 + 16 + 16.
    EXPECT_EQ(ElapsedMilliseconds(), 1032);
    backend.Suspend();
    EXPECT_EQ(app.creates, 1);
    EXPECT_EQ(app.updates, 2);
    EXPECT_EQ(app.renders, 2);
    EXPECT_EQ(app.suspends, 1);
    // Locals are destroyed in reverse order, `app` before `backend`, so the registered pointer is
    // withdrawn while the object still exists.
    RegisterApplication(nullptr);
}

TEST(HeadlessInput, PadButtonsAreKeyCodesAndOutOfRangeCodesAreQuiet) {
    HeadlessBackend backend;
    // The order of arguments differs: the backend takes the pad first and then the button, while
    // the query functions take the button first and then the pad.
    backend.PressPadButton(2, 7);
    EXPECT_TRUE(PadButtonHeld(7, 2));
    EXPECT_TRUE(KeyHeld(PadButtonCode(7, 2)));
    EXPECT_EQ(PadButtonPresses(7, 2), 1);
    backend.SetPadAxes(1, 1.0f, -1.0f);
    EXPECT_FLOAT_EQ(PadAxisX(1), 1.0f);
    EXPECT_FLOAT_EQ(PadAxisY(1), -1.0f);
    // Button 7 was never released; disconnecting the pad is enough to make it read as up.
    backend.SetPadConnected(2, false);
    EXPECT_FALSE(PadButtonHeld(7, 2));
    for (int code : {0, -1, 512, 100000}) {
        backend.PressKey(code);
        EXPECT_FALSE(KeyHeld(code)) << code;
        EXPECT_EQ(KeyPresses(code), 0) << code;
    }
    EXPECT_FALSE(PadButtonHeld(32, 0));
    EXPECT_FALSE(PadButtonHeld(0, 4));
    EXPECT_FLOAT_EQ(PadAxisX(9), 0.0f);
}

TEST(HeadlessImages, SharedSurfaceGoesWithTheLastImage) {
    HeadlessBackend backend;
    SurfaceHandle s = CreateSurface(64, 16);
    ASSERT_TRUE(s);
    // The surface is cut into four frames side by side, 64 / 4 = 16 pixels wide each.
    ImageHandle strip = ImageFromSurface(4, kImageCentreHandle, s);
    ImageHandle whole = ImageFromSurface(1, 0, s);
    ASSERT_TRUE(strip && whole);
    EXPECT_EQ(ImageFrameWidth(strip), 16);
    EXPECT_EQ(ImageFrameHeight(strip), 16);
    EXPECT_EQ(ImageFrameCount(strip), 4);
    EXPECT_EQ(ImageFrameWidth(whole), 64);
    EXPECT_EQ(backend.SurfaceOf(strip), s);
    EXPECT_EQ(backend.LiveImageCount(), 2);

    ReleaseImage(strip);
    EXPECT_NE(backend.SurfaceRGBA(s), nullptr);  // still used by `whole`
    // If this second release counted, it would take away the share of `whole` and the surface
    // would go too early.
    ReleaseImage(strip);                         // stale: ignored
    EXPECT_EQ(backend.LiveImageCount(), 1);
    ReleaseImage(whole);
    EXPECT_EQ(backend.SurfaceRGBA(s), nullptr);
    EXPECT_EQ(SurfaceWidth(s), 0);

    // Stale handles draw nothing and answer 0.
    DrawImageFrame(strip, 0, 0, 0);
    DrawImageRegion(whole, 0, 0, 0, 0, 8, 8);
    EXPECT_TRUE(backend.Calls().empty());
    EXPECT_EQ(ImageFrameWidth(whole), 0);
    // The surface went with its last image, so its handle is stale as well and no new image can be
    // made from it.
    EXPECT_FALSE(ImageFromSurface(1, 0, s));
}

TEST(HeadlessImages, SurfaceSizesAndFramesThatDoNotFitAreRefused) {
    HeadlessBackend backend;
    EXPECT_FALSE(CreateSurface(0, 10));
    EXPECT_FALSE(CreateSurface(10, -1));
    EXPECT_FALSE(CreateSurface(8193, 1));
    SurfaceHandle s = CreateSurface(4, 4);
    EXPECT_FALSE(ImageFromSurface(0, 0, s));
    // 4 / 5 is 0 whole pixels per frame.
    EXPECT_FALSE(ImageFromSurface(5, 0, s));  // frames narrower than a pixel
    ImageHandle img = ImageFromSurface(1, 0, s);
    ReleaseImage(img);
}

TEST(HeadlessImages, WrittenPixelsArePremultipliedAndBadAreasRefused) {
    HeadlessBackend backend;
    SurfaceHandle s = CreateSurface(4, 2);
    ImageHandle img = ImageFromSurface(1, 0, s);
    // Row pitch 3 with offset 1: rows read argb[1..2] and argb[4..5].
    const std::uint32_t argb[] = {0, 0x80FF0000u, 0xFF00FF00u, 0, 0x00FFFFFFu, 0xFF0000FFu};
    // Row r starts at offset + r * pitch, here 1 and 4. The last element read is 1 + 3 + 1 = 5,
    // just inside the count of 6.
    WriteSurfacePixels(s, argb, 6, 1, 0, 2, 2, 1, 3);
    const auto& px = *backend.SurfaceRGBA(s);
    auto at = [&](int x, int y) {
        const std::size_t i = (static_cast<std::size_t>(y) * 4 + x) * 4;
        return std::array<int, 4>{px[i], px[i + 1], px[i + 2], px[i + 3]};
    };
    EXPECT_EQ(at(0, 0), (std::array<int, 4>{0, 0, 0, 0}));  // untouched, transparent
    EXPECT_EQ(at(1, 0), (std::array<int, 4>{128, 0, 0, 128}));
    EXPECT_EQ(at(2, 0), (std::array<int, 4>{0, 255, 0, 255}));
    EXPECT_EQ(at(1, 1), (std::array<int, 4>{0, 0, 0, 0}));  // alpha 0 leaves no colour
    EXPECT_EQ(at(2, 1), (std::array<int, 4>{0, 0, 255, 255}));

    struct Bad {
        const char* why;
        std::size_t count;
        int x, y, w, h, offset, pitch;
    };
    // Each entry breaks one rule. "past the surface" needs columns 3 and 4 of a surface with
    // columns 0 to 3; "past the array" needs element 3 + 1 = 4 of an array that ends at 3; "huge
    // pitch" puts the second row at element 2000000000.
    const Bad bad[] = {
        {"past the surface", 64, 3, 0, 2, 1, 0, 2},    {"negative x", 64, -1, 0, 1, 1, 0, 1},
        {"pitch below width", 64, 0, 0, 2, 2, 0, 1},   {"past the array", 4, 0, 0, 2, 2, 0, 3},
        {"negative offset", 64, 0, 0, 1, 1, -1, 1},    {"empty area", 64, 0, 0, 0, 1, 0, 1},
        {"huge pitch", 64, 0, 0, 1, 2, 0, 2000000000},
    };
    const std::vector<std::uint32_t> white(64, 0xFFFFFFFFu);
    // A copy, not a reference: a refused write has to leave every byte as it was here.
    const auto before = px;
    for (const Bad& b : bad) {
        WriteSurfacePixels(s, white.data(), b.count, b.x, b.y, b.w, b.h, b.offset, b.pitch);
        EXPECT_EQ(*backend.SurfaceRGBA(s), before) << b.why;
    }
    // A null array and an unknown surface have to return quietly; these two lines check only that
    // nothing crashes.
    WriteSurfacePixels(s, nullptr, 64, 0, 0, 1, 1, 0, 1);
    WriteSurfacePixels(SurfaceHandle{999}, white.data(), 64, 0, 0, 1, 1, 0, 1);
    ReleaseImage(img);
}

TEST(HeadlessImages, DecodedPixelsArePremultipliedByChannelCount) {
    HeadlessBackend backend;
    struct Case {
        int channels;
        std::vector<std::uint8_t> in;
        std::array<int, 4> out;
    };
    // Grey is spread over three channels, and a missing alpha becomes 255. With alpha 51, grey 200
    // is stored as 200 * 51 / 255 = 40; with alpha 0 the colour is lost altogether.
    const Case cases[] = {
        {1, {200}, {200, 200, 200, 255}},
        {2, {200, 51}, {40, 40, 40, 51}},
        {3, {1, 2, 3}, {1, 2, 3, 255}},
        {4, {255, 100, 0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        DecodedPixels p{1, 1, c.channels, c.in};
        SurfaceHandle s = SurfaceFromPixels(p);
        ASSERT_TRUE(s) << c.channels;
        const auto& px = *backend.SurfaceRGBA(s);
        EXPECT_EQ((std::array<int, 4>{px[0], px[1], px[2], px[3]}), c.out) << c.channels;
        // A surface goes with its last image, so an image made and released at once is what frees
        // it.
        ReleaseImage(ImageFromSurface(1, 0, s));
    }
    EXPECT_FALSE(SurfaceFromPixels(DecodedPixels{1, 1, 5, {1, 2, 3, 4, 5}}));  // bad channel count
    EXPECT_FALSE(SurfaceFromPixels(DecodedPixels{2, 2, 4, {1, 2, 3, 4}}));     // too few bytes
    EXPECT_FALSE(SurfaceFromPixels(DecodedPixels{}));
}

TEST(HeadlessImages, CentreHandleAndSetImageHandleAreRecordedWithTheCall) {
    HeadlessBackend backend;
    SurfaceHandle s = CreateSurface(32, 16);
    ImageHandle img = ImageFromSurface(1, kImageCentreHandle, s);
    DrawImageRegionTransformed(img, 1, 2, 0, 0, 8, 8, 0, 2, 3);
    ASSERT_EQ(backend.Calls().size(), 1u);
    EXPECT_EQ(backend.Calls()[0].image, img);
    EXPECT_EQ(backend.Calls()[0].surface, s);
    // The arguments are kept as passed; the centre handle is not worked into the position.
    EXPECT_EQ(backend.Calls()[0].args, (std::vector<float>{1, 2, 0, 0, 8, 8, 0, 2, 3}));
    SetImageHandle(img, 0, 0);
    ReleaseImage(img);
}

TEST(HeadlessBatches, NewBatchOnTextureClipOrClearSolidsJoinAny) {
    HeadlessBackend backend;
    ImageHandle a = ImageFromSurface(1, 0, CreateSurface(8, 8));
    ImageHandle a2 = ImageFromSurface(1, 0, backend.SurfaceOf(a));  // same surface
    ImageHandle b = ImageFromSurface(1, 0, CreateSurface(8, 8));
    // A solid needs no texture, so the batch it opens can still take the texture of `a`. The image
    // `a2` lies on the same surface and joins too, which keeps the count at 1.
    FillRectangle(0, 0, 1, 1);
    DrawImageFrame(a, 0, 0, 0);
    FillRectangle(0, 0, 1, 1);
    DrawImageFrame(a2, 0, 0, 0);
    EXPECT_EQ(backend.BatchCount(), 1);
    DrawImageFrame(b, 0, 0, 0);
    EXPECT_EQ(backend.BatchCount(), 2);
    SetClipRect(0, 0, 10, 10);
    DrawImageFrame(b, 0, 0, 0);
    EXPECT_EQ(backend.BatchCount(), 3);
    ClearScreen(0, 0, 0);
    FillRectangle(0, 0, 1, 1);
    // The clear and the rectangle after it add one batch between them, not two.
    EXPECT_EQ(backend.BatchCount(), 4);
    ReleaseImage(a);
    ReleaseImage(a2);
    ReleaseImage(b);
}

TEST(HeadlessMisc, QuitEndsTheRunLogsAreKeptStateIsInMemory) {
    // Held by pointer so that the test can destroy the backend midway and then call the free
    // functions without one.
    auto backend = std::make_unique<HeadlessBackend>();
    QuitProgram();  // returns; the program ends after the tick
    EXPECT_TRUE(backend->quitRequested);
    DebugLog("seed = -5");
    EXPECT_EQ(backend->logLines, (std::vector<std::string>{"seed = -5"}));
    EXPECT_EQ(FetchStateText().text, "");
    StoreStateText("QUJD");
    EXPECT_EQ(FetchStateText().text, "QUJD");
    EXPECT_EQ(backend->storeCount, 1);
    EXPECT_EQ(ScreenWidth(), 1280);
    // Images left behind are released with the backend (no leak under ASan).
    ImageFromSurface(1, 0, CreateSurface(4, 4));
    backend.reset();
    EXPECT_EQ(ScreenWidth(), 0);  // uninstalled: the silent stand-in answers
    FillRectangle(0, 0, 1, 1);
}

}  // namespace
