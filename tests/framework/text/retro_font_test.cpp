/*
 * Tests how a retro font paints its glyph pages in two tones and how the shadow and emboss fonts
 * layer their draws. The first tests hand a pixel vector straight to RecolourGlyphs; the later
 * ones write PNG and .fnt files into the data folder, load them by name and read back surfaces or
 * recorded draw calls. Pages start as white with alpha 1 of 255, so a recoloured pixel stands out
 * by being opaque. Files must be written before a font's New.
 */
#include <gtest/gtest.h>

#include "framework/display/color_stack.h"
#include "framework/text/retro_font.h"
#include "tests/framework/text/text_fixture.h"

using namespace text_test;

namespace {

constexpr int kMain[3] = {240, 240, 240};
constexpr int kShade[3] = {160, 160, 240};
constexpr std::uint32_t kMainPixel = 0xFFF0F0F0u;
constexpr std::uint32_t kShadePixel = 0xFFA0A0F0u;

class RetroFontTest : public TextTest {
  protected:
    // A 16 x 24 page: every pixel white with alpha 1, except column 15 (alpha 0).
    void WriteRetroPage(const std::string& name) {
        std::vector<std::uint32_t> px(16 * 24, 0x01FFFFFFu);
        for (int y = 0; y < 24; ++y) px[y * 16 + 15] = 0x00123456u;
        WriteFile(name, EncodePng(16, 24, px));
    }
    // Repacks the backend's R, G, B, A bytes as 0xAARRGGBB to compare with kMainPixel. Without a
    // surface the result is empty, so callers check the size before indexing.
    std::vector<std::uint32_t> PagePixels(const Font& font, int page) {
        const auto* rgba = backend.SurfaceRGBA(backend.SurfaceOf(font.pages.at(page)->GetImage()));
        std::vector<std::uint32_t> out;
        if (!rgba) return out;
        for (size_t i = 0; i + 3 < rgba->size(); i += 4)
            out.push_back((std::uint32_t((*rgba)[i + 3]) << 24) | ((*rgba)[i] << 16) |
                          ((*rgba)[i + 1] << 8) | (*rgba)[i + 2]);
        return out;
    }
};

TEST_F(RetroFontTest, RecoloursGlyphRowsByTheirLineRow) {
    std::vector<std::uint32_t> px(16 * 24, 0x01FFFFFFu);
    px[5] = 0x00123456u;  // transparent inside the glyph: untouched
    // The yoffset of 8 puts glyph row r on line row 8 + r: row 2 falls on the stripe at 10, row 6
    // on 14.
    CharInfo glyph{0, 0, 4, 10, 0, 8, 4, 0};
    RecolourGlyphs(px, 16, 24, glyph, 0xF0F0F0u, 0xA0A0F0u);
    for (int r = 0; r < 10; ++r) {
        const bool shade = r == 2 || r >= 6;  // line rows 10 and 14..17
        for (int c = 0; c < 4; ++c) {
            if (r * 16 + c == 5) continue;
            EXPECT_EQ(px[r * 16 + c], shade ? kShadePixel : kMainPixel) << r << "," << c;
        }
        EXPECT_EQ(px[r * 16 + 4], 0x01FFFFFFu);  // outside the rectangle
    }
    EXPECT_EQ(px[5], 0x00123456u);
    EXPECT_EQ(px[10 * 16], 0x01FFFFFFu);
}

TEST_F(RetroFontTest, RectanglesReachingOutsideThePageAreClipped) {
    std::vector<std::uint32_t> px(16 * 24, 0x01FFFFFFu);
    // Clipped to the page, the second rectangle keeps columns 12 to 15 of rows 20 to 23, and the
    // third keeps columns 0 and 1 of rows 0 and 1. With INT32_MAX, x + width does not fit in 32
    // bits, so a plain int sum would overflow.
    const CharInfo glyphs[] = {
        {10000, 0, 5000, 4, 0, 0, 1, 0},
        {12, 20, 100, 100, 0, 0, 1, 0},
        {-5, -5, 7, 7, 0, 0, 1, 0},
        {INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, 0, 0, 1, 0},
        {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, INT32_MAX, 0, 1, 0},
    };
    for (const CharInfo& g : glyphs) RecolourGlyphs(px, 16, 24, g, 0xF0F0F0u, 0xA0A0F0u);
    EXPECT_EQ(px[23 * 16 + 15], kMainPixel);  // the part inside the page
    EXPECT_EQ(px[0], kMainPixel);
    EXPECT_EQ(px[20 * 16 + 11], 0x01FFFFFFu);
}

TEST_F(RetroFontTest, NewRecoloursEachPageWithItsOwnGlyphsOnly) {
    WriteRetroPage("p0.png");
    WriteRetroPage("p1.png");
    // A starts on line row 0 of page 0 and takes the main tone; B's yoffset of 14 puts it in the
    // shade on page 1.
    WriteFile("two.fnt",
              "common lineHeight=22\n"
              "page id=0 file=p0.png\npage id=1 file=p1.png\n"
              "char id=65 x=0 y=0 width=2 height=2 yoffset=0 page=0\n"
              "char id=66 x=4 y=0 width=2 height=2 yoffset=14 page=1\n"
              "char id=67 x=10000 y=0 width=5000 height=3 page=0\n");
    RetroFont font;
    font.New("two.fnt", kMain, kShade);
    EXPECT_EQ(font.pages.at(0)->GetPath(), ":__p0.png:");
    std::vector<std::uint32_t> p0 = PagePixels(font, 0), p1 = PagePixels(font, 1);
    ASSERT_EQ(p0.size(), 16u * 24u);
    ASSERT_EQ(p1.size(), 16u * 24u);
    EXPECT_EQ(p0[0], kMainPixel);
    EXPECT_EQ(p0[4] >> 24, 1u);  // B's rectangle belongs to page 1
    EXPECT_EQ(p1[4], kShadePixel);
    EXPECT_EQ(p1[0] >> 24, 1u);
    EXPECT_EQ(p0[15] >> 24, 0u);
}

TEST_F(RetroFontTest, ShadowAndEmbossPassesKeepColourCodes) {
    WriteRetroPage("p0.png");
    WriteFile("f.fnt",
              "common lineHeight=22\npage id=0 file=p0.png\n"
              "char id=65 width=2 height=2 xadvance=3\nchar id=32 xadvance=3\n");
    auto main = std::make_unique<Font>();
    main->New("f.fnt");
    // The shadow font is given no path of its own below, so the main font must be global before
    // its New.
    SetGlobalFonts(nullptr, std::move(main));
    RetroFontWithShadow shadowed;
    shadowed.New(kMain, kShade);  // the main font's path
    EXPECT_EQ(shadowed.GetPath(), "f.fnt");
    SetCurrentColor(255, 255, 255);
    // Two glyphs in each of two passes make four draws, shadow first. The second pass has to start
    // again from the current colour, or the code's 9 would carry over into d[2].
    shadowed.DrawText("A" + ColorCode(9, 8, 7) + "A", 10, 20, false, 2, 2);
    std::vector<DrawCall> d = GlyphDraws(backend);
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ(d[0].r, 56);
    EXPECT_EQ(d[0].b, 116);
    EXPECT_FLOAT_EQ(d[0].args[0], 14);  // +4, +2 whatever the scale
    EXPECT_FLOAT_EQ(d[0].args[1], 22);
    EXPECT_EQ(d[1].r, 9);  // the code applies in the shadow pass too
    EXPECT_EQ(d[2].r, 255);
    EXPECT_FLOAT_EQ(d[2].args[0], 10);
    EXPECT_NE(d[0].image, d[2].image);  // the shadow uses the main font's own page

    backend.ClearCalls();
    EmbossFont emboss;
    emboss.New("f.fnt");
    SetCurrentColor(135, 52, 45);
    emboss.DrawText("A", 5, 5, false, 1, 1);
    d = GlyphDraws(backend);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].r, 0);
    EXPECT_FLOAT_EQ(d[0].args[0], 4);
    EXPECT_FLOAT_EQ(d[0].args[1], 4);
    EXPECT_EQ(d[1].r, 135);
    // Colours pushed while drawing must be popped again, or later drawing would inherit them.
    EXPECT_EQ(ColorStackDepth(), 0);
}

}  // namespace
