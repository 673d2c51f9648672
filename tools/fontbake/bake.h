// Rasterises the printable ASCII glyphs of a font file without anti-aliasing,
// magnifies them by whole pixels and packs them onto one page.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct BakeOptions {
    std::string fontFile;
    int pixelSize = 8;   // the size the face is rasterised at
    int magnify = 1;     // every source pixel becomes magnify x magnify pixels
    int lineHeight = 0;  // in output pixels; 0 takes the face's own
    int baseline = 0;    // output pixels from the line top; 0 takes the ascender
    int advance = 0;     // fixed advance in output pixels; 0 keeps each glyph's own
    int embolden = 0;    // extra source pixels of stroke weight
    int condense = 100;  // horizontal outline scale in percent (a narrower face)
    int tracking = 0;    // output pixels added to every advance
    int pageWidth = 256;
};

struct BakedGlyph {
    int id = 0;
    int x = 0, y = 0, width = 0, height = 0;
    int xoffset = 0, yoffset = 0, xadvance = 0;
};

struct BakedKerning {
    int first = 0, second = 0, amount = 0;
};

struct BakedFont {
    std::string face;
    int lineHeight = 0;
    int base = 0;
    int pageWidth = 0, pageHeight = 0;
    std::vector<std::uint8_t> rgba;  // straight alpha, white where inked
    std::vector<BakedGlyph> glyphs;
    std::vector<BakedKerning> kernings;
};

// False with a message in `error` when the font cannot be read.
bool BakeFont(const BakeOptions& options, BakedFont& out, std::string& error);

// The text description that the game's font reader takes.
std::string FontDescription(const BakedFont& font, const std::string& pageFile);
