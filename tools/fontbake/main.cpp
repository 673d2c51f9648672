// fontbake: bakes one font of the game from a system font file.
//
//   fontbake --font FILE --size PX --magnify N --name NAME --out DIR
//            [--line-height L] [--baseline B] [--advance A] [--embolden E]
//            [--condense PERCENT] [--tracking PX]
//            [--preview FILE.png --text "SAMPLE"]
//
// Writes DIR/NAME.fnt and its page DIR/NAME_0.png (white glyphs on transparent).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "tools/fontbake/bake.h"
#include "tools/common/png_encode.h"

namespace {

// Sample text drawn light on dark with the baked glyphs, for looking at the metrics.
std::vector<std::uint8_t> Preview(const BakedFont& f, const std::string& text, int& w, int& h) {
    // A first pass measures the text so the image can be sized before anything is drawn; width
    // keeps the longest line. The drawing pass has to skip the same codes and add the same
    // advances, or the text would not match its frame.
    int lines = 1, width = 0, lineW = 0;
    for (char c : text) {
        if (c == '\n') {
            ++lines, lineW = 0;
            continue;
        }
        // The cast keeps bytes above 127 from turning negative where char is signed.
        int id = static_cast<unsigned char>(c);
        // BakeFont stores a glyph for every code from 32 to 126, blank ones too, so 'A' (65) is at
        // index 33.
        if (id >= 32 && id <= 126) lineW += f.glyphs[id - 32].xadvance;
        width = std::max(width, lineW);
    }
    // Leaves 4 pixels on each side, matching the pen's start at 4, 4.
    w = width + 8;
    h = lines * f.lineHeight + 8;
    std::vector<std::uint8_t> img(static_cast<size_t>(w) * h * 4);
    for (int i = 0; i < w * h; ++i) {
        // With a line height of 16 the lighter rows are 4, 20, 36 and so on.
        bool band = ((i / w) - 4) % f.lineHeight == 0;  // line tops in a lighter shade
        img[i * 4 + 0] = band ? 60 : 20, img[i * 4 + 1] = band ? 60 : 24, img[i * 4 + 2] = 60;
        img[i * 4 + 3] = 255;
    }
    int penX = 4, penY = 4;
    for (char c : text) {
        if (c == '\n') {
            penX = 4, penY += f.lineHeight;
            continue;
        }
        int id = static_cast<unsigned char>(c);
        if (id < 32 || id > 126) continue;
        const BakedGlyph& g = f.glyphs[id - 32];
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x) {
                int px = penX + g.xoffset + x, py = penY + g.yoffset + y;
                // Offsets can carry a glyph past the margin, since its ink may be wider than its
                // advance or start left of the pen.
                if (px < 0 || py < 0 || px >= w || py >= h) continue;
                // The page's alpha byte tells ink from background; only colour is overwritten, so
                // the preview stays opaque.
                if (f.rgba[((g.y + y) * f.pageWidth + g.x + x) * 4 + 3])
                    for (int k = 0; k < 3; ++k) img[(py * w + px) * 4 + k] = 240;
            }
        penX += g.xadvance;
    }
    return img;
}

}  // namespace

// Exits with 2 for a bad command line and 1 when the bake, the page or the description fails.
int main(int argc, char** argv) {
    BakeOptions o;
    std::string name, outDir = ".", preview, text = "THE QUICK BROWN FOX 0123456789";
    // Options come as a key and its value, hence the step of two; the bound keeps argv[i + 1] a
    // real argument.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string k = argv[i], v = argv[i + 1];
        if (k == "--font")
            o.fontFile = v;
        else if (k == "--size")
            o.pixelSize = std::atoi(v.c_str());
        else if (k == "--magnify")
            o.magnify = std::atoi(v.c_str());
        else if (k == "--line-height")
            o.lineHeight = std::atoi(v.c_str());
        else if (k == "--baseline")
            o.baseline = std::atoi(v.c_str());
        else if (k == "--advance")
            o.advance = std::atoi(v.c_str());
        else if (k == "--embolden")
            o.embolden = std::atoi(v.c_str());
        else if (k == "--condense")
            o.condense = std::atoi(v.c_str());
        else if (k == "--tracking")
            o.tracking = std::atoi(v.c_str());
        else if (k == "--page-width")
            o.pageWidth = std::atoi(v.c_str());
        else if (k == "--name")
            name = v;
        else if (k == "--out")
            outDir = v;
        else if (k == "--preview")
            preview = v;
        else if (k == "--text")
            text = v;
        else {
            std::fprintf(stderr, "fontbake: unknown option %s\n", k.c_str());
            return 2;
        }
    }
    // These two have no usable default, unlike the output directory and the sizes.
    if (o.fontFile.empty() || name.empty()) {
        std::fprintf(stderr, "fontbake: --font and --name are needed\n");
        return 2;
    }
    BakedFont font;
    std::string error;
    if (!BakeFont(o, font, error)) {
        std::fprintf(stderr, "fontbake: %s\n", error.c_str());
        return 1;
    }
    // The description gets the bare file name, without outDir, so the two files can be moved
    // together.
    const std::string page = name + "_0.png";
    if (!WritePngFile(outDir + "/" + page, font.pageWidth, font.pageHeight, 4, font.rgba)) {
        std::fprintf(stderr, "fontbake: cannot write %s\n", page.c_str());
        return 1;
    }
    // Binary mode keeps the line ends as written on every platform.
    std::ofstream fnt(outDir + "/" + name + ".fnt", std::ios::binary);
    fnt << FontDescription(font, page);
    // Also catches a file that could not be opened, as the stream has then failed already.
    if (!fnt) {
        std::fprintf(stderr, "fontbake: cannot write %s.fnt\n", name.c_str());
        return 1;
    }
    // Comes last, once both font files have been written; Preview sets w and h.
    if (!preview.empty()) {
        int w = 0, h = 0;
        std::vector<std::uint8_t> img = Preview(font, text, w, h);
        WritePngFile(preview, w, h, 4, img);
    }
    return 0;
}
