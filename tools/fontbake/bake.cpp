/*
 * Renders a face through FreeType into one-bit glyphs, places them on a page and describes the
 * result as text. BakeFont first copies each glyph's ink and metrics into a Raster in source
 * pixels, then releases FreeType, and only after that magnifies, packs and paints. Rasters and
 * output glyphs share one order, so the same index finds both. FontDescription reads the finished
 * BakedFont and changes nothing.
 */
#include "tools/fontbake/bake.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <sstream>

namespace {

// One glyph is kept for each code of this range, so code c sits at index c - 32; the preview in
// main.cpp counts on that.
constexpr int kFirst = 32;
constexpr int kLast = 126;
constexpr int kPadding = 2;  // blank pixels between glyphs on the page

// Metrics before magnification: left runs from the pen to the first column, top from the baseline
// up to the first row.
struct Raster {
    int id = 0;
    int width = 0, height = 0;  // source pixels
    int left = 0, top = 0, advance = 0;
    std::vector<std::uint8_t> ink;  // width * height, 0 or 1
};

// A code the face lacks gets index 0, the face's "missing" glyph, and is still drawn; false means
// FreeType could not load or render it.
bool Rasterise(FT_Face face, int code, int embolden, Raster& r) {
    FT_UInt index = FT_Get_Char_Index(face, code);
    if (FT_Load_Glyph(face, index, FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME)) return false;
    FT_GlyphSlot slot = face->glyph;
    // Only outlines can be thickened, not embedded bitmaps. FreeType counts 64 units to a pixel,
    // so embolden 1 adds 64 units across and none down. The advance grows by as much, or the wider
    // glyph would crowd the next one.
    if (embolden > 0 && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        FT_Outline_EmboldenXY(&slot->outline, embolden * 64, 0);
        slot->advance.x += embolden * 64;
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_MONO)) return false;
    const FT_Bitmap& bm = slot->bitmap;
    r.id = code;
    r.width = static_cast<int>(bm.width);
    r.height = static_cast<int>(bm.rows);
    r.left = slot->bitmap_left;
    r.top = slot->bitmap_top;
    // Adding half a pixel before the shift rounds to nearest: 6.5 pixels is 416 units, and 448 >>
    // 6 gives 7.
    r.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    r.ink.assign(static_cast<size_t>(r.width) * r.height, 0);
    for (int row = 0; row < r.height; ++row) {
        // Rows are stepped by pitch since they can be padded beyond the glyph's width.
        const unsigned char* line = bm.buffer + row * bm.pitch;
        for (int col = 0; col < r.width; ++col) {
            // One-bit rows hold the leftmost pixel in the highest bit: column 10 is in byte 1,
            // shifted down by 5. Grey bitmaps are cut at half intensity.
            bool on = bm.pixel_mode == FT_PIXEL_MODE_MONO ? (line[col >> 3] >> (7 - (col & 7))) & 1
                                                          : line[col] >= 128;
            r.ink[row * r.width + col] = on ? 1 : 0;
        }
    }
    // Blank rows and columns around the ink are dropped so rectangles stay tight.
    int minX = r.width, maxX = -1, minY = r.height, maxY = -1;
    for (int row = 0; row < r.height; ++row)
        for (int col = 0; col < r.width; ++col)
            if (r.ink[row * r.width + col]) {
                minX = std::min(minX, col), maxX = std::max(maxX, col);
                minY = std::min(minY, row), maxY = std::max(maxY, row);
            }
    // No ink at all, as for a space: the size becomes zero but the advance stays, so the text
    // still moves on.
    if (maxX < 0) {
        r.width = r.height = 0;
        r.ink.clear();
        return true;
    }
    std::vector<std::uint8_t> tight;
    for (int row = minY; row <= maxY; ++row)
        for (int col = minX; col <= maxX; ++col) tight.push_back(r.ink[row * r.width + col]);
    // The ink must stay where it was relative to the pen. Top is measured upwards, so dropping 2
    // blank rows from a top of 7 leaves 5.
    r.left += minX;
    r.top -= minY;
    r.width = maxX - minX + 1;
    r.height = maxY - minY + 1;
    r.ink = std::move(tight);
    return true;
}

}  // namespace

// Every failure returns before `out` is touched. Glyphs and kernings are appended, so `out` must
// arrive with both lists empty, or the painting loop would pair rasters with the wrong glyphs.
bool BakeFont(const BakeOptions& o, BakedFont& out, std::string& error) {
    FT_Library lib;
    if (FT_Init_FreeType(&lib)) {
        error = "cannot start FreeType";
        return false;
    }
    FT_Face face;
    if (FT_New_Face(lib, o.fontFile.c_str(), 0, &face)) {
        FT_Done_FreeType(lib);
        error = "cannot read font '" + o.fontFile + "'";
        return false;
    }
    bool sized = false;
    // An embedded bitmap size of exactly the wanted height is preferred; FT_Select_Size returns 0
    // on success. Otherwise the face is scaled below.
    if (face->num_fixed_sizes > 0) {
        for (int i = 0; i < face->num_fixed_sizes; ++i)
            if (face->available_sizes[i].height == o.pixelSize && !FT_Select_Size(face, i))
                sized = true;
    }
    if (!sized && FT_Set_Pixel_Sizes(face, 0, o.pixelSize)) {
        FT_Done_Face(face);
        FT_Done_FreeType(lib);
        error = "font has no size " + std::to_string(o.pixelSize);
        return false;
    }
    if (o.condense != 100) {
        // The matrix is 16.16 fixed point, where 65536 is 1.0: condense 75 gives 49152. FreeType
        // applies it to outlines as they load, advance included.
        FT_Matrix squeeze{o.condense * 65536 / 100, 0, 0, 65536};
        FT_Set_Transform(face, &squeeze, nullptr);
    }
    // At least 1, because the painting loop divides by it.
    const int m = std::max(1, o.magnify);
    const int ascender = static_cast<int>((face->size->metrics.ascender + 32) >> 6);
    const int height = static_cast<int>((face->size->metrics.height + 32) >> 6);
    out.face = std::string(face->family_name ? face->family_name : "") +
               (face->style_name ? std::string(" ") + face->style_name : "");
    out.lineHeight = o.lineHeight > 0 ? o.lineHeight : height * m;
    out.base = o.baseline > 0 ? o.baseline : ascender * m;

    std::vector<Raster> rasters;
    for (int code = kFirst; code <= kLast; ++code) {
        Raster r;
        // A glyph that fails is kept as a blank with no advance, so that later codes do not shift
        // to a wrong index.
        if (!Rasterise(face, code, o.embolden, r)) r = Raster();
        r.id = code;
        rasters.push_back(std::move(r));
    }
    // Pairs without kerning are left out. A k.x of -64 is -1 source pixel, stored as -3 when m is
    // 3.
    for (int a = kFirst; a <= kLast && FT_HAS_KERNING(face); ++a)
        for (int b = kFirst; b <= kLast; ++b) {
            FT_Vector k;
            if (FT_Get_Kerning(face, FT_Get_Char_Index(face, a), FT_Get_Char_Index(face, b),
                               FT_KERNING_DEFAULT, &k) == 0 &&
                k.x != 0)
                out.kernings.push_back({a, b, static_cast<int>((k.x + 32) >> 6) * m});
        }
    FT_Done_Face(face);
    FT_Done_FreeType(lib);

    // Shelf packing in code order keeps the layout (and so the bytes) the same every build.
    out.pageWidth = o.pageWidth;
    // The pen is the next glyph's top left corner, and shelf the tallest glyph in the current row,
    // which sets how far down the next row starts.
    int penX = kPadding, penY = kPadding, shelf = 0;
    for (const Raster& r : rasters) {
        BakedGlyph g;
        g.id = r.id;
        g.width = r.width * m;
        g.height = r.height * m;
        g.xoffset = r.left * m;
        // Turns a height above the baseline into a distance below the line top: base 14, top 5 and
        // m 2 give 4.
        g.yoffset = out.base - r.top * m;
        // A fixed advance is already in output pixels and is not magnified; tracking is added
        // either way.
        g.xadvance = (o.advance > 0 ? o.advance : r.advance * m) + o.tracking;
        if (g.width > 0) {
            // The right padding must fit too: on a page 256 wide, a glyph of 10 at penX 245 needs
            // 257 and moves to the next shelf.
            if (penX + g.width + kPadding > out.pageWidth) {
                penX = kPadding;
                penY += shelf + kPadding;
                shelf = 0;
            }
            g.x = penX;
            g.y = penY;
            penX += g.width + kPadding;
            shelf = std::max(shelf, g.height);
        }
        if (g.width == 0) g.yoffset = 0;
        out.glyphs.push_back(g);
    }
    int needed = penY + shelf + kPadding;
    // The height doubles from 16 until all shelves fit, so 70 needed rows give a page of 128.
    out.pageHeight = 16;
    while (out.pageHeight < needed) out.pageHeight *= 2;
    out.rgba.assign(static_cast<size_t>(out.pageWidth) * out.pageHeight * 4, 0);
    for (size_t i = 0; i < rasters.size(); ++i) {
        const Raster& r = rasters[i];
        const BakedGlyph& g = out.glyphs[i];
        // Each output pixel looks up its source by division: with m = 3, columns 3 to 5 all read
        // source column 1. Blank glyphs have zero size and never reach the empty ink.
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x)
                if (r.ink[(y / m) * r.width + x / m]) {
                    std::uint8_t* p = &out.rgba[((g.y + y) * out.pageWidth + g.x + x) * 4];
                    p[0] = p[1] = p[2] = p[3] = 255;
                }
    }
    return true;
}

// Values are already in output pixels and are printed as they stand. The size field carries the
// line height, not the pixel size of the bake.
std::string FontDescription(const BakedFont& f, const std::string& pageFile) {
    std::ostringstream s;
    s << "info face=\"" << f.face << "\" size=" << f.lineHeight << " bold=0 italic=0 smooth=0\n";
    s << "common lineHeight=" << f.lineHeight << " base=" << f.base << " scaleW=" << f.pageWidth
      << " scaleH=" << f.pageHeight << " pages=1\n";
    s << "page id=0 file=\"" << pageFile << "\"\n";
    s << "chars count=" << f.glyphs.size() << "\n";
    for (const BakedGlyph& g : f.glyphs)
        s << "char id=" << g.id << " x=" << g.x << " y=" << g.y << " width=" << g.width
          << " height=" << g.height << " xoffset=" << g.xoffset << " yoffset=" << g.yoffset
          << " xadvance=" << g.xadvance << " page=0 chnl=15\n";
    s << "kernings count=" << f.kernings.size() << "\n";
    for (const BakedKerning& k : f.kernings)
        s << "kerning first=" << k.first << " second=" << k.second << " amount=" << k.amount
          << "\n";
    return s.str();
}
