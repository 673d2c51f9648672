// Named float properties, the drawing colour and its stack.
#include <gtest/gtest.h>
#include "framework/display/color_stack.h"
#include "framework/display/gdo.h"
#include "framework/display/rgb.h"
#include "framework/display/vector.h"
#include "platform/headless/headless_backend.h"

namespace {

TEST(PropertiesTest, DisplayObjectNames) {
    struct Case {
        const char* name;
        float value;
        bool known;
    };
    // The rows are applied in order to one object, so later ones build on earlier ones. Names are
    // case-sensitive, and "tint" needs a component although "scale" works alone.
    const Case cases[] = {
        {"rotation", 45, true},  {"scale", 2, true},      {"scale.x", 3, true},
        {"position.x", 7, true}, {"position.y", 8, true}, {"enabled", 0.5f, true},
        {"visible", 0, true},    {"alpha", 0.25f, true},  {"tint.b", 12.9f, true},
        {"Alpha", 1, false},     {"tint", 1, false},      {"", 1, false},
    };
    GDO g;
    g.New();
    // Starts switched off so that the 0.5 in the table has to switch it on; a conversion through
    // int would give 0 and leave it off.
    g.enabled = false;
    for (const Case& c : cases) EXPECT_EQ(g.SetFloatProperty(c.name, c.value), c.known) << c.name;
    EXPECT_EQ(g.rotation, 45);
    EXPECT_EQ(g.scale.x, 3);  // "scale" set both, then "scale.x" one
    EXPECT_EQ(g.scale.y, 2);
    EXPECT_EQ(g.position.x, 7);
    EXPECT_EQ(g.position.y, 8);
    EXPECT_TRUE(g.enabled);
    EXPECT_FALSE(g.visible);
    EXPECT_EQ(g.alpha, 0.25f);
    // The fraction is cut off, not rounded: 12.9 becomes 12.
    EXPECT_EQ(g.tint.b, 12);
}

TEST(PropertiesTest, ValueTypes) {
    Vector v;
    EXPECT_TRUE(v.SetFloatProperty("x", 3));
    EXPECT_TRUE(v.SetFloatProperty("y", 4));
    EXPECT_FALSE(v.SetFloatProperty("z", 1));
    EXPECT_FLOAT_EQ(v.Length(), 5);
    // From (3, 4): x = 0 * 3 - 1 * 4 + 10 = 6 and y = 1 * 3 + 0 * 4 + 20 = 23.
    v.Transform(Mat2D{0, 1, -1, 0, 10, 20});  // a quarter turn, then moved
    EXPECT_FLOAT_EQ(v.x, 6);
    EXPECT_FLOAT_EQ(v.y, 23);
    RGB c;
    EXPECT_TRUE(c.SetFloatProperty("r", -3.7f));
    EXPECT_TRUE(c.SetFloatProperty("g", 1e30f));  // saturates instead of overflowing
    EXPECT_FALSE(c.SetFloatProperty("a", 1));
    // Truncated toward zero and kept negative. Components are not limited to 0..255 here;
    // SetCurrentColor does that.
    EXPECT_EQ(c.r, -3);
    EXPECT_GT(c.g, 255);
}

// Two circles of radius 1 touch at distance 2, and touching does not count as intersecting.
TEST(CircleTest, IntersectsIsStrict) {
    Circle c;
    c.New(0, 0, 1);
    EXPECT_TRUE(c.Intersects(1.9f, 0, 1));
    EXPECT_FALSE(c.Intersects(2, 0, 1));
}

class ColorStackTest : public ::testing::Test {
  protected:
    HeadlessBackend backend;
};

TEST_F(ColorStackTest, SetCurrentColorClamps) {
    SetCurrentColor(-5, 128, 999);
    EXPECT_EQ(CurrentColorR(), 0);
    EXPECT_EQ(CurrentColorG(), 128);
    EXPECT_EQ(CurrentColorB(), 255);
    // The recorded draw shows that the clamped 255, not 999, reaches the backend.
    FillRectangle(0, 0, 1, 1);
    EXPECT_EQ(backend.Calls().back().b, 255);
    // The current colour is global and outlives the fixture, so each test that changes it puts
    // white back.
    SetCurrentColor(255, 255, 255);
}

TEST_F(ColorStackTest, PushAndPopRestore) {
    SetCurrentColor(1, 2, 3);
    PushColor();
    SetCurrentColor(9, 9, 9);
    PopColor();
    EXPECT_EQ(CurrentColorR(), 1);
    EXPECT_EQ(CurrentColorB(), 3);
    EXPECT_EQ(ColorStackDepth(), 0);
    SetCurrentColor(255, 255, 255);
}

TEST_F(ColorStackTest, ThirtyTwoFitTheThirtyThirdIsFatal) {
    for (int i = 0; i < 32; ++i) PushColor();
    EXPECT_EQ(ColorStackDepth(), 32);
    // The fatal push runs in a child process, so the depth in this process stays at 32 and the 32
    // pops below empty the stack exactly.
    EXPECT_EXIT(PushColor(), ::testing::ExitedWithCode(1), "RGB Stack overflow!");
    for (int i = 0; i < 32; ++i) PopColor();
}

TEST_F(ColorStackTest, PopOnEmptyIsFatal) {
    // The expected message is a regular expression, hence the escaped parentheses.
    EXPECT_EXIT(PopColor(), ::testing::ExitedWithCode(1),
                "RGB Stack is empty. Nothing to Pop\\(\\)!");
}

}  // namespace
