// The two fonts baked at build time, read back through the font reader: every
// glyph on its page, and the game's texts fit the boxes they are shown in.
#include <gtest/gtest.h>

#include "framework/text/label.h"
#include "framework/text/retro_font.h"
#include "tests/framework/text/text_fixture.h"
#include "tests/support/fresh_globals.h"

using namespace text_test;

namespace {

class BakedFontsTest : public ::testing::Test {
  protected:
    FreshGlobals fresh;
    HeadlessBackend backend;
    void SetUp() override {
        backend.SetDataFolder(std::string(QUARN_BUILD_DIR) + "/assets");
        LoadGlobalFonts();
        ASSERT_FALSE(pressStartFont->glyphs.empty()) << "fonts not baked";
        ASSERT_FALSE(upheavalFont->glyphs.empty()) << "fonts not baked";
    }
};

TEST_F(BakedFontsTest, EveryPrintableGlyphLiesInsideItsPage) {
    for (Font* font : {pressStartFont, upheavalFont}) {
        ASSERT_EQ(font->pages.size(), 1u);
        ImageHandle page = font->pages.at(0)->GetImage();
        ASSERT_TRUE(page);
        const int w = ImageFrameWidth(page), h = ImageFrameHeight(page);
        for (int unit = 32; unit <= 126; ++unit) {
            ASSERT_EQ(font->glyphs.count(unit), 1u) << font->GetPath() << " " << unit;
            const CharInfo& g = font->glyphs.at(unit);
            EXPECT_EQ(g.page, 0);
            EXPECT_GE(g.x, 0);
            EXPECT_GE(g.y, 0);
            EXPECT_LE(g.x + g.width, w) << unit;
            EXPECT_LE(g.y + g.height, h) << unit;
            EXPECT_GT(g.xadvance, 0) << unit;
            if (unit != 32) {
                EXPECT_GT(g.width * g.height, 0) << font->GetPath() << " " << unit;
            }
        }
    }
}

TEST_F(BakedFontsTest, MetricsSuitTheLabels) {
    EXPECT_LE(pressStartFont->GetLineHeight(), 33);
    EXPECT_LE(upheavalFont->GetLineHeight(), 22);
    for (int digit = '0'; digit <= '9'; ++digit) {
        EXPECT_LE(pressStartFont->glyphs.at(digit).xadvance, 29);
        EXPECT_LE(upheavalFont->glyphs.at(digit).xadvance, 16);
    }
    // Capitals of the main font cover line row 10 and rows from 14 on, so both
    // shade stripes of the recoloured font show.
    for (int unit = 'A'; unit <= 'Z'; ++unit) {
        const CharInfo& g = upheavalFont->glyphs.at(unit);
        EXPECT_LE(g.yoffset, 4) << char(unit);
        EXPECT_GE(g.yoffset + g.height, 17) << char(unit);
        if (unit != 'Q') {
            EXPECT_LE(g.yoffset + g.height, 20) << char(unit);
        }
    }
}

struct FitCase {
    bool small;
    float scaleX, scaleY;
    float boxW, boxH;
    int maxLines;  // 1: one line cut to the box; more: wrapped
    float lineSpacing;
    const char* text;
};

// Texts from the screens at the scale and box they are shown in: each must
// keep every unit and every line it needs (fit 1 cuts, boxes drop lines).
TEST_F(BakedFontsTest, GameTextsFitTheirBoxes) {
    const FitCase cases[] = {
        {true, 0.375f, 0.375f, 190, 16, 1, 1, "PLAYER 2"},
        {true, 0.25f, 0.25f, 160, 12, 1, 1, "CAP'N VAN DERDECKEN"},
        {true, 0.5f, 0.5f, 44, 24, 1, 1, "000"},
        {true, 0.5f, 0.5f, 160, 32, 1, 1, "NICKNAMES"},
        {true, 0.5f, 0.5f, 620, 20, 1, 1, "PRESS ANY KEY"},
        {true, 0.3f, 0.3f, 238, 48, 2, 2.0f, "NOT IMPLEMENTED YET! :("},
        {true, 0.45f, 0.45f, 380, 70, 2, 1.85f,
         "ARR! THE SEA BE MY ONLY TRUE LOVE, AND GOLD MY SECOND!"},
        {false, 0.8f, 1.0f, 230, 22, 1, 1, "CHANGE CHARACTERS"},
        {false, 0.5f, 1.0f, 220, 22, 1, 1, "DEFAULT SETTINGS"},
        {false, 1.0f, 1.0f, 120, 22, 1, 1, "TREASURE"},
        {false, 1.0f, 1.0f, 170, 22, 1, 1, "x120 vs x115"},
        {false, 2.0f, 2.0f, 100, 44, 1, 1, "999"},
        {false, 0.5f, 1.0f, 160, 44, 2, 1, "Archaeologist / Adventurer"},
    };
    for (const FitCase& c : cases) {
        Label label;
        label.New(c.small ? pressStartFont : upheavalFont, 1.0f);
        label.SetFontScale(c.scaleX, c.scaleY);
        label.SetLineSpacing(c.lineSpacing);
        label.SetFitMode(c.maxLines > 1 ? 0 : 1);
        label.SetBoxSize(c.boxW, c.boxH);
        label.SetText(c.text);
        ASSERT_LE(static_cast<int>(label.lines.size()), c.maxLines) << c.text;
        if (c.maxLines == 1) {
            EXPECT_EQ(label.lines[0], c.text);
        }
        backend.ClearCalls();
        label.Draw();
        int glyphs = 0;
        for (const std::string& line : label.lines)
            for (char ch : line) glyphs += ch != ' ';
        int drawnInk = 0;
        for (const DrawCall& d : GlyphDraws(backend)) drawnInk += d.args[4] > 0;
        EXPECT_EQ(drawnInk, glyphs) << c.text;
    }
}

TEST_F(BakedFontsTest, RecolouredMainFontBuilds) {
    const int mainColour[3] = {240, 240, 240}, shade[3] = {160, 160, 240};
    RetroFont fx;
    fx.New(mainColour, shade);
    ASSERT_EQ(fx.pages.size(), 1u);
    EXPECT_EQ(fx.pages.at(0)->GetPath(), ":__upheaval_0.png:");
}

}  // namespace
