// The toast and the key warning drawn with the real fonts, where they stand on
// the 640 x 360 screen.
#include <gtest/gtest.h>

#include <memory>

#include "framework/display/empty_gdo_container.h"
#include "framework/display/widgets/press_any_key_warning.h"
#include "framework/display/rectangle_gdo.h"
#include "framework/display/widgets/toast_popup.h"
#include "framework/text/label.h"
#include "framework/text/label_variants.h"
#include "tests/framework/display/widgets/baked_font_fixture.h"

using namespace widget_test;

namespace {

class BakedFontWidgetsTest : public BakedFontTest {
  protected:
    // The overlay at the centre of the screen, as the stages place it.
    EmptyGDOContainer overlay;
    void SetUp() override {
        BakedFontTest::SetUp();
        overlay.New();
        overlay.position.Set(320, 180);
    }
    void TearDown() override {
        overlay.Free();
        BakedFontTest::TearDown();
    }
};

}  // namespace

TEST_F(BakedFontWidgetsTest, ToastTitleIsDrawnWholeInsideTheRestingBox) {
    for (const char* title : {"PLAYER 1", "PLAYER 2"}) {
        auto made = std::make_unique<ToastPopup>();
        made->New(title);
        ToastPopup* toast = overlay.AddChildAt(std::move(made), -1, -220, 156);
        auto device = std::make_unique<RectangleGDO>();
        device->New(180, 20, false);
        toast->ShowContent(std::move(device));
        for (int i = 0; i < 30; ++i) toast->Update(16);  // slid in, holding
        ASSERT_GT(toast->holdTime, 0);

        EXPECT_EQ(toast->titleLabel->lines, std::vector<std::string>{title}) << "cut";
        EXPECT_FLOAT_EQ(toast->titleLabel->EffectiveScaleX(), 0.375f);
        backend.ClearCalls();
        overlay.Render();
        const std::vector<ScreenBox> rects = FilledBoxes(backend);
        ASSERT_EQ(rects.size(), 2u);  // the box, then the content
        const ScreenBox& box = rects[0];
        EXPECT_EQ(box.r, 64);
        // Resting on the bottom edge of the screen, in the left corner.
        EXPECT_FLOAT_EQ(box.bottom, 360.0f);
        EXPECT_FLOAT_EQ(box.left, 0.0f);
        EXPECT_FLOAT_EQ(box.right, 200.0f);

        const ScreenBox titleBox = CentredBox(100, 312 + 24 - 14, 190, 16);
        const std::vector<ScreenBox> glyphs = GlyphBoxes(backend);
        ASSERT_EQ(static_cast<int>(glyphs.size()), InkUnits(title)) << title;
        for (const ScreenBox& glyph : glyphs) {
            EXPECT_TRUE(titleBox.Contains(glyph)) << title << " " << glyph;
            EXPECT_EQ(glyph.r, 255);  // white on the grey box
            // Above the content, which starts at its own top edge.
            EXPECT_LE(glyph.bottom, rects[1].top) << glyph;
        }
        // Left-aligned: the first glyph starts at the box's left edge.
        EXPECT_NEAR(glyphs.front().left, titleBox.left, 2.0f);
        toast->Free();
        std::unique_ptr<GDO> removed = overlay.RemoveChildAt(overlay.IndexOfChild(toast));
    }
}

TEST_F(BakedFontWidgetsTest, KeyWarningTextFitsTheBlackBoxAndBlinks) {
    auto made = std::make_unique<PressAnyKeyWarning>();
    made->New();
    PressAnyKeyWarning* warning = overlay.AddChild(std::move(made));
    EXPECT_EQ(warning->label->lines, std::vector<std::string>{"PRESS ANY KEY"});
    EXPECT_LE(warning->label->textSize.x, 220.0f);

    backend.ClearCalls();
    overlay.Render();
    const std::vector<ScreenBox> rects = FilledBoxes(backend);
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0].r, 255);  // the white frame
    EXPECT_EQ(rects[1].r, 0);    // the black box inside it
    const ScreenBox inner = CentredBox(320, 180, 222, 42);
    EXPECT_FLOAT_EQ(rects[1].left, inner.left);
    EXPECT_FLOAT_EQ(rects[1].top, inner.top);

    const std::vector<ScreenBox> glyphs = GlyphBoxes(backend);
    ASSERT_EQ(static_cast<int>(glyphs.size()), InkUnits("PRESS ANY KEY"));
    const ScreenBox labelBox = CentredBox(320, 180, 220, 40);
    for (const ScreenBox& glyph : glyphs) {
        EXPECT_TRUE(labelBox.Contains(glyph)) << glyph;
        EXPECT_EQ(glyph.r, 255);
    }
    // Centred: as much room on the left as on the right.
    EXPECT_NEAR(glyphs.front().left - labelBox.left, labelBox.right - glyphs.back().right, 4.0f);

    // Hidden in the second half of its 250 ms period: nothing of the text is drawn.
    overlay.Update(200);
    backend.ClearCalls();
    overlay.Render();
    EXPECT_TRUE(GlyphBoxes(backend).empty());
    EXPECT_EQ(FilledBoxes(backend).size(), 2u);
}
