/*
 * Turns a text font description into tables of glyphs, kerning amounts and page textures, then
 * measures and draws one-line texts from those tables. ParseFontFile walks the description line by
 * line and hands each line's tokenizer, already past the keyword, to the method that fills the
 * matching table. GetTextWidth and DrawText step through a text byte by byte, sharing GlyphFor and
 * GetKerning. Pages need an explicit release, which Free does for the destructor and before each
 * new parse. The functions at the end manage the two global fonts.
 */
#include "framework/text/font.h"

#include <cstdint>
#include <utility>

#include "framework/display/color_stack.h"
#include "framework/display/data_file.h"
#include "framework/display/texture.h"
#include "framework/text/sequential_tokenizer.h"
#include "platform/platform.h"

Font* pressStartFont = nullptr;
Font* upheavalFont = nullptr;

namespace {

// A "key=value" piece: the first part is the key, the second the value, any
// further parts are ignored.
struct Pair {
    std::string key;
    std::string value;
};

// A piece without "=" becomes a key with an empty value; "x=12" gives "x" and "12", and "a=b=c"
// keeps only "b" as the value. Reading parts[0] unchecked relies on SplitText keeping empty
// pieces, so even an empty text yields one part.
Pair SplitPair(const std::string& piece) {
    std::vector<std::string> parts = SplitText(piece, "=");
    Pair p;
    p.key = TextTrim(parts[0]);
    if (parts.size() > 1) p.value = TextTrim(parts[1]);
    return p;
}

// Plain char may be signed: byte 0xE9 would then read as -23 and miss the glyph stored under 233.
int Unit(char c) {
    return static_cast<unsigned char>(c);
}

}  // namespace

Font::Font() = default;
Font::~Font() {
    Free();
}

Font* Font::New(const std::string& fontPath) {
    path = fontPath;
    ParseFontFile(fontPath);
    return this;
}

void Font::ParseFontFile(const std::string& fontPath) {
    std::string text = ReadDataTextFile(fontPath);
    // Free drops only the pages, so the other tables are reset separately; otherwise glyphs of an
    // earlier file would survive into the new font.
    Free();
    commonInfo = CommonFontInfo();
    kernings.clear();
    glyphs.clear();
    for (const std::string& line : SplitText(text, "\n")) {
        SequentialTokenizer tokenizer;
        // Padding spaces produce empty tokens, whose empty key matches no field. The carriage
        // return of a CRLF line ending disappears when the tokenizer trims the last piece.
        tokenizer.New(line, " ");
        std::string keyword = tokenizer.NextToken();
        if (keyword == "info") continue;
        if (keyword == "common") {
            ParseCommonLine(tokenizer);
        } else if (keyword == "page") {
            LoadPage(tokenizer);
        } else if (keyword == "chars" || keyword == "kernings") {
            // The counts are read and not used.
            while (tokenizer.GetTokensLeft() > 0) {
                Pair p = SplitPair(tokenizer.NextToken());
                if (p.key == "count") (void)TextToInt(p.value);
            }
        } else if (keyword == "char") {
            ParseCharLine(tokenizer);
        } else if (keyword == "kerning") {
            ParseKerningLine(tokenizer);
        }
    }
    // A glyph on a page the file does not load would stop the game the first
    // time it is drawn, in the middle of play: stop here, at start, instead.
    for (const auto& [unit, glyph] : glyphs)
        if (!pages.contains(glyph.page))
            FatalError("Font:: Charset page " + std::to_string(glyph.page) + " not found!" +
                       DataFileLine(fontPath));
}

void Font::ParseCommonLine(SequentialTokenizer& tokenizer) {
    while (tokenizer.GetTokensLeft() > 0) {
        Pair p = SplitPair(tokenizer.NextToken());
        if (p.key == "lineHeight")
            commonInfo.lineHeight = TextToInt(p.value);
        else if (p.key == "base")
            commonInfo.base = TextToInt(p.value);
        else if (p.key == "scaleW")
            commonInfo.scaleW = TextToInt(p.value);
        else if (p.key == "scaleH")
            commonInfo.scaleH = TextToInt(p.value);
        else if (p.key == "pages")
            commonInfo.pages = TextToInt(p.value);
    }
}

void Font::LoadPage(SequentialTokenizer& tokenizer) {
    int id = 0;
    std::string file;
    while (tokenizer.GetTokensLeft() > 0) {
        Pair p = SplitPair(tokenizer.NextToken());
        if (p.key == "id")
            id = TextToInt(p.value);
        else if (p.key == "file")
            file = p.value;
    }
    // The length test keeps a lone quote, which is both front and back, from counting as a pair.
    // An 11-character "page0.png" with its quotes is cut to the 9 characters between them.
    if (file.size() >= 2 && file.front() == '"' && file.back() == '"')
        file = file.substr(1, file.size() - 2);
    // The page name comes from a data file: the data folder's own path rules
    // refuse anything that would leave it, and a refused page is a missing one.
    TexturePtr texture = Texture::New(file, 1);
    if (!texture->GetImage()) {
        texture->Free();
        FatalError("Font:: Couldn't load page texture from '" + file + "'" +
                   DataFileLine(ImageDataFile(file)));
    }
    // A page replaced by a later line with the same id is released, not leaked.
    auto old = pages.find(id);
    if (old != pages.end() && old->second) old->second->Free();
    pages[id] = std::move(texture);
}

void Font::ParseCharLine(SequentialTokenizer& tokenizer) {
    CharInfo info;
    int id = 0;
    while (tokenizer.GetTokensLeft() > 0) {
        Pair p = SplitPair(tokenizer.NextToken());
        int v = TextToInt(p.value);
        if (p.key == "id")
            id = v;
        else if (p.key == "x")
            info.x = v;
        else if (p.key == "y")
            info.y = v;
        else if (p.key == "width")
            info.width = v;
        else if (p.key == "height")
            info.height = v;
        else if (p.key == "xoffset")
            info.xoffset = v;
        else if (p.key == "yoffset")
            info.yoffset = v;
        else if (p.key == "xadvance")
            info.xadvance = v;
        else if (p.key == "page")
            info.page = v;
    }
    // A later line with the same id replaces the glyph, and a line without an id lands under 0.
    glyphs[id] = info;
}

void Font::ParseKerningLine(SequentialTokenizer& tokenizer) {
    int first = 0, second = 0, amount = 0;
    while (tokenizer.GetTokensLeft() > 0) {
        Pair p = SplitPair(tokenizer.NextToken());
        if (p.key == "first")
            first = TextToInt(p.value);
        else if (p.key == "second")
            second = TextToInt(p.value);
        else if (p.key == "amount")
            amount = TextToInt(p.value);
    }
    SetKerning(first, second, amount);
}

void Font::SetKerning(int first, int second, int amount) {
    // The order of the pair matters: an amount set for (65, 86) says nothing about (86, 65).
    kernings[first][second] = amount;
}

int Font::GetKerning(int first, int second) const {
    // Uses find instead of the index operator, which would insert an empty row for each unit
    // looked up and cannot be used in a const method.
    auto outer = kernings.find(first);
    if (outer == kernings.end()) return 0;
    auto inner = outer->second.find(second);
    return inner == outer->second.end() ? 0 : inner->second;
}

const CharInfo* Font::GlyphFor(int unit) const {
    auto it = glyphs.find(unit);
    // An unknown unit borrows the space glyph, so it takes up room without stopping the drawing.
    // The returned pointer refers into the map and is valid only until the glyphs are parsed
    // again.
    if (it == glyphs.end()) it = glyphs.find(32);
    return it == glyphs.end() ? nullptr : &it->second;
}

// Keep the steps in line with DrawText, or measured and drawn text drift apart. With advances 10
// and 9 and a kerning of -2 between them, two letters measure 10 - 2 + 9 = 17.
int Font::GetTextWidth(const std::string& text) const {
    // Sums in 64 bits and saturates: advances come from a data file.
    long long width = 0;
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        if (Unit(text[i]) == kColorCodeUnit) {
            // Skips all four units at once, because a colour component may itself be 18 or match a
            // glyph. A code cut off by the end of the text just ends the loop here.
            i += 4;
            continue;
        }
        if (const CharInfo* glyph = GlyphFor(Unit(text[i]))) width += glyph->xadvance;
        if (i + 1 < n) width += GetKerning(Unit(text[i]), Unit(text[i + 1]));
        ++i;
    }
    if (width > INT32_MAX) return INT32_MAX;
    if (width < INT32_MIN) return INT32_MIN;
    return static_cast<int>(width);
}

void Font::DrawText(const std::string& text, int x, int y, bool centreY, float scaleX,
                    float scaleY) {
    float penX = static_cast<float>(x);
    float penY = static_cast<float>(y);
    // The halving is done in integers before scaling: a line height of 33 at scale 2 lifts the pen
    // by 16 * 2 = 32 pixels.
    if (centreY) penY -= static_cast<float>(commonInfo.lineHeight / 2) * scaleY;
    // Colour codes in the text overwrite the current colour, so this push must stay paired with
    // the PopColor after the loop.
    PushColor();
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        const int unit = Unit(text[i]);
        if (unit == kColorCodeUnit) {
            // The last component sits at i + 3, so a code at position 0 needs at least 4 units of
            // text.
            if (i + 3 >= n)
                FatalError("Font:: Not Enough color information at position " + std::to_string(i) +
                           "!");
            SetCurrentColor(Unit(text[i + 1]), Unit(text[i + 2]), Unit(text[i + 3]));
            i += 4;
            continue;
        }
        const CharInfo* glyph = GlyphFor(unit);
        if (!glyph) {
            ++i;
            continue;
        }
        // Checked again although parsing verified the pages, since Free empties them and leaves
        // the glyphs in place.
        auto page = pages.find(glyph->page);
        if (page == pages.end() || !page->second)
            FatalError("Font:: Charset page " + std::to_string(glyph->page) + " not found!" +
                       DataFileLine(path));
        ImageHandle image = page->second->GetImage();
        SetImageHandle(image, 0, 0);
        DrawImageRegionTransformed(image, penX + glyph->xoffset * scaleX,
                                   penY + glyph->yoffset * scaleY, glyph->x, glyph->y, glyph->width,
                                   glyph->height, 0, scaleX, scaleY);
        // The offsets shift only the glyph, not the pen. With the pen at 100, xoffset 2, xadvance
        // 12 and scale 2, the glyph is drawn at 104 and the pen moves to 124.
        penX += glyph->xadvance * scaleX;
        if (i + 1 < n) penX += GetKerning(unit, Unit(text[i + 1])) * scaleX;
        ++i;
    }
    PopColor();
}

void Font::Free() {
    for (auto& [id, texture] : pages)
        if (texture) texture->Free();
    // Emptying the map makes a second call harmless, as when the destructor follows an explicit
    // Free.
    pages.clear();
}

std::string ColorCode(int r, int g, int b) {
    std::string code(1, static_cast<char>(kColorCodeUnit));
    code += static_cast<char>(static_cast<unsigned char>(r));
    // Only the low 8 bits survive, so 256 becomes 0. A zero component is a real NUL byte inside
    // the string, so the code must be passed on with its length, not as a C string.
    code += static_cast<char>(static_cast<unsigned char>(g));
    code += static_cast<char>(static_cast<unsigned char>(b));
    return code;
}

// The two pointers own their fonts, and only FreeGlobalFonts deletes them: a
// font's destructor releases its pages through the texture registry and the
// backend, which the exit handlers of a program ending through exit may
// already have destroyed.
void SetGlobalFonts(std::unique_ptr<Font> small, std::unique_ptr<Font> main) {
    // Must run before the assignments, which would otherwise overwrite the only pointers to the
    // previous fonts.
    FreeGlobalFonts();
    pressStartFont = small.release();
    upheavalFont = main.release();
}

void LoadGlobalFonts() {
    auto small = std::make_unique<Font>();
    small->New("press_start_k.fnt");
    auto main = std::make_unique<Font>();
    main->New("upheaval.fnt");
    // Both fonts are fully parsed before the swap, so the previous pair stays installed while the
    // files are read.
    SetGlobalFonts(std::move(small), std::move(main));
}

void FreeGlobalFonts() {
    // Cleared first: a font being freed finds no global font.
    Font* small = std::exchange(pressStartFont, nullptr);
    Font* main = std::exchange(upheavalFont, nullptr);
    // Deleting null does nothing, so this may run before any font is loaded, as the first
    // SetGlobalFonts does.
    delete small;
    delete main;
}
