// A headless backend over a fresh data folder, and images made in code.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "tests/support/scratch_folder.h"

using Bytes = std::vector<std::uint8_t>;

// w x h pixels of `channels` bytes; byte k of pixel i is (i * 16 + k * 60 + 7) & 0xFF.
Bytes PatternPixels(int w, int h, int channels);
// A PNG with the pattern above.
Bytes PatternPng(int w, int h, int channels);
void WriteFile(const std::filesystem::path& path, const Bytes& bytes);
Bytes ReadFile(const std::filesystem::path& path);
std::filesystem::path FreshTempDir(const std::string& tag);

class ImagesTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Writes raw bytes under a data-folder name.
    void WriteData(const std::string& name, const Bytes& bytes);
    // Packs an image file's bytes under PackedImagePath(plainName).
    void WritePacked(const std::string& plainName, const Bytes& imageFile);
    // A packed pattern PNG under its plain name ("tiles.png").
    void WritePackedPng(const std::string& plainName, int w, int h, int channels = 4);

    std::unique_ptr<ScratchFolder> scratch;
    std::filesystem::path dataDir;
    std::unique_ptr<HeadlessBackend> backend;
};
