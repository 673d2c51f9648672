// Arbitrary text as a font description: parsed, recoloured, measured, laid out
// and drawn. Page declarations are pointed at one real page first, and glyphs
// at a page 0 that is always there, since a page that cannot load or a glyph on
// a missing page ends the program by design; for the same reason a text is
// drawn only as far as the font can draw it (a colour code cut short ends the
// program).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/display/texture_registry.h"
#include "framework/text/label.h"
#include "framework/text/retro_font.h"
#include "framework/text/sequential_tokenizer.h"
#include "tests/framework/text/png_fixture.h"
#include "tests/fuzz/quiet_backend.h"
#include "tests/fuzz/worker_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kFolderPrefix = "quarn_font_fuzz_";
// A real font has one or two pages. Each page declaration costs a file read
// and two decodes, so an input of a thousand of them ran at a few runs per
// second; the declarations beyond these are dropped. (Glyph lines name their
// page too, "page=0", and must all reach the parser.)
constexpr int kMaxPageDeclarations = 8;
// How much of the input is also drawn and laid out as a text.
constexpr std::size_t kDrawnUnits = 64;

// The data folder of this worker: the page image and the description under
// test.
struct Folder {
    fuzz_support::WorkerFolder folder{kFolderPrefix};
    const fs::path& path = folder.path;
    HeadlessBackend backend;
    Folder() {
        std::vector<std::uint32_t> px(32 * 32, 0x80FFFFFFu);
        std::ofstream(path / "p.png", std::ios::binary) << text_test::EncodePng(32, 32, px);
        backend.SetDataFolder(path.string());
        // A damaged page line may say so on the console: a line per run
        // would cost more than the run itself.
        backend.printLog = false;
    }
};

// A page declaration as the parser sees one: its first token is "page".
bool DeclaresAPage(const std::string& line) {
    SequentialTokenizer tokenizer;
    tokenizer.New(line, " ");
    return tokenizer.NextToken() == "page";
}

std::string PointPagesAtTheRealOne(const std::string& text) {
    std::string out = "page id=0 file=p.png\n";
    int declarations = 0;
    for (std::string& line : SplitText(text, "\n")) {
        // The last "file" pair of a line wins.
        if (DeclaresAPage(line)) {
            if (++declarations > kMaxPageDeclarations) continue;
            line += " file=p.png";
        }
        // A glyph line as the reader tells it; its last "page" pair wins.
        SequentialTokenizer tokens;
        tokens.New(line, " ");
        if (tokens.NextToken() == "char") line += " page=0";
        out += line + "\n";
    }
    return out;
}

// How many units of a text the font draws before it would end the program:
// the same walk as Font::DrawText, stopping at a colour code without its three
// units or at a glyph whose page the font does not have.
std::size_t DrawableLength(const Font& font, const std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const int unit = static_cast<unsigned char>(text[i]);
        if (unit == kColorCodeUnit) {
            if (i + 3 >= text.size()) return i;
            i += 4;
            continue;
        }
        if (const CharInfo* glyph = font.GlyphFor(unit)) {
            auto page = font.pages.find(glyph->page);
            if (page == font.pages.end() || !page->second) return i;
        }
        ++i;
    }
    return text.size();
}

void DrawWhatCanBeDrawn(Font& font, const std::string& text) {
    font.DrawText(text.substr(0, DrawableLength(font, text)), 3, 5, true, 0.5f, 2.0f);
}

// The label in each fit mode; drawn when every one of its lines can be.
void LayOutAndDraw(Font& font, const std::string& text) {
    Label label;
    label.New(&font, 0.5f);
    label.SetBoxSize(40, 30);
    label.SetText(text);
    for (int mode = 0; mode <= 2; ++mode) {
        label.SetFitMode(mode);
        bool drawable = true;
        for (const std::string& line : label.lines)
            drawable = drawable && DrawableLength(font, line) == line.size();
        if (drawable) label.Draw();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Folder folder;
    std::string text(reinterpret_cast<const char*>(data), size);
    std::ofstream(folder.path / "f.fnt", std::ios::binary) << PointPagesAtTheRealOne(text);
    const int colours[3] = {1, 2, 3};
    RetroFont font;
    font.New("f.fnt", colours, colours);
    const std::string drawn = text.substr(0, kDrawnUnits);
    (void)font.GetTextWidth(drawn);
    DrawWhatCanBeDrawn(font, drawn);
    // Every printable unit of the game's texts, between two colour codes.
    static const std::string sample = [] {
        std::string all = ColorCode(200, 100, 50);
        for (int unit = 32; unit < 127; ++unit) all += static_cast<char>(unit);
        return all + ColorCode(1, 2, 3) + "A";
    }();
    DrawWhatCanBeDrawn(font, sample);
    LayOutAndDraw(font, drawn);
    font.Free();
    ClearTextureRegistry();
    fuzz_support::ForgetRun(folder.backend);
    return 0;
}
