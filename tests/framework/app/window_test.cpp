// Window clip rectangles, camera transforms and camera easing.
#include <cmath>

#include "framework/app/window.h"
#include "tests/framework/app/core_fixture.h"

namespace {

using WindowTest = CoreTest;

// Checks how a window turns its centre position, size and camera into a clip rectangle and a view
// matrix, and how the camera eases toward a goal. ApplyTransform sets up both and EndDraw undoes
// them, so the two calls belong together around the drawing. The matrix stays stored in the
// window, which lets content coordinates be converted after drawing has ended.
TEST_F(WindowTest, ClipRectangleInWindowPixels) {
    screenScale.Set(2, 2);
    Window win;
    win.New(318, 296);
    win.position.Set(160, 212);
    win.ApplyTransform();
    FillRectangle(0, 0, 1, 1);
    win.EndDraw();
    ASSERT_EQ(backend.Calls().size(), 1u);
    // The left edge is (160 - 318 / 2) * 2 = 2 and the top (212 - 296 / 2) * 2 = 128; the size
    // doubles to 636 x 592.
    EXPECT_EQ(backend.Calls()[0].clip, (std::array<int, 4>{2, 128, 636, 592}));
    EXPECT_EQ(win.clipCorner.x, 2);
    EXPECT_EQ(win.clipCorner.y, 128);
    EXPECT_TRUE(clippingOn);  // EndDraw clips back to the screen rectangle
    EXPECT_EQ(CurrentTransform().tx, 0);
}

TEST_F(WindowTest, AbsurdSizesSaturateTheClipRectangle) {
    Window win;
    // Converting a float that is NaN or out of range to int is undefined in C++, so such sizes
    // need limiting before the cast.
    win.New(1e20f, std::nanf(""));
    win.ApplyTransform();
    FillRectangle(0, 0, 1, 1);
    win.EndDraw();
    const auto clip = backend.Calls().at(0).clip;
    EXPECT_LE(clip[0], 0);
    EXPECT_GE(clip[2], 0);
}

TEST_F(WindowTest, CameraPlacesTheContent) {
    struct Case {
        float camX, camY, tx, ty;
    };
    // The translation is the window position minus the camera, with the negated camera rounded to
    // whole pixels and halves going up: -10.5 becomes -10, and 2.5 becomes 3.
    const Case cases[] = {
        {0, 0, 320, 180},      // the content's origin at the window's centre
        {320, 180, 0, 0},      // as if drawn without a window
        {10.5f, 0, 310, 180},  // the camera snaps: -10, not -10.5
        {-2.5f, 0, 323, 180},
    };
    for (const Case& c : cases) {
        Window win;
        win.New(640, 360);
        win.position.Set(320, 180);
        win.camera.Set(c.camX, c.camY);
        win.ApplyTransform();
        EXPECT_FLOAT_EQ(win.viewMatrix.tx, c.tx) << c.camX;
        EXPECT_FLOAT_EQ(win.viewMatrix.ty, c.ty) << c.camX;
        win.EndDraw();
    }
}

TEST_F(WindowTest, ContentToScreenUndoesTheScreenTransform) {
    screenOffset.Set(0, 40);
    screenScale.Set(2, 2);
    Window win;
    win.New(640, 360);
    win.position.Set(320, 180);
    win.camera.Set(100, 50);
    PushTransform();
    TranslateTransform(screenOffset.x, screenOffset.y);
    ScaleTransform(2, 2);
    win.ApplyTransform();
    win.EndDraw();
    PopTransform();
    // The camera point lies at the window's centre, which is (640, 400) in pixels. Taking off the
    // offset of 40 and dividing by 2 gives (320, 180).
    Vector& p = win.ContentToScreen(100, 50);
    EXPECT_FLOAT_EQ(p.x, 320);
    EXPECT_FLOAT_EQ(p.y, 180);
    // The result is a reference to clipCorner, so the next call overwrites it; copy it to keep it.
    EXPECT_EQ(&win.ContentToScreen(0, 0), &win.clipCorner);
}

TEST_F(WindowTest, MoveCameraToward) {
    struct Case {
        float fromX, fromY, toX, toY, fraction, maxStep, deadZone;
        float endX, endY;
        bool rests;
    };
    // In the third case x moves by -20 * 0.4 = -8, while y wants -40 and is capped at -16. The
    // camera rests only when both axes are within the dead zone, and then stays put instead of
    // snapping to the goal.
    const Case cases[] = {
        {0, 0, 100, 0, 0.4f, 16, 0.1f, 16, 0, false},      // capped at maxStep
        {0, 0, 20, 0, 0.4f, 16, 0.1f, 8, 0, false},        // the fraction of the way
        {50, 50, 30, -50, 0.4f, 16, 0.1f, 42, 34, false},  // each axis on its own
        {0, 0, 0.05f, 0.05f, 0.4f, 16, 0.1f, 0, 0, true},  // inside the dead zone
        {0, 0, 10, 0, 3.0f, 100, -1, 10, 0, false},        // fraction limited to 1
        {0, 0, 10, 0, 0.5f, -4, 0, 0, 0, false},           // a negative cap moves nothing
    };
    for (const Case& c : cases) {
        Window win;
        win.New(10, 10);
        win.camera.Set(c.fromX, c.fromY);
        EXPECT_EQ(win.MoveCameraToward(c.toX, c.toY, c.fraction, c.maxStep, c.deadZone), c.rests);
        EXPECT_FLOAT_EQ(win.CameraX(), c.endX) << c.toX;
        EXPECT_FLOAT_EQ(win.CameraY(), c.endY) << c.toX;
    }
}

TEST_F(WindowTest, CameraDistance) {
    Window win;
    win.New(10, 10);
    win.camera.Set(3, 4);
    EXPECT_FLOAT_EQ(win.CameraDistance(0, 0), 5);
}

}  // namespace
