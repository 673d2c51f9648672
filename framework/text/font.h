// Bitmap fonts read from a text description (common metrics, page images,
// glyphs, kerning pairs) and drawn glyph by glyph from their pages.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/app/interfaces.h"

#include "framework/display/texture.h"

class SequentialTokenizer;

struct CommonFontInfo {
    int lineHeight = 0;
    int base = 0;
    int scaleW = 0;
    int scaleH = 0;
    int pages = 0;
};

struct CharInfo {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int xoffset = 0;
    int yoffset = 0;
    int xadvance = 0;
    int page = 0;
};

// The unit that starts an in-text colour code; three units r, g, b follow.
inline constexpr unsigned char kColorCodeUnit = 18;

class Font : public Object, public Resource {
  public:
    std::string path;
    CommonFontInfo commonInfo;
    std::map<int, TexturePtr> pages;
    std::map<int, std::map<int, int>> kernings;
    std::map<int, CharInfo> glyphs;

    Font();
    ~Font() override;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    Font* New(const std::string& fontPath);
    void ParseFontFile(const std::string& fontPath);
    void ParseCommonLine(SequentialTokenizer& tokenizer);
    void LoadPage(SequentialTokenizer& tokenizer);
    void ParseCharLine(SequentialTokenizer& tokenizer);
    void ParseKerningLine(SequentialTokenizer& tokenizer);

    // Draws one line with the pen starting at (x, y) (its top, or its middle
    // with centreY); the drawing colour afterwards is the one before the call.
    virtual void DrawText(const std::string& text, int x, int y, bool centreY, float scaleX,
                          float scaleY);
    // The unscaled width of a one-line text, kerning included.
    int GetTextWidth(const std::string& text) const;
    int GetKerning(int first, int second) const;
    void SetKerning(int first, int second, int amount);
    int GetLineHeight() const { return commonInfo.lineHeight; }
    const std::string& GetPath() const { return path; }
    // The glyph of a unit, or the space's, or null.
    const CharInfo* GlyphFor(int unit) const;

    void Free() override;
};

// The 4-unit colour code: unit 18, then r, g and b (0..255 each).
std::string ColorCode(int r, int g, int b);

// The two global fonts, null until loaded (the game loads them at its first
// stage creation and keeps them for the run). They own their fonts, which only
// FreeGlobalFonts deletes: the program's exit leaves them alone.
extern Font* pressStartFont;
extern Font* upheavalFont;
// Loads both global fonts from the data folder (replacing any loaded before).
void LoadGlobalFonts();
// Frees and drops both global fonts.
void FreeGlobalFonts();
// Installs fonts made elsewhere as the globals (tests build small fonts).
void SetGlobalFonts(std::unique_ptr<Font> small, std::unique_ptr<Font> main);
