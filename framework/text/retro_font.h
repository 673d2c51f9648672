// Fonts that change how a font looks without new font files: a two-tone
// recoloured copy, the same with a shadow pass behind it, and an embossed one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/text/font.h"

// Every visible glyph pixel becomes opaque, in the main colour, except line
// rows 10 and 14 and below, which take the shade colour.
class RetroFont : public Font {
  public:
    RetroFont* New(const std::string& fontPath, const int mainColour[3], const int shadeColour[3]);
    // The same with the path of the global main font.
    RetroFont* New(const int mainColour[3], const int shadeColour[3]);
};

// Draws the global main font in (56, 56, 116) at (+4, +2) behind the text.
class RetroFontWithShadow : public RetroFont {
  public:
    void DrawText(const std::string& text, int x, int y, bool centreY, float scaleX,
                  float scaleY) override;
};

// Draws a black copy one pixel up and to the left behind the text.
class EmbossFont : public Font {
  public:
    EmbossFont* New(const std::string& fontPath);
    void DrawText(const std::string& text, int x, int y, bool centreY, float scaleX,
                  float scaleY) override;
};

// Recolours the glyph rectangles of one page in place (pixels 0xAARRGGBB,
// width * height of them). Rectangles are clipped to the page.
void RecolourGlyphs(std::vector<std::uint32_t>& pixels, int width, int height,
                    const CharInfo& glyph, std::uint32_t mainRgb, std::uint32_t shadeRgb);
