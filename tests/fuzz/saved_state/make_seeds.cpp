// Writes the saved-state fuzz target's seeds into the folder given: the stored
// texts of a first start and of a played state.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tests/support/stored_state_texts.h"

namespace {

bool Write(const std::filesystem::path& path, const char* text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <seed folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    bool ok = Write(folder / "first_start.txt", stored_state::kFirstStart);
    ok &= Write(folder / "played.txt", stored_state::kPlayed);
    return ok ? 0 : 1;
}
