// A menu of labels in the main font, laid out as the pause menu lays out its
// rows, drawn with the real fonts: every row whole inside its own box, under
// the highlight that has glided onto the selected one.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/menu/menu_with_options.h"
#include "framework/text/label.h"
#include "tests/framework/display/widgets/baked_font_fixture.h"

using namespace widget_test;

namespace {

constexpr float kRowW = 230, kRowH = 22;

struct Row {
    const char* text;
    float y;
};
const Row kRows[] = {{"RESUME GAME", -40},
                     {"CHANGE CHARACTERS", -10},
                     {"   ENABLE MAP", 20},
                     {"INPUT OPTIONS", 50},
                     {"BACK TO TITLE", 80}};

std::unique_ptr<Label> MakeRow(const char* text) {
    auto label = std::make_unique<Label>();
    label->New(upheavalFont, 1.0f);
    label->hAlign = 0;
    label->fitMode = 1;
    label->SetFontScale(0.8f, 1.0f);
    label->SetBoxSize(kRowW, kRowH);
    label->SetText(text);
    return label;
}

}  // namespace

TEST_F(BakedFontTest, MenuOfLabelsDrawsEveryRowWholeInsideItsBox) {
    MenuWithOptions menu;
    menu.New(nullptr, 240, 200);
    menu.tint.Set(0, 0, 0);
    menu.position.Set(320, 180);
    for (const Row& row : kRows) menu.AddOption(MakeRow(row.text), 0, row.y);
    menu.SelectIndex(0);
    menu.Update(100);
    menu.SelectIndex(1);
    menu.Update(50);
    menu.Update(50);
    // The highlight took the row's box, not its text's width.
    EXPECT_EQ(menu.cursor->width, kRowW);
    EXPECT_EQ(menu.cursor->height, kRowH);

    backend.ClearCalls();
    menu.Render();
    const std::vector<ScreenBox> rects = FilledBoxes(backend);
    ASSERT_EQ(rects.size(), 2u);
    const ScreenBox& background = rects[0];
    EXPECT_EQ(background.r, 0);
    // The cursor is drawn before (under) the texts, on the selected row.
    EXPECT_EQ(rects[1].r, 96);
    EXPECT_FLOAT_EQ(rects[1].top, 180 - 10 - kRowH / 2);
    EXPECT_FLOAT_EQ(rects[1].left, 320 - kRowW / 2);
    const size_t cursorCall = [&] {
        for (size_t i = 0; i < backend.Calls().size(); ++i)
            if (backend.Calls()[i].op == DrawOp::FillRect && backend.Calls()[i].r == 96) return i;
        return backend.Calls().size();
    }();
    for (size_t i = 0; i < cursorCall; ++i)
        EXPECT_NE(backend.Calls()[i].op, DrawOp::ImageRegionTransformed) << i;

    // Glyphs come row by row, in the order of the options.
    const std::vector<ScreenBox> glyphs = GlyphBoxes(backend);
    size_t next = 0;
    for (int i = 0; i < menu.OptionCount(); ++i) {
        const Row& row = kRows[i];
        auto* label = dynamic_cast<Label*>(menu.GetOption(i));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->lines, std::vector<std::string>{row.text}) << "cut";
        const ScreenBox box = CentredBox(320, 180 + row.y, kRowW, kRowH);
        const int ink = InkUnits(row.text);
        ASSERT_LE(next + ink, glyphs.size()) << row.text;
        for (int g = 0; g < ink; ++g) {
            const ScreenBox& glyph = glyphs[next + g];
            EXPECT_TRUE(box.Contains(glyph)) << row.text << " glyph " << g << " " << glyph;
            EXPECT_TRUE(background.Contains(glyph)) << row.text << " " << glyph;
        }
        next += ink;
    }
    EXPECT_EQ(next, glyphs.size());
    menu.Free();
}
