// What the programs that write a fuzz target's seeds at build time share: the
// seed folder named on their command line, and a seed file written whole.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>

namespace fuzz_seeds {

// The folder of `seeds <folder>`, made if missing; none (after the usage line)
// when the command line is not that.
inline std::optional<std::filesystem::path> Folder(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <seed folder>\n", argv[0]);
        return std::nullopt;
    }
    std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    return folder;
}

// False when the file could not be written; an empty seed counts as a failure
// too (its encoder refused the picture).
inline bool Write(const std::filesystem::path& path, std::string_view bytes) {
    if (bytes.empty()) return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace fuzz_seeds
