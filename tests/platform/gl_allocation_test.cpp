// Once warmed up, a frame that uses every drawing operation of the windowed
// backend makes no heap allocation.
#include <gtest/gtest.h>

#include <vector>

#include "platform/gl/gl_backend.h"
#include "tests/support/allocation_counter.h"

// The software GL driver frees with free() some blocks it took through the
// counting operator new; under AddressSanitizer that is the driver's business.
extern "C" const char* __asan_default_options() {
    return "alloc_dealloc_mismatch=0";
}

namespace {

void DrawEverything(GlBackend& gl, ImageHandle image) {
    gl.BeginFrame();
    ClearScreen(0, 0, 0);
    PushTransform();
    ScaleTransform(2, 2);
    RotateTransform(15);
    SetClipRect(2, 128, 636, 592);
    SetDrawColour(200, 100, 50);
    SetDrawAlpha(0.5f);
    FillRectangle(-1, -1, 642, 362);
    const float rhombus[8] = {0, 10, 10, 0, 20, 10, 10, 20};
    FillPolygon(rhombus, 4);
    DrawLineSegment(0, 0, 30, 40);
    SetImageHandle(image, 8, 8);
    DrawImageFrame(image, 10, 10, 0);
    DrawImageRegion(image, 20, 20, 4, 4, 8, 8);
    SetImageHandle(image, 0, 0);
    for (int i = 0; i < 50; ++i)
        DrawImageRegionTransformed(image, static_cast<float>(i), 5, 0, 0, 8, 8, 0, 2, 2);
    SetClipRect(0, 0, ScreenWidth(), ScreenHeight());
    PopTransform();
    gl.Present();
}

TEST(GlAllocation, WarmedUpFrameAllocatesNothing) {
    WindowOptions o;
    o.visible = false;
    o.allowVerticalSync = false;
    o.exitOnClose = false;
    GlBackend gl(o);
    SurfaceHandle s = CreateSurface(16, 16);
    const std::vector<std::uint32_t> px(16 * 16, 0x80FF8040u);
    WriteSurfacePixels(s, px.data(), px.size(), 0, 0, 16, 16, 0, 16);
    ImageHandle image = ImageFromSurface(1, kImageCentreHandle, s);
    ASSERT_TRUE(image);
    for (int i = 0; i < 3; ++i) DrawEverything(gl, image);
    const long long before = AllocationCount();
    for (int i = 0; i < 10; ++i) DrawEverything(gl, image);
    EXPECT_EQ(AllocationCount(), before);
    ReleaseImage(image);
}

}  // namespace
