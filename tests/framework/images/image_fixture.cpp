/*
 * Makes test images whose pixel bytes can be computed again, and runs each test over its own
 * scratch data folder. Pixels go from the pattern through the PNG encoder and the packer into a
 * file that the headless backend can read by name. SetUp switches the global usePackedImages on
 * and TearDown switches it off, so a test may change the flag without affecting the next one.
 */
#include "tests/framework/images/image_fixture.h"

#include <atomic>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "framework/app/events.h"
#include "framework/display/packed_image.h"
#include "framework/display/texture_registry.h"
#include "tests/support/fresh_globals.h"
#include "tools/common/png_encode.h"

namespace fs = std::filesystem;

Bytes PatternPixels(int w, int h, int channels) {
    Bytes px(static_cast<std::size_t>(w) * h * channels);
    for (std::size_t i = 0; i < px.size() / channels; ++i) {
        for (int k = 0; k < channels; ++k) {
            // Byte 3 of pixel 15 is 240 + 180 + 7 = 427, stored as 171. Pixel 16 repeats pixel 0,
            // since 16 * 16 is 256.
            px[i * channels + k] = static_cast<std::uint8_t>((i * 16 + k * 60 + 7) & 0xFF);
        }
    }
    return px;
}

Bytes PatternPng(int w, int h, int channels) {
    return EncodePng(w, h, channels, PatternPixels(w, h, channels));
}

void WriteFile(const fs::path& path, const Bytes& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

Bytes ReadFile(const fs::path& path) {
    // A file that does not open gives an empty vector, just as an empty file does.
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

fs::path FreshTempDir(const std::string& tag) {
    static std::atomic<int> counter{0};
    fs::path dir =
        fs::temp_directory_path() /
        ("quarn_images_" + tag + "_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
    // Process ids come round again, so a folder of the same name left by an earlier run is cleared
    // first.
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

void ImagesTest::SetUp() {
    scratch = std::make_unique<ScratchFolder>("images_data");
    dataDir = scratch->Path();
    backend = std::make_unique<HeadlessBackend>();
    backend->SetDataFolder(dataDir.string());
    usePackedImages = true;
}

void ImagesTest::TearDown() {
    FreshGlobals::Reset();
    usePackedImages = false;
    // The backend goes before the folder it reads from.
    backend.reset();
    scratch.reset();
}

void ImagesTest::WriteData(const std::string& name, const Bytes& bytes) {
    WriteFile(dataDir / name, bytes);
}

void ImagesTest::WritePacked(const std::string& plainName, const Bytes& imageFile) {
    WriteData(PackedImagePath(plainName), PackImageBytes(imageFile.data(), imageFile.size()));
}

void ImagesTest::WritePackedPng(const std::string& plainName, int w, int h, int channels) {
    WritePacked(plainName, PatternPng(w, h, channels));
}
