// Arbitrary text as a font description: parsed, measured, laid out and
// recoloured. Page lines are pointed at one real page first, and glyphs at a
// page 0 that is always there, since a page that cannot load or a glyph on a
// missing page ends the program by design.
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "framework/display/texture_registry.h"
#include "framework/text/label.h"
#include "framework/text/retro_font.h"
#include "framework/text/sequential_tokenizer.h"
#include "platform/headless/headless_backend.h"
#include "tests/framework/text/png_fixture.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kFolderPrefix = "quarn_font_fuzz_";
// A real font has one or two pages. Each page line costs a file read and two
// decodes, so an input of a thousand of them ran at a few runs per second;
// the lines beyond these are dropped.
constexpr int kMaxPageLines = 8;

// tmpfs when there is one: the description is written again on every run.
fs::path TempRoot() {
    std::error_code ec;
    if (fs::is_directory("/dev/shm", ec)) return "/dev/shm";
    return fs::temp_directory_path();
}

// Folders of workers that ended without their clean-up (a crash, a timeout).
void RemoveFoldersOfEndedWorkers(const fs::path& root) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(root, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(kFolderPrefix, 0) != 0) continue;
        const long pid = std::strtol(name.c_str() + std::strlen(kFolderPrefix), nullptr, 10);
        if (pid > 0 && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
            fs::remove_all(entry.path(), ec);
        }
    }
}

// The data folder of this worker: the page image and the description under
// test. Removed when the worker exits.
struct Folder {
    HeadlessBackend backend;
    fs::path path;
    Folder() {
        const fs::path root = TempRoot();
        RemoveFoldersOfEndedWorkers(root);
        RemoveFoldersOfEndedWorkers(fs::temp_directory_path());
        path = root / (kFolderPrefix + std::to_string(getpid()));
        fs::create_directories(path);
        std::vector<std::uint32_t> px(32 * 32, 0x80FFFFFFu);
        std::ofstream(path / "p.png", std::ios::binary) << text_test::EncodePng(32, 32, px);
        backend.SetDataFolder(path.string());
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

std::string PointPagesAtTheRealOne(const std::string& text) {
    std::string out = "page id=0 file=p.png\n";
    size_t start = 0;
    int pageLines = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        // The last "file" pair of a line wins.
        if (line.find("page") != std::string::npos) {
            if (++pageLines > kMaxPageLines) continue;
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
