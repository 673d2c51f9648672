// Arbitrary text as a font description: parsed, measured, laid out and
// recoloured. Page lines are pointed at one real page first, since a page that
// cannot load ends the program by design.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "framework/display/texture_registry.h"
#include "framework/text/label.h"
#include "framework/text/retro_font.h"
#include "platform/headless/headless_backend.h"
#include "tests/framework/text/png_fixture.h"

namespace {

struct Folder {
    HeadlessBackend backend;
    std::filesystem::path path;
    Folder() {
        path = std::filesystem::temp_directory_path() /
               ("quarn_font_fuzz_" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        std::vector<std::uint32_t> px(32 * 32, 0x80FFFFFFu);
        std::ofstream(path / "p.png", std::ios::binary) << text_test::EncodePng(32, 32, px);
        backend.SetDataFolder(path.string());
    }
};

std::string PointPagesAtTheRealOne(const std::string& text) {
    std::string out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        // The last "file" pair of a line wins.
        if (line.find("page") != std::string::npos) line += " file=p.png";
        out += line + "\n";
        start = end + 1;
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Folder folder;
    std::string text(reinterpret_cast<const char*>(data), size);
    std::ofstream(folder.path / "f.fnt", std::ios::binary) << PointPagesAtTheRealOne(text);
    const int colours[3] = {1, 2, 3};
    RetroFont font;
    font.New("f.fnt", colours, colours);
    (void)font.GetTextWidth(text.substr(0, 64));
    Label label;
    label.New(&font, 0.5f);
    label.SetBoxSize(40, 0);
    label.SetText(text.substr(0, 64));
    label.SetFitMode(1);
    label.SetFitMode(2);
    font.Free();
    ClearTextureRegistry();
    return 0;
}
