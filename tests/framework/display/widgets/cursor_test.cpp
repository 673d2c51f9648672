/*
 * Drives a cursor towards rectangles by hand-fed milliseconds and checks its size and position on
 * the way. MoveTo records the start and the target, and Update then advances a 100 ms tween that
 * blends between them.
 */
#include <gtest/gtest.h>

#include "framework/display/widgets/cursor.h"
#include "framework/display/rectangle_gdo.h"
#include "platform/headless/headless_backend.h"

namespace {

class CursorTest : public ::testing::Test {
  protected:
    HeadlessBackend backend;
    Cursor cursor;
    RectangleGDO option;
    void SetUp() override {
        cursor.New();
        option.New(200, 20, false);
        option.position.Set(40, -60);
    }
};

}  // namespace

TEST_F(CursorTest, RestsUntilMoved) {
    EXPECT_EQ(cursor.width, 0.0f);
    EXPECT_FALSE(cursor.outlineOnly);
    cursor.Update(50);
    EXPECT_EQ(cursor.position.x, 0.0f);
    EXPECT_EQ(cursor.width, 0.0f);
}

TEST_F(CursorTest, GlidesWithTheCubicEaseAndLandsOnTheTarget) {
    cursor.MoveTo(&option);
    cursor.Update(20);
    cursor.Update(30);
    // 50 of 100 ms: f = 0.5^3.
    EXPECT_FLOAT_EQ(cursor.width, 25.0f);
    // With f = 0.125 the 20 high target gives 2.5, and its position (40, -60) gives (5, -7.5),
    // since the cursor started from zero.
    EXPECT_FLOAT_EQ(cursor.height, 2.5f);
    EXPECT_FLOAT_EQ(cursor.position.x, 5.0f);
    EXPECT_FLOAT_EQ(cursor.position.y, -7.5f);

    cursor.Update(60);  // past the end: exactly on the target
    EXPECT_EQ(cursor.width, 200.0f);
    EXPECT_EQ(cursor.height, 20.0f);
    EXPECT_EQ(cursor.position.x, 40.0f);
    EXPECT_EQ(cursor.position.y, -60.0f);
    EXPECT_FALSE(cursor.tween.IsRunning());

    // At rest, a target that moves on is not followed.
    option.position.Set(0, 0);
    cursor.Update(16);
    EXPECT_EQ(cursor.position.x, 40.0f);
}

TEST_F(CursorTest, ANewMoveStartsFromWhereTheGlideStands) {
    RectangleGDO other;
    other.New(100, 40, false);
    other.position.Set(0, 100);
    cursor.MoveTo(&option);
    cursor.Update(50);
    // Interrupts the first glide half-way. The values reached so far become the new start, so the
    // cursor does not jump, and the new glide takes a full 100 ms again.
    cursor.MoveTo(&other);
    EXPECT_FLOAT_EQ(cursor.startSize.x, 25.0f);
    EXPECT_FLOAT_EQ(cursor.startPosition.y, -7.5f);
    cursor.Update(100);
    EXPECT_EQ(cursor.width, 100.0f);
    EXPECT_EQ(cursor.position.y, 100.0f);
}

// A null target is accepted, and the cursor keeps its zero size and position both during and after
// the usual glide time.
TEST_F(CursorTest, MoveToNullGlidesNowhere) {
    cursor.MoveTo(nullptr);
    cursor.Update(50);
    cursor.Update(60);
    EXPECT_EQ(cursor.width, 0.0f);
    EXPECT_EQ(cursor.position.x, 0.0f);
}
