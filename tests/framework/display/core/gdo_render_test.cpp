// Drawing a display tree: transform order, tint, alpha, culling, rectangles.
#include <cmath>
#include <memory>

#include "framework/display/color_stack.h"
#include "framework/display/empty_gdo_container.h"
#include "framework/display/rectangle_gdo.h"
#include "tests/framework/app/core_fixture.h"

namespace {

// Builds small display trees, renders them and reads the backend's recorded calls to check
// matrices, colours, alpha and culling. Tests hang rectangles under a shared root through Rect,
// which returns a borrowed pointer since the parent owns the child. Draw then clears the log,
// renders the tree and hands back the calls of that pass alone. Colour, alpha and clipping are
// global state that a render has to put back.
class GdoRenderTest : public CoreTest {
  protected:
    EmptyGDOContainer root;
    void SetUp() override {
        CoreTest::SetUp();
        root.New();
    }
    RectangleGDO* Rect(GDO* parent, float w, float h, bool outline = false) {
        auto* r = parent->AddChild(std::make_unique<RectangleGDO>());
        r->New(w, h, outline);
        return r;
    }
    std::vector<DrawCall> Draw() {
        backend.ClearCalls();
        root.Render();
        // Each pushed colour must be popped again by the end of the walk, on skipped branches too.
        EXPECT_EQ(ColorStackDepth(), 0);
        return backend.Calls();
    }
};

TEST_F(GdoRenderTest, RectangleIsCentredOnItsPosition) {
    RectangleGDO* r = Rect(&root, 10, 6);
    r->position.Set(100, 50);
    auto calls = Draw();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].op, DrawOp::FillRect);
    EXPECT_EQ(calls[0].args, (std::vector<float>{-5, -3, 10, 6}));
    EXPECT_FLOAT_EQ(calls[0].matrix.tx, 100);

    // Four lines replace the one fill, and their arguments are two end points instead of a corner
    // and a size. They run from the top left corner around to it again.
    r->outlineOnly = true;
    calls = Draw();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].args, (std::vector<float>{-5, -3, 5, -3}));
    EXPECT_EQ(calls[1].args, (std::vector<float>{5, -3, 5, 3}));
    EXPECT_EQ(calls[2].args, (std::vector<float>{5, 3, -5, 3}));
    EXPECT_EQ(calls[3].args, (std::vector<float>{-5, 3, -5, -3}));
}

TEST_F(GdoRenderTest, RotatesThenScalesThenMoves) {
    RectangleGDO* r = Rect(&root, 2, 2);
    r->position.Set(10, 20);
    r->scale.Set(2, 3);
    r->rotation = 90;
    const Mat2D m = Draw().at(0).matrix;
    // Local +x turns to +y, then is stretched by the y scale.
    EXPECT_NEAR(m.ix, 0, 1e-5);
    // Turning first sends (1, 0) to (0, 1), which the scale stretches to (0, 3). Scaling first
    // would give (0, 2), so this value fixes the order.
    EXPECT_NEAR(m.iy, 3, 1e-5);
    EXPECT_NEAR(m.jx, -2, 1e-5);
    EXPECT_NEAR(m.tx, 10, 1e-5);
    EXPECT_NEAR(m.ty, 20, 1e-5);
}

TEST_F(GdoRenderTest, AlphaMultipliesAndTintReplaces) {
    RectangleGDO* outer = Rect(&root, 4, 4);
    outer->alpha = 0.5f;
    outer->tint.Set(0, 0, 255);
    RectangleGDO* inner = Rect(outer, 4, 4);
    inner->alpha = 0.5f;
    inner->tint.Set(255, 0, 0);
    RectangleGDO* loud = Rect(&root, 4, 4);
    loud->alpha = 2.0f;
    // The property path reaches the integer tint field: 300.7 is cut to 300 and stored without a
    // limit, which is applied only when drawing.
    loud->SetFloatProperty("tint.g", 300.7f);
    EXPECT_EQ(loud->tint.g, 300);
    auto calls = Draw();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_FLOAT_EQ(calls[0].alpha, 0.5f);
    EXPECT_EQ(calls[0].b, 255);
    // Alpha is 0.5 * 0.5 down the tree, but the child's red replaces the parent's blue instead of
    // mixing with it.
    EXPECT_FLOAT_EQ(calls[1].alpha, 0.25f);
    EXPECT_EQ(calls[1].r, 255);
    EXPECT_EQ(calls[1].b, 0);
    EXPECT_FLOAT_EQ(calls[2].alpha, 1.0f);  // 2.0 is limited to 1
    EXPECT_EQ(calls[2].g, 255);             // stored 300, drawn 255
    EXPECT_FLOAT_EQ(CurrentDrawAlpha(), 1.0f);
    EXPECT_EQ(CurrentColorR(), 255);
}

// Draws a rectangle, then leaves its own colour and alpha behind.
class CarelessRectangle : public RectangleGDO {
  public:
    // The base draws first, so this rectangle itself comes out right; the state left behind meets
    // whatever is drawn next.
    void Draw() override {
        RectangleGDO::Draw();
        SetCurrentColor(0, 255, 0);
        SetDrawAlpha(0.3f);
    }
};

TEST_F(GdoRenderTest, SiblingsDrawInTheirOwnColourAndAlphaWhateverCameBefore) {
    SetCurrentColor(255, 255, 255);
    RectangleGDO* group = Rect(&root, 4, 4);
    group->tint.Set(255, 0, 0);
    group->alpha = 0.5f;
    auto* careless = group->AddChild(std::make_unique<CarelessRectangle>());
    careless->New(4, 4, false);
    careless->tint.Set(255, 0, 0);
    // Both tints equal a colour that could be taken for the current one. The second needs the
    // colour set again, because the backend was left on green although the group itself is red.
    Rect(careless, 4, 4)->tint.Set(0, 255, 0);  // the colour its parent left behind
    Rect(group, 4, 4)->tint.Set(255, 0, 0);     // the group's own colour
    const auto calls = Draw();
    ASSERT_EQ(calls.size(), 4u);
    // Calls run parent first: group, careless, its child, then the group's second child. The child
    // at index 2 is checked apart.
    for (std::size_t i : {0u, 1u, 3u}) {
        EXPECT_EQ(calls[i].r, 255) << i;
        EXPECT_EQ(calls[i].g, 0) << i;
        EXPECT_FLOAT_EQ(calls[i].alpha, 0.5f) << i;
    }
    EXPECT_EQ(calls[2].g, 255);
    // A child multiplies the alpha in force when its turn comes, here the 0.3 its parent left. The
    // next sibling is back at the group's 0.5.
    EXPECT_FLOAT_EQ(calls[2].alpha, 0.3f);
    EXPECT_FLOAT_EQ(CurrentDrawAlpha(), 1.0f);
    EXPECT_EQ(CurrentColorG(), 255);  // the white the drawing began with
}

TEST_F(GdoRenderTest, ATreeDrawnOnAFreshBackendSetsItsColour) {
    SetCurrentColor(255, 0, 0);
    // The new backend takes over the drawing calls, while the current colour was set to red on the
    // old one. If the renderer skipped setting red as already current, this backend would draw in
    // white and g would be 255.
    HeadlessBackend fresh{1280, 720};  // its drawing colour is white
    Rect(&root, 4, 4)->tint.Set(255, 0, 0);
    root.tint.Set(255, 0, 0);
    root.Render();
    ASSERT_EQ(fresh.Calls().size(), 1u);
    EXPECT_EQ(fresh.Calls()[0].g, 0);
    SetCurrentColor(255, 255, 255);
}

TEST_F(GdoRenderTest, InvisibleSkipsTheSubtreeDisabledStillDraws) {
    RectangleGDO* hidden = Rect(&root, 4, 4);
    Rect(hidden, 4, 4);
    // Hiding takes the child along, so the single call comes from the disabled rectangle.
    hidden->visible = false;
    RectangleGDO* still = Rect(&root, 4, 4);
    still->enabled = false;
    EXPECT_EQ(Draw().size(), 1u);
}

TEST_F(GdoRenderTest, CullingAgainstTheWholeWindow) {
    // A 2 x 2 rectangle has radius sqrt(2); the window is 1280 x 720.
    const float r = std::sqrt(2.0f);
    struct Case {
        float x, y;
        bool drawn;
    };
    // Two tests must both pass. One pixel beside the left edge is still within the view's circle
    // but fails the edge test. The corner case passes the edges yet lies about 736.1 from the
    // centre, more than the view's 734.3 plus the rectangle's 1.4.
    const Case cases[] = {
        {640, 360, true},
        {-r - 1, 360, false},  // one pixel beside the left edge
        {-r, 360, true},       // touching counts
        {1280 + r + 1, 360, false},
        {640, 720 + r, true},
        {640, -r - 1, false},
        {-r + 0.1f, -r + 0.1f, false},  // beside the corner: outside the view's circle
    };
    RectangleGDO* rect = Rect(&root, 2, 2);
    for (const Case& c : cases) {
        rect->position.Set(c.x, c.y);
        EXPECT_EQ(Draw().size(), c.drawn ? 1u : 0u) << c.x << "," << c.y;
    }
    rect->position.Set(-50, -50);
    rect->cullingOff = true;
    EXPECT_EQ(Draw().size(), 1u);
}

TEST_F(GdoRenderTest, CulledObjectTakesItsSubtreeAlong) {
    RectangleGDO* off = Rect(&root, 2, 2);
    off->position.Set(-100, -100);
    RectangleGDO* child = Rect(off, 2, 2);
    // It would land at (100, 100). The walk stops at the culled parent, whose bounds do not take
    // in its children.
    child->position.Set(200, 200);  // on screen itself, but its parent is culled
    EXPECT_EQ(Draw().size(), 0u);
}

TEST_F(GdoRenderTest, CullingUsesTheScreenRectangleWhileClipping) {
    SetScreenRect(0, 40, 1280, 640);
    clippingOn = true;
    RectangleGDO* rect = Rect(&root, 2, 2);
    // With radius 1.4 it reaches down to about y 21.4, short of the screen rectangle's top at 40.
    rect->position.Set(640, 20);  // inside the window, above the screen rectangle
    EXPECT_EQ(Draw().size(), 0u);
    clippingOn = false;
    EXPECT_EQ(Draw().size(), 1u);
}

TEST_F(GdoRenderTest, SplitScreenCullsAgainstTheScreenNotTheWindow) {
    Stage stage;
    stage.New(0);
    Window* left = stage.GetMainWindow();
    left->SetSize(640, 720);
    left->position.Set(320, 360);
    left->camera.Set(320, 360);
    auto right = std::make_unique<Window>();
    right->New(640, 720);
    right->position.Set(960, 360);
    // World x 700 lands at 960 + (700 - 1360) = 300, in the left half. Each window thus draws the
    // rectangle outside its own area, and only the clip rectangle keeps it from showing there.
    right->camera.Set(1360, 360);
    stage.AddWindow(std::move(right));
    // Outside the left half's own rectangle, but on the screen: drawn and clipped.
    auto* r = stage.GetRoot()->AddChild(std::make_unique<RectangleGDO>());
    r->New(10, 10, false);
    r->position.Set(700, 360);  // drawn at x 700 on the left, at x 300 on the right
    ClearClipping();
    backend.ClearCalls();
    stage.Render();
    ASSERT_EQ(backend.Calls().size(), 2u);
    EXPECT_EQ(backend.Calls()[0].clip, (std::array<int, 4>{0, 0, 640, 720}));
    EXPECT_EQ(backend.Calls()[1].clip, (std::array<int, 4>{640, 0, 640, 720}));
}

TEST_F(GdoRenderTest, BoundingCircleEnclosesTheRotatedRectangle) {
    GDOWithSize box;
    box.New(6, 8);
    Mat2D m;
    m.tx = 10;
    m.ty = 20;
    m.ix = 2;
    m.jy = 2;
    // The radius is half the diagonal of 6 x 8, which is 5, times the scale of 2. The centre is
    // the matrix translation, and an object without a size gets radius 0.
    const Circle& c = box.UpdateBoundingCircle(m);
    EXPECT_FLOAT_EQ(c.centre.x, 10);
    EXPECT_FLOAT_EQ(c.centre.y, 20);
    EXPECT_FLOAT_EQ(c.radius, 10);
    GDO empty;
    empty.New();
    EXPECT_FLOAT_EQ(empty.UpdateBoundingCircle(m).radius, 0);
}

TEST_F(GdoRenderTest, TreeDeeperThanTheColourStackIsFatal) {
    GDO* at = &root;
    // Each drawn level holds a colour entry while its children draw, so depth counts and not the
    // number of objects. The exit happens in the death test's child process, so the test run goes
    // on.
    for (int i = 0; i < 32; ++i) at = Rect(at, 1, 1);  // 33 drawn levels with the root
    EXPECT_EXIT(root.Render(), ::testing::ExitedWithCode(1), "RGB Stack overflow!");
}

}  // namespace
