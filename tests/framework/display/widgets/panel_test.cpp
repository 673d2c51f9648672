/*
 * Opens and closes a panel around one content object and checks its vertical scale, its state
 * flags and the updates that get through. Show and Hide only start a change; the following Update
 * calls carry it out, so tests must tick the panel before they look at the settled state. An
 * animated change runs a 300 ms tween and needs one more update after it to settle.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/app/events.h"
#include "framework/display/rectangle_gdo.h"
#include "framework/display/widgets/panel.h"
#include "platform/headless/headless_backend.h"
#include "tests/support/fresh_globals.h"

namespace {

// Counts the updates that reach the panel's content.
class CountingBox : public RectangleGDO {
  public:
    int updates = 0;
    // Leaves out the base class on purpose of counting alone: the number rises once for each
    // update the panel passes on.
    void Update(int ms) override { ++updates; }
};

class PanelTest : public ::testing::Test {
  protected:
    FreshGlobals fresh;
    HeadlessBackend backend;
    Panel panel;
    // Non-owning. It is taken from the unique_ptr before the panel receives it and is valid only
    // as long as the panel keeps its content.
    CountingBox* box = nullptr;

    void SetUp() override {
        auto content = std::make_unique<CountingBox>();
        content->New(120, 80, false);
        box = content.get();
        panel.New(std::move(content));
    }
    // Updates of 16 ms until the panel stops animating (bounded).
    int RunUntilSettled() {
        // The bound of 100 ticks, 1600 ms, ends the loop even if the panel does not settle, so a
        // failure shows up in the checks and not as a hang.
        int ticks = 0;
        while (panel.IsAnimating() && ticks < 100) {
            panel.Update(16);
            ++ticks;
        }
        return ticks;
    }
};

}  // namespace

TEST_F(PanelTest, StartsClosedWithTheContentsSize) {
    EXPECT_FALSE(panel.IsShown());
    EXPECT_FALSE(panel.enabled);
    EXPECT_FALSE(panel.IsAnimating());
    EXPECT_EQ(panel.scale.y, 0.0f);
    EXPECT_EQ(panel.content, box);
    EXPECT_EQ(panel.GetChild(0), box);
    EXPECT_EQ(panel.Width(), 120.0f);
    EXPECT_EQ(panel.Height(), 80.0f);

    // Freed, the panel no longer measures a released content.
    auto sized = std::make_unique<CountingBox>();
    sized->New(120, 80, false);
    Panel freed;
    freed.New(std::move(sized));
    freed.Free();
    EXPECT_EQ(freed.content, nullptr);
    EXPECT_EQ(freed.Width(), 0.0f);

    Panel empty;
    // A null content is allowed: no child is added and the panel measures 0 by 0.
    empty.New(nullptr);
    EXPECT_EQ(empty.ChildCount(), 0);
    EXPECT_EQ(empty.Width(), 0.0f);
    EXPECT_EQ(empty.Height(), 0.0f);
}

TEST_F(PanelTest, ClosedPanelDoesNotUpdate) {
    panel.Update(16);
    EXPECT_EQ(box->updates, 0);
    EXPECT_FALSE(panel.IsShown());
}

TEST_F(PanelTest, InstantShowAndHideTakeEffectOnTheNextUpdate) {
    panel.Show(true);
    EXPECT_TRUE(panel.IsShown());
    EXPECT_FALSE(panel.IsAnimating());
    panel.Update(16);
    EXPECT_TRUE(panel.IsShown());
    EXPECT_TRUE(panel.enabled);
    EXPECT_EQ(panel.scale.y, 1.0f);
    EXPECT_EQ(box->updates, 1);

    panel.Hide(true);
    EXPECT_TRUE(panel.IsShown());  // still drawn until the update sees scale 0
    panel.Update(16);
    EXPECT_FALSE(panel.IsShown());
    EXPECT_FALSE(panel.enabled);
    // The update that closes the panel still reaches the content, so the count goes from 1 to 2.
    EXPECT_EQ(box->updates, 2);
}

TEST_F(PanelTest, AnimatedShowStretchesOverThreeHundredMsAndOvershoots) {
    panel.Show(false);
    EXPECT_TRUE(panel.IsAnimating());
    EXPECT_TRUE(panel.IsShown());
    EXPECT_EQ(panel.scale.y, 0.0f);

    float highest = 0;
    int ticks = 0;
    // Watches the tween, not IsAnimating, because the panel still reports animating when the tween
    // has just ended. 18 ticks make 288 ms and the 19th makes 304, past the 300.
    while (panel.tween.IsRunning() && ticks < 100) {
        panel.Update(16);
        highest = std::max(highest, panel.scale.y);
        ++ticks;
        EXPECT_TRUE(panel.IsAnimating());
    }
    // 19 ticks of 16 ms pass 300 ms; the pass ends exactly at full height.
    EXPECT_EQ(ticks, 19);
    EXPECT_EQ(panel.scale.y, 1.0f);
    EXPECT_GT(highest, 1.0f);  // the springy ease stretches the content beyond its size

    // This extra update notices the finished tween and settles the panel as open.
    panel.Update(16);
    EXPECT_FALSE(panel.IsAnimating());
    EXPECT_TRUE(panel.IsShown());
    EXPECT_TRUE(panel.enabled);
}

TEST_F(PanelTest, OpeningSpringsSymmetricallyAboutItsMiddle) {
    // In and out alike: half-way through the 300 ms the content is at half height.
    panel.Show(false);
    panel.Update(150);
    EXPECT_NEAR(panel.scale.y, 0.5f, 1e-4f);
    panel.Update(150);
    EXPECT_EQ(panel.scale.y, 1.0f);
}

TEST_F(PanelTest, AnimatedHideKeepsDrawingUntilTheUpdateAfterTheTween) {
    // Brings the panel to full height first, so that the hide runs its whole way from 1 to 0.
    panel.Show(true);
    panel.Update(16);
    panel.Hide(false);
    EXPECT_TRUE(panel.IsAnimating());
    // On the last of these ticks the scale is already 0, yet the panel stays shown and enabled;
    // the update after the loop switches both off.
    for (int i = 0; i < 19; ++i) {
        panel.Update(16);
        EXPECT_TRUE(panel.IsShown()) << "tick " << i;
        EXPECT_TRUE(panel.enabled);
    }
    EXPECT_EQ(panel.scale.y, 0.0f);
    EXPECT_FALSE(panel.tween.IsRunning());
    panel.Update(16);
    EXPECT_FALSE(panel.IsShown());
    EXPECT_FALSE(panel.enabled);
    EXPECT_FALSE(panel.IsAnimating());

    // Closed: further updates reach nothing until the next Show.
    const int before = box->updates;
    panel.Update(16);
    EXPECT_EQ(box->updates, before);
}

TEST_F(PanelTest, HideInTheMiddleOfTheOpeningClosesIt) {
    panel.Show(false);
    // Five ticks are 80 ms, well inside the 300 ms opening.
    for (int i = 0; i < 5; ++i) panel.Update(16);
    panel.Hide(false);
    EXPECT_GT(RunUntilSettled(), 0);
    EXPECT_FALSE(panel.IsShown());
    EXPECT_FALSE(panel.enabled);

    // Opening again shows that the interrupted run leaves nothing behind that would block a later
    // one.
    panel.Show(false);
    RunUntilSettled();
    EXPECT_TRUE(panel.IsShown());
    EXPECT_EQ(panel.scale.y, 1.0f);
}

TEST_F(PanelTest, DrawsItsContentSquashedVertically) {
    panel.position.Set(100, 100);
    panel.Show(false);
    for (int i = 0; i < 3; ++i) panel.Update(16);
    const float s = panel.scale.y;
    // At scale 0 the comparison below could not tell a squashed content from one that was not
    // drawn to size.
    ASSERT_NE(s, 0.0f);
    backend.ClearCalls();
    panel.Render();
    ASSERT_EQ(backend.Calls().size(), 1u);
    const DrawCall& call = backend.Calls()[0];
    EXPECT_EQ(call.op, DrawOp::FillRect);
    // Only the vertical factor follows the panel's scale; the width stays at 1 throughout the
    // animation.
    EXPECT_FLOAT_EQ(call.matrix.jy, s);
    EXPECT_FLOAT_EQ(call.matrix.ix, 1.0f);
}
