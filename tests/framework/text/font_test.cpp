/*
 * Tests the bitmap font from its description file to the glyphs it draws. The file tests write a
 * .fnt text and its pages into a scratch folder, load them with New and inspect the parsed
 * records, or expect the process to exit when a page is unusable. The tokenizer is tested on its
 * own. The drawing tests skip the file and use a grid font built in memory, comparing measured
 * widths and the draw calls recorded by the headless backend. Measuring and drawing share rules
 * for kerning, missing glyphs and colour codes, but differ on a colour code that is cut short.
 */
#include <gtest/gtest.h>

#include "framework/display/color_stack.h"
#include "framework/display/packed_image.h"
#include "framework/text/font.h"
#include "framework/text/sequential_tokenizer.h"
#include "tests/framework/text/text_fixture.h"

using namespace text_test;

namespace {

class FontFileTest : public TextTest {};

// Irregular on purpose: line ends are mixed, the header announces 3 chars while five char lines
// follow, id 66 comes twice, several fields are left out and the last keyword is unknown. None of
// this may stop the load. Other tests edit this text by searching for exact pieces of it, so a
// change here can break them.
constexpr const char* kWellFormed =
    "info face=\"Test\" size=10\r\n"
    "common lineHeight=15   base=12 scaleW=64 scaleH=32 pages=1\r\n"
    "page id=0 file=\"font_0.png\"\n"
    "chars count=3\n"
    "char id=65 x=0 y=0 width=8 height=10 xoffset=1 yoffset=2 xadvance=8 page=0 chnl=15\n"
    "char id=86 x=8 y=0 width=8 height=10 xoffset=0 yoffset=0 xadvance=8 page=0\n"
    "char id=32 x=0 y=0 width=0 height=0 xadvance=5\n"
    "char id=66 x=16 xadvance=3\n"
    "char id=66 x=24 y=1 xadvance=9 page=0\n"
    "kernings count=1\n"
    "kerning first=65 second=86 amount=-2\n"
    "mystery a=1 b=2\n";

TEST_F(FontFileTest, ReadsEveryRecordOfAWellFormedFile) {
    WritePage("font_0.png", 64, 32);
    WriteFile("test.fnt", kWellFormed);
    Font font;
    font.New("test.fnt");
    EXPECT_EQ(font.GetPath(), "test.fnt");
    EXPECT_EQ(font.commonInfo.lineHeight, 15);  // runs of blanks and CRs are harmless
    EXPECT_EQ(font.commonInfo.base, 12);
    EXPECT_EQ(font.commonInfo.scaleW, 64);
    EXPECT_EQ(font.commonInfo.pages, 1);
    ASSERT_EQ(font.pages.size(), 1u);
    ASSERT_TRUE(font.pages[0]->GetImage());
    EXPECT_EQ(font.pages[0]->GetPath(), "font_0.png");
    // Five char lines give four glyphs, because id 66 is stored once.
    ASSERT_EQ(font.glyphs.size(), 4u);
    const CharInfo& a = font.glyphs[65];
    EXPECT_EQ(a.width, 8);
    EXPECT_EQ(a.xoffset, 1);
    EXPECT_EQ(a.yoffset, 2);
    // The later line replaces the earlier one whole (x=16 and advance 3 are gone).
    EXPECT_EQ(font.glyphs[66].x, 24);
    EXPECT_EQ(font.glyphs[66].y, 1);
    EXPECT_EQ(font.glyphs[66].xadvance, 9);
    // Kerning belongs to an ordered pair, so the reverse order has none.
    EXPECT_EQ(font.GetKerning(65, 86), -2);
    EXPECT_EQ(font.GetKerning(86, 65), 0);
}

TEST_F(FontFileTest, MissingFileGivesAnEmptyFontThatDrawsNothing) {
    Font font;
    font.New("nothing_here.fnt");
    EXPECT_TRUE(font.glyphs.empty());
    EXPECT_TRUE(font.pages.empty());
    EXPECT_EQ(font.GetLineHeight(), 0);
    EXPECT_EQ(font.GetTextWidth("HELLO"), 0);
    font.DrawText("HELLO", 0, 0, true, 1, 1);
    EXPECT_TRUE(GlyphDraws(backend).empty());
}

// A number is read up to the first character that does not fit, so "12px" gives 12 and "-3x" gives
// -3. A missing or empty value gives 0.
TEST_F(FontFileTest, OddValuesReadLikeAtoi) {
    WritePage("p.png", 1, 1);
    WriteFile("odd.fnt",
              "page id=0 file=p.png\n"
              "common lineHeight=12px base=-3x scaleW= 7 pages\n"
              "char id=65 x=99999999999 y=-99999999999 xadvance==4 width=3=9\n"
              "char\tid=66 xadvance=1\n"
              "kerning first=65 second=66\n");
    Font font;
    font.New("odd.fnt");
    EXPECT_EQ(font.commonInfo.lineHeight, 12);
    EXPECT_EQ(font.commonInfo.base, -3);
    EXPECT_EQ(font.commonInfo.scaleW, 0);  // "scaleW=" and "7" are two pieces
    EXPECT_EQ(font.commonInfo.pages, 0);
    const CharInfo& a = font.glyphs[65];
    EXPECT_EQ(a.x, INT32_MAX);  // saturated, never undefined
    EXPECT_EQ(a.y, INT32_MIN);
    EXPECT_EQ(a.xadvance, 0);  // "=4" is the third part
    EXPECT_EQ(a.width, 3);
    // A tab is no separator: "char\tid=66" is an unknown keyword.
    EXPECT_EQ(font.glyphs.count(66), 0u);
    EXPECT_EQ(font.GetKerning(65, 66), 0);
    // A kerning line without an amount still makes an entry, with amount 0.
    EXPECT_EQ(font.kernings.count(65), 1u);
}

using FontFileDeathTest = FontFileTest;

// GoogleTest runs suites whose name ends in DeathTest before the others.
TEST_F(FontFileDeathTest, PageThatCannotLoadIsFatal) {
    struct Case {
        const char* line;
        const char* message;
    } cases[] = {
        {"page id=0 file=\"missing.png\"", "Font:: Couldn't load page texture from 'missing.png'"},
        // Quoted on one side only: the quote stays in the name.
        {"page id=0 file=\"font_0.png", "Font:: Couldn't load page texture from '\"font_0.png'"},
        // A name from the file may not leave the data folder.
        {"page id=0 file=\"../secret.png\"",
         "Font:: Couldn't load page texture from '../secret.png'"},
        {"page id=0 file=/etc/secret.png",
         "Font:: Couldn't load page texture from '/etc/secret.png'"},
    };
    // The data folder is "inner"; a real image lies just outside it.
    WritePage("secret.png", 4, 4);
    // WriteFile still writes relative to the outer folder, hence the "inner/" prefix below. Since
    // ../secret.png really exists, that case fails because of its path and not because the file is
    // absent.
    std::filesystem::create_directories(folder / "inner");
    backend.SetDataFolder((folder / "inner").string());
    for (const Case& c : cases) {
        // With a loadable font_0.png in place, the one-sided quote case can only fail through the
        // quote kept in the name.
        WriteFile("inner/font_0.png", EncodePng(1, 1, {0xFFFFFFFFu}));
        WriteFile("inner/bad.fnt", c.line);
        EXPECT_EXIT(Font().New("bad.fnt"), ::testing::ExitedWithCode(1), c.message) << c.line;
    }
}

// A glyph on a page that the file does not load stops the game when the font
// loads, at start, not when the glyph is first drawn in the middle of play.
// The message names the description file.
TEST_F(FontFileDeathTest, AGlyphOnAMissingPageIsFatalAtLoad) {
    const std::string wellFormed = kWellFormed;
    // Changes the first match only, and the piece must occur: otherwise find returns npos and
    // replace throws. In the first case the line of id 65 does not match, since chnl follows its
    // page, so it is glyph 86 that moves to page 7.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = wellFormed;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Case {
        std::string text;
        const char* message;
    } cases[] = {
        {replaced("xadvance=8 page=0\n", "xadvance=8 page=7\n"),
         "Font:: Charset page 7 not found!"},
        {replaced("page id=0 file=\"font_0.png\"\n", ""), "Font:: Charset page 0 not found!"},
        {replaced("page id=0", "page id=1"), "Font:: Charset page 0 not found!"},
    };
    WritePage("font_0.png", 64, 32);
    for (const Case& c : cases) {
        WriteFile("bad.fnt", c.text);
        EXPECT_EXIT(Font().New("bad.fnt"), ::testing::ExitedWithCode(1),
                    std::string(c.message) + "\ndata file: .*/bad\\.fnt")
            << c.message;
    }
}

// A page that cannot load names the file the data folder holds: its packed
// form when images are read packed.
TEST_F(FontFileDeathTest, APageThatCannotLoadNamesItsDataFile) {
    WriteFile("bad.fnt", "page id=0 file=\"font_0.png\"\n");
    EXPECT_EXIT(Font().New("bad.fnt"), ::testing::ExitedWithCode(1),
                "Font:: Couldn't load page texture from 'font_0.png'\ndata file: .*/font_0\\.png");
    // Set before the statement so that the child process loads with it; the flag is global and is
    // put back afterwards.
    usePackedImages = true;
    EXPECT_EXIT(Font().New("bad.fnt"), ::testing::ExitedWithCode(1),
                "Font:: Couldn't load page texture from 'font_0.png'\ndata file: .*/font_0\\.imx");
    usePackedImages = false;
}

TEST_F(FontFileTest, LaterPageWithTheSameIdReplacesTheEarlier) {
    WritePage("a.png", 4, 4);
    WritePage("b.png", 8, 8);
    WriteFile("two.fnt", "page id=3 file=a.png\npage id=3 file=b.png\n");
    // Counted as a difference, so the test does not depend on what is already registered.
    const int before = RegisteredTextureCount();
    Font font;
    font.New("two.fnt");
    ASSERT_EQ(font.pages.size(), 1u);
    EXPECT_EQ(font.pages[3]->GetPath(), "b.png");
    EXPECT_EQ(RegisteredTextureCount(), before + 1);  // the replaced page was released
    font.Free();
    EXPECT_TRUE(font.pages.empty());
    EXPECT_EQ(RegisteredTextureCount(), before);
}

TEST(SequentialTokenizerTest, SplitsAtEverySeparatorAndTrims) {
    SequentialTokenizer t;
    // Two blanks in a row enclose an empty token. The tab is not a separator here; it is trimmed
    // off the last token together with the CR, leaving "x=2". Past the end, NextToken returns an
    // empty string.
    t.New("char  id=1 \tx=2\r", " ");
    EXPECT_EQ(t.GetTokensLeft(), 4);
    EXPECT_EQ(t.NextToken(), "char");
    EXPECT_EQ(t.NextToken(), "");
    EXPECT_EQ(t.NextToken(), "id=1");
    EXPECT_EQ(t.NextToken(), "x=2");
    EXPECT_EQ(t.GetTokensLeft(), 0);
    EXPECT_EQ(t.NextToken(), "");
}

class FontDrawTest : public TextTest {
  protected:
    // Each glyph is 8 wide and 10 high with advance 8. The space comes first on the page, so 'A'
    // has source x 8.
    std::unique_ptr<Font> font = MakeGridFont();
};

TEST_F(FontDrawTest, MeasuresWithKerningFallbackAndColourCodes) {
    font->SetKerning('A', 'V', -2);
    // For "B" plus a code, the unit after B is the code's marker 18, so the width is 8 + 5 = 13.
    font->SetKerning('B', 18, 5);  // the pair is the unit as written and the next one
    struct Case {
        std::string text;
        int width;
    } cases[] = {
        {"", 0},
        {"A", 8},
        {"AV", 14},
        {"VA", 16},
        {"a", 8},  // no glyph: measured as a space
        {ColorCode(255, 0, 0) + "HI", 16},
        {"H" + ColorCode(1, 2, 3) + "I", 16},
        {"B" + ColorCode(1, 2, 3), 13},
        {std::string("HI") + char(18) + "ab", 16},  // a short code at the end is skipped
    };
    for (const Case& c : cases) EXPECT_EQ(font->GetTextWidth(c.text), c.width) << c.text;
    // Without even a space glyph to fall back on, unknown units measure 0.
    Font empty;
    EXPECT_EQ(empty.GetTextWidth("AB"), 0);
}

TEST_F(FontDrawTest, DrawsGlyphsAtThePenWithScaleKerningAndOffsets) {
    font->SetKerning('A', 'V', -2);
    font->glyphs['V'].xoffset = 1;
    font->glyphs['V'].yoffset = 3;
    font->DrawText("AVq", 10, 20, false, 2.0f, 0.5f);
    std::vector<DrawCall> draws = GlyphDraws(backend);
    ASSERT_EQ(draws.size(), 3u);
    // args: x, y, source x, source y, width, height, rotation, scale x, scale y
    EXPECT_FLOAT_EQ(draws[0].args[0], 10);
    EXPECT_FLOAT_EQ(draws[0].args[1], 20);
    EXPECT_FLOAT_EQ(draws[0].args[2], font->glyphs['A'].x);
    EXPECT_FLOAT_EQ(draws[0].args[7], 2.0f);
    EXPECT_FLOAT_EQ(draws[0].args[8], 0.5f);
    // Pen 10, plus advance 8 * 2, plus kerning -2 * 2, plus xoffset 1 * 2 gives 24. The y offset
    // takes the vertical scale: 3 * 0.5 = 1.5.
    EXPECT_FLOAT_EQ(draws[1].args[0], 10 + 16 - 4 + 2);
    EXPECT_FLOAT_EQ(draws[1].args[1], 20 + 1.5f);
    // The offset of V shifts only its own glyph and not the pen, so q lands at 38.
    EXPECT_FLOAT_EQ(draws[2].args[0], 10 + 16 - 4 + 16);
    EXPECT_FLOAT_EQ(draws[2].args[2], font->glyphs[' '].x);  // drawn as a space
}

TEST_F(FontDrawTest, CentreYMovesUpByHalfTheLineHeightTruncated) {
    font->commonInfo.lineHeight = 15;
    font->DrawText("A", 0, 100, true, 1.0f, 2.0f);
    std::vector<DrawCall> draws = GlyphDraws(backend);
    ASSERT_EQ(draws.size(), 1u);
    // Halving comes before scaling: 15 / 2 is cut to 7, times 2 is 14, and 100 - 14 = 86. Scaling
    // first would give 85.
    EXPECT_FLOAT_EQ(draws[0].args[1], 86);
}

TEST_F(FontDrawTest, ColourCodeTintsTheRestAndTheColourIsRestored) {
    SetCurrentColor(10, 20, 30);
    font->DrawText("A" + ColorCode(255, 0, 0) + "HI", 0, 0, false, 1, 1);
    std::vector<DrawCall> draws = GlyphDraws(backend);
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0].r, 10);
    EXPECT_EQ(draws[1].r, 255);
    EXPECT_EQ(draws[1].g, 0);
    EXPECT_EQ(draws[2].b, 0);
    EXPECT_FLOAT_EQ(draws[1].args[0], 8);  // the code takes no width
    EXPECT_EQ(CurrentColorR(), 10);
    EXPECT_EQ(CurrentColorB(), 30);
    EXPECT_EQ(ColorStackDepth(), 0);
}

using FontDrawDeathTest = FontDrawTest;

TEST_F(FontDrawDeathTest, ShortColourCodeAndMissingPageAreFatalWhenDrawn) {
    std::string shortCode = std::string("HI") + char(18) + "ab";
    // Measuring skips the incomplete code, while drawing the same text exits. Position 2 is the
    // zero-based index of the marker.
    EXPECT_EQ(font->GetTextWidth(shortCode), 16);
    EXPECT_EXIT(font->DrawText(shortCode, 0, 0, false, 1, 1), ::testing::ExitedWithCode(1),
                "Font:: Not Enough color information at position 2!");
    // The glyph is put in directly, without New and its page check, so this reaches the check made
    // while drawing.
    font->glyphs['Q'] = CharInfo{0, 0, 1, 1, 0, 0, 1, 7};
    EXPECT_EXIT(font->DrawText("AQ", 0, 0, false, 1, 1), ::testing::ExitedWithCode(1),
                "Font:: Charset page 7 not found!");
}

TEST(ColorCodeTest, FourUnitsWithTheRawComponents) {
    // The zero component puts a NUL inside the string, so a code must be passed with its length
    // and not as a C string. The casts matter where char is signed: 255 would compare as -1.
    std::string code = ColorCode(255, 0, 128);
    ASSERT_EQ(code.size(), 4u);
    EXPECT_EQ(static_cast<unsigned char>(code[0]), 18);
    EXPECT_EQ(static_cast<unsigned char>(code[1]), 255);
    EXPECT_EQ(static_cast<unsigned char>(code[2]), 0);
    EXPECT_EQ(static_cast<unsigned char>(code[3]), 128);
}

}  // namespace
