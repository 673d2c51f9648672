/*
 * Checks how a Label breaks text into lines, measures and aligns them, and how its shadow,
 * blinking, counting and effect variants behave over time. Nearly all tests use a grid font with
 * easy numbers, so line widths are multiples of 8 at scale 1. Setters lay the text out again, so
 * tests can change text, box or scale in different orders and read lines, lineWidths and textSize
 * directly. Placement is read from the recorded glyph draws, and the timed variants are driven by
 * explicit Update calls instead of a clock.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "framework/app/events.h"
#include "framework/display/color_stack.h"
#include "framework/text/label.h"
#include "framework/text/label_variants.h"
#include "tests/framework/text/text_fixture.h"

using namespace text_test;

namespace {

// Grid font: every glyph 8 wide, line height 10.
class LabelTest : public TextTest {
  protected:
    // Labels receive only the plain pointer. They are locals of the test bodies, so the fixture's
    // font outlives them.
    std::unique_ptr<Font> font = MakeGridFont();

    // Returns a copy of the lines, since the label ends with this call. A boxWidth of 0 means no
    // width limit.
    std::vector<std::string> Wrap(const std::string& text, float boxWidth, bool anywhere = false) {
        Label label;
        label.New(font.get(), 1.0f);
        if (anywhere) label.SetBreakAnywhere();
        label.SetBoxSize(boxWidth, 0);
        label.SetText(text);
        return label.lines;
    }
};

using Lines = std::vector<std::string>;

TEST_F(LabelTest, WrapModeLines) {
    const std::string red = ColorCode(255, 0, 0);
    struct Case {
        std::string text;
        float box;
        bool anywhere;
        Lines lines;
    } cases[] = {
        {"", 0, false, {}},
        {"AB CD", 0, false, {"AB CD"}},
        {"AB CD EF", 40, false, {"AB CD", "EF"}},  // the breaking space is dropped
        {"AB\nCD", 0, false, {"AB", "CD"}},
        {"AB\r\nCD", 0, false, {"AB", "", "CD"}},
        {"ABCDEFG", 24, true, {"ABC", "DEF", "G"}},
        // The colour current at the break opens the next line.
        {"A" + red + "B CD", 24, false, {"A" + red + "B", red + "CD"}},
        {"A" + red + "B\nC", 0, false, {"A" + red + "B", red + "C"}},
        // An over-long word: empty lines, then the word whole.
        {"AAAA BBBBBBBBBB", 40, false, {"AAAA", "", "", "", "", "", "BBBBBBBBBB"}},
        // A line feed never lets an old break position pull text back.
        {"AB CD\nEFGHIJKL", 40, false, {"AB CD", "", "", "", "EFGHIJKL"}},
    };
    // A width of 40 holds five units and 24 holds three. An over-long word adds one empty line for
    // each unit past the limit: ten Bs in 40 give five, and the eight units of EFGHIJKL give
    // three. CR and LF each end a line, so a CRLF pair leaves an empty line between the two texts.
    for (const Case& c : cases) EXPECT_EQ(Wrap(c.text, c.box, c.anywhere), c.lines) << c.text;
}

TEST_F(LabelTest, MeasuresLinesAndBlock) {
    Label label;
    label.New(font.get(), 0.5f);
    label.SetText("ABC\nA\nAB");
    label.SetLineSpacing(1.5f);
    // The text was first laid out at scale 0.5, so the widths below also show that changing the
    // scale measures the lines again.
    label.SetFontScale(1.0f, 1.0f);
    EXPECT_EQ(label.lineWidths, (std::vector<int>{24, 8, 16}));
    EXPECT_FLOAT_EQ(label.textSize.x, 24);
    EXPECT_FLOAT_EQ(label.textSize.y, 40);  // 10 + 2 * 1.5 * 10
    EXPECT_FLOAT_EQ(label.Width(), 24);
    label.SetBoxSize(100, 0);
    // Each axis is decided separately: the box width of 100 replaces the text width, while the box
    // height of 0 leaves the measured 40.
    EXPECT_FLOAT_EQ(label.Width(), 100);
    EXPECT_FLOAT_EQ(label.Height(), 40);
    label.SetText("");
    EXPECT_TRUE(label.lines.empty());
    EXPECT_FLOAT_EQ(label.textSize.y, 0);

    Label noFont;
    noFont.New(nullptr, 1.0f);
    noFont.SetText("AB\nCD");
    // Line feeds still split the text without a font; only the measuring yields 0 and the drawing
    // nothing.
    EXPECT_EQ(noFont.lines.size(), 2u);
    EXPECT_FLOAT_EQ(noFont.textSize.x, 0);
    noFont.Render();
    EXPECT_TRUE(GlyphDraws(backend).empty());
}

TEST_F(LabelTest, HugeAdvancesSaturate) {
    // A damaged font's advance scaled past the int range: the width saturates
    // instead of wrapping to a negative value.
    font->glyphs['A'].xadvance = 2000000000;
    // At scale 2 one advance is 4000000000, beyond INT32_MAX. Every alignment is tried because the
    // saturated width also goes into the computed start position.
    for (int hAlign : {-1, 0, 1}) {
        Label label;
        label.New(font.get(), 2.0f);
        label.hAlign = hAlign;
        label.SetText("AA");
        ASSERT_EQ(label.lineWidths.size(), 1u);
        EXPECT_EQ(label.lineWidths[0], INT32_MAX);
        label.Render();
    }
    // Three labels with two glyphs each: even with this width both glyphs are still drawn.
    EXPECT_EQ(GlyphDraws(backend).size(), 6u);
}

TEST_F(LabelTest, FitModesCutOrScaleOneLine) {
    Label label;
    label.New(font.get(), 1.0f);
    label.SetText("ABCDE\nF");
    label.SetBoxSize(20, 0);
    label.SetFitMode(1);
    // Two units take 16 of the 20 available, and a third would need 24.
    EXPECT_EQ(label.lines, Lines{"AB"});
    label.SetBoxSize(3, 0);
    EXPECT_EQ(label.lines, Lines{"A"});  // at least the first unit
    label.SetBoxSize(0, 0);
    EXPECT_EQ(label.lines, Lines{"ABCDE\nF"});  // line feeds stay inside the one line

    label.SetText("ABCDEFGH");  // 64 wide
    label.SetFitMode(2);
    label.SetBoxSize(32, 0);
    EXPECT_EQ(label.lines, Lines{"ABCDEFGH"});
    // Mode 2 keeps the whole text and squeezes it: 32 / 64 = 0.5, on the x axis only until uniform
    // scaling is switched on.
    EXPECT_FLOAT_EQ(label.EffectiveScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(label.EffectiveScaleY(), 1.0f);
    label.SetUniformScale();
    EXPECT_FLOAT_EQ(label.EffectiveScaleY(), 0.5f);
    label.SetBoxSize(200, 4);  // the height limits now
    // The width would now allow more than 1, but the height gives 4 / 10 = 0.4, and uniform
    // scaling takes the smaller value for both axes.
    EXPECT_FLOAT_EQ(label.EffectiveScaleX(), 0.4f);
    EXPECT_FLOAT_EQ(label.EffectiveScaleY(), 0.4f);
    // Fitting is worked out on top of fontScale and never written into it, so a larger box later
    // is not affected by an earlier squeeze.
    EXPECT_FLOAT_EQ(label.fontScale.x, 1.0f);
}

TEST_F(LabelTest, FloatPropertiesRelayout) {
    Label label;
    label.New(font.get(), 1.0f);
    label.SetText("AB");
    EXPECT_TRUE(label.SetFloatProperty("fontscale", 2.0f));
    EXPECT_FLOAT_EQ(label.textSize.x, 32);
    // Only x changes: 16 units of text width at 0.5 make 8, while y keeps the 2 set for both axes
    // above.
    EXPECT_TRUE(label.SetFloatProperty("fontscale.x", 0.5f));
    EXPECT_FLOAT_EQ(label.fontScale.y, 2.0f);
    EXPECT_FLOAT_EQ(label.textSize.x, 8);
    EXPECT_TRUE(label.SetFloatProperty("width", 50));
    EXPECT_FLOAT_EQ(label.boxSize.y, 20);  // the current height (one line at 2.0)
    EXPECT_TRUE(label.SetFloatProperty("height", 30));
    EXPECT_FLOAT_EQ(label.boxSize.x, 50);
    EXPECT_TRUE(label.SetFloatProperty("alpha", 0.5f));
    EXPECT_FALSE(label.SetFloatProperty("nonsense", 1));
}

// One alignment and box with the expected start of the text. The box is centred on the origin, so
// 100 spans -50 to 50: right-aligned text starts at 50 - 32 = 18, and a bottom-aligned block at 50
// - 20 = 30.
struct DrawCase {
    int hAlign;
    int vAlign;
    float boxW, boxH;
    float x0, y0;  // where the first line's first glyph lands
};

TEST_F(LabelTest, AlignmentPlacesTheBlockInTheBox) {
    // Two lines "ABCD" (32) and "AB" (16), line height 10 -> block 20 high.
    const DrawCase cases[] = {
        {0, 0, 0, 0, -16, -10},  // no box: centred on the origin
        {-1, -1, 100, 100, -50, -50}, {1, 0, 100, 100, 50 - 32, -10},
        {0, 1, 100, 100, -16, 30},  // the block ends at the box's bottom edge
        {0, 0, 100, 10, -16, -5},   // taller than the box: starts at its top; line 2 cut
    };
    for (const DrawCase& c : cases) {
        Label label;
        label.New(font.get(), 1.0f);
        label.SetText("ABCD\nAB");
        label.hAlign = c.hAlign;
        label.vAlign = c.vAlign;
        label.SetBoxSize(c.boxW, c.boxH);
        backend.ClearCalls();
        label.Draw();
        std::vector<DrawCall> draws = GlyphDraws(backend);
        ASSERT_FALSE(draws.empty());
        EXPECT_FLOAT_EQ(draws[0].args[0], c.x0) << c.hAlign << " " << c.vAlign;
        EXPECT_FLOAT_EQ(draws[0].args[1], c.y0) << c.hAlign << " " << c.vAlign;
        // Four glyphs of the first line plus two of the second; in the box of height 10 the second
        // line is left out.
        EXPECT_EQ(draws.size(), c.boxH == 10 ? 4u : 6u);
    }
}

TEST_F(LabelTest, ALineWithoutAStoredWidthIsMeasuredWhenDrawn) {
    // A line appended after the layout has no stored width: drawing must not
    // read past the widths.
    Label label;
    label.New(font.get(), 1.0f);
    label.SetText("AB");
    label.hAlign = 1;
    label.SetBoxSize(100, 0);
    label.lines.push_back("ABCD");
    backend.ClearCalls();
    label.Draw();
    std::vector<DrawCall> draws = GlyphDraws(backend);
    // Two glyphs from the laid-out line and four from the appended one, so index 2 is the first
    // glyph of the appended line.
    ASSERT_EQ(draws.size(), 6u);
    EXPECT_FLOAT_EQ(draws[2].args[0], 50 - 32);  // right-aligned by its measured width
}

TEST_F(LabelTest, ShadowDrawsAnOffsetCopyInItsColourFirst) {
    LabelWithShadow label;
    label.New(font.get(), 1.0f);
    label.SetText("A");
    SetCurrentColor(200, 100, 50);
    label.Draw();
    std::vector<DrawCall> draws = GlyphDraws(backend);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].r, 82);
    EXPECT_FLOAT_EQ(draws[0].matrix.tx, 2);
    EXPECT_FLOAT_EQ(draws[0].matrix.ty, 2);
    // The shadow sets its own colour and offset, and both must be undone before the text itself is
    // drawn on top of it.
    EXPECT_EQ(draws[1].r, 200);
    EXPECT_FLOAT_EQ(draws[1].matrix.tx, 0);
}

TEST_F(LabelTest, BlinkingLabelShowsTheFirstHalfOfEachPeriod) {
    BlinkingLabel label;
    label.New(font.get(), 1.0f, 1.0f);
    EXPECT_EQ(label.period, 500);
    // With a period of 500 the time runs 100, 250, 251, 499, 500, then 600, which wraps to 100.
    // Both limits are inclusive: 250 is still shown and 500 is still hidden, because the wrap
    // happens only past the period.
    const std::pair<int, bool> steps[] = {{100, true},  {150, true}, {1, false},
                                          {248, false}, {1, false},  {100, true}};
    for (auto [ms, shown] : steps) {
        label.Update(ms);
        EXPECT_EQ(label.visible, shown) << label.time;
    }
    EXPECT_EQ(label.time, 100);
    BlinkingLabel fast;
    EXPECT_EQ(fast.New(font.get(), 2.0f, 1.0f)->period, 250);
}

class CountListener : public EventListener {
  public:
    int fired = 0;
    void OnEvent(Object*, int, Object*) override { ++fired; }
};

TEST_F(LabelTest, IncrementalLabelCountsAndFiresOnce) {
    IncrementalIntLabel label;
    label.New(font.get(), 1.0f);
    CountListener listener;
    AddListener(&listener, &label, kCountFinishedEvent);
    label.SetTarget(5);
    // Short distances are counted one per update whatever the milliseconds: four updates show 4,
    // and the fifth reaches 5 and fires.
    for (int i = 0; i < 4; ++i) label.Update(16);
    EXPECT_EQ(label.GetText(), "4");
    EXPECT_EQ(listener.fired, 0);
    label.Update(16);
    label.Update(16);
    EXPECT_EQ(label.GetText(), "5");
    EXPECT_EQ(listener.fired, 1);

    label.SetTarget(-100);  // downward: 105 away -> one step of 10, then ones
    label.Update(16);
    EXPECT_EQ(label.shown, -5);
    label.Update(16);
    EXPECT_EQ(label.shown, -6);
    label.FinishCount();
    EXPECT_EQ(label.GetText(), "-100");
    EXPECT_EQ(listener.fired, 2);
    // The count already stands on its target, so finishing again must not fire a second event.
    label.FinishCount();
    EXPECT_EQ(listener.fired, 2);

    int updates = 0;
    label.SetTarget(150);
    while (label.shown != label.target) ++updates, label.Update(16);
    // Steps of 10 apply only while more than 100 is left: 15 of them reduce 250 to exactly 100,
    // and the rest goes in ones.
    EXPECT_EQ(updates, 15 + 100);  // 250 away
    // The listener is a local, so its entry is removed before it goes out of scope.
    RemoveListener(&listener);
}

TEST_F(LabelTest, FxLabelIsVisibleOnlyWhileItsEffectRuns) {
    FXLabel label;
    label.New(font.get(), 1.0f);
    EXPECT_FALSE(label.visible);
    EXPECT_EQ(label.fitMode, 1);
    label.ShowText("AB");
    EXPECT_EQ(label.lines, Lines{"AB"});
    label.Update(100);
    EXPECT_TRUE(label.visible);
    EXPECT_GT(label.scale.y, 0.0f);
    // Two more seconds are enough for the effect to run out, after which the label hides itself.
    for (int i = 0; i < 20; ++i) label.Update(100);
    EXPECT_FALSE(label.visible);
    label.ShowText("");  // replays with the old text
    label.Update(16);
    EXPECT_TRUE(label.visible);
    EXPECT_EQ(label.GetText(), "AB");
}

}  // namespace
