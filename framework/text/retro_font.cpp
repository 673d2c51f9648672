/*
 * Makes recoloured and layered variants of a bitmap font. RetroFont loads a font normally, then
 * reads each page's pixels again, paints the glyph rectangles in two colours and swaps the result
 * in as the page texture. The other two leave the pages alone and draw the text twice, first in a
 * fixed colour at an offset and then in the caller's colour.
 */
#include "framework/text/retro_font.h"

#include <algorithm>

#include "framework/display/color_stack.h"
#include "framework/display/packed_image.h"

namespace {

// Packs the components as 0xRRGGBB after limiting each to 0..255, so one cannot spill into its
// neighbour: {300, -5, 16} becomes 0xFF0010.
std::uint32_t Rgb(const int c[3]) {
    auto clamp = [](int v) { return static_cast<std::uint32_t>(std::clamp(v, 0, 255)); };
    return clamp(c[0]) * 65536u + clamp(c[1]) * 256u + clamp(c[2]);
}

}  // namespace

// Expects pixels to hold width * height entries, row by row.
void RecolourGlyphs(std::vector<std::uint32_t>& pixels, int width, int height,
                    const CharInfo& glyph, std::uint32_t mainRgb, std::uint32_t shadeRgb) {
    // Rectangles come from a data file: only their part inside the page is touched.
    const long long x0 = std::max<long long>(glyph.x, 0);
    const long long y0 = std::max<long long>(glyph.y, 0);
    const long long x1 = std::min<long long>(static_cast<long long>(glyph.x) + glyph.width, width);
    const long long y1 =
        std::min<long long>(static_cast<long long>(glyph.y) + glyph.height, height);
    for (long long py = y0; py < y1; ++py) {
        // Counts rows from the top of the text line, not of the glyph, so the shade bands line up
        // across glyphs of different heights. With yoffset 4 and glyph.y 50, page row 56 is line
        // row 4 + 6 = 10 and gets the shade.
        const long long lineRow = glyph.yoffset + (py - glyph.y);
        const std::uint32_t colour = (lineRow == 10 || lineRow >= 14) ? shadeRgb : mainRgb;
        for (long long px = x0; px < x1; ++px) {
            std::uint32_t& p = pixels[static_cast<size_t>(py * width + px)];
            // Pixels with a zero top byte stay as they are. The others get 255 there, so partly
            // transparent ones turn solid.
            if ((p >> 24) != 0) p = 0xFF000000u + colour;
        }
    }
}

RetroFont* RetroFont::New(const std::string& fontPath, const int mainColour[3],
                          const int shadeColour[3]) {
    // Must come first: the loop below needs the pages and glyphs it fills.
    Font::New(fontPath);
    const std::uint32_t mainRgb = Rgb(mainColour);
    const std::uint32_t shadeRgb = Rgb(shadeColour);
    for (auto& [pageId, old] : pages) {
        if (!old) continue;
        std::vector<int> info(2, 0);
        std::vector<std::uint32_t> pixels = LoadImagePixels(old->GetPath(), info);
        const int w = info[0], h = info[1];
        // A page that cannot be read again (or reads at another size) keeps its
        // original look rather than being indexed past its end.
        if (pixels.empty() || w <= 0 || h <= 0 ||
            pixels.size() != static_cast<size_t>(w) * static_cast<size_t>(h))
            continue;
        for (const auto& [unit, glyph] : glyphs)
            if (glyph.page == pageId) RecolourGlyphs(pixels, w, h, glyph, mainRgb, shadeRgb);
        TexturePtr recoloured = Texture::New(pixels, w, h, "__" + old->GetPath(), false, 1);
        // The old texture is released only now because its path was still needed for the new one's
        // name. old refers to the map entry, so the assignment replaces the page.
        old->Free();
        old = recoloured;
    }
    return this;
}

// Reads the same file as the loaded main font, or the default name when none is loaded. The global
// font keeps its own pages.
RetroFont* RetroFont::New(const int mainColour[3], const int shadeColour[3]) {
    return New(upheavalFont ? upheavalFont->GetPath() : std::string("upheaval.fnt"), mainColour,
               shadeColour);
}

void RetroFontWithShadow::DrawText(const std::string& text, int x, int y, bool centreY,
                                   float scaleX, float scaleY) {
    // The shadow offset is in screen pixels whatever the scale.
    if (upheavalFont) {
        // The pair restores the caller's colour for the main pass. Without the global font the
        // text is drawn with no shadow.
        PushColor();
        SetCurrentColor(56, 56, 116);
        upheavalFont->DrawText(text, x + 4, y + 2, centreY, scaleX, scaleY);
        PopColor();
    }
    Font::DrawText(text, x, y, centreY, scaleX, scaleY);
}

EmbossFont* EmbossFont::New(const std::string& fontPath) {
    Font::New(fontPath);
    return this;
}

void EmbossFont::DrawText(const std::string& text, int x, int y, bool centreY, float scaleX,
                          float scaleY) {
    PushColor();
    SetCurrentColor(0, 0, 0);
    // The black copy sits one pixel up and to the left, behind the text. The qualified call
    // matters: a plain DrawText would dispatch back to this override and recurse.
    Font::DrawText(text, x - 1, y - 1, centreY, scaleX, scaleY);
    PopColor();
    Font::DrawText(text, x, y, centreY, scaleX, scaleY);
}
