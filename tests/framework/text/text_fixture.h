// A scratch data folder for font tests: description files, small PNG pages
// (stored uncompressed) and fonts built in memory.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "framework/display/texture_registry.h"
#include "framework/text/font.h"
#include "platform/headless/headless_backend.h"
#include "tests/framework/text/png_fixture.h"
#include "tests/support/fresh_globals.h"
#include "tests/support/scratch_folder.h"

namespace text_test {

class TextTest : public ::testing::Test {
  protected:
    ScratchFolder scratch{"text"};
    FreshGlobals fresh;
    HeadlessBackend backend;
    std::filesystem::path folder = scratch.Path();

    void SetUp() override { backend.SetDataFolder(folder.string()); }
    void WriteFile(const std::string& name, const std::string& bytes) {
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }
    void WritePage(const std::string& name, int w, int h, std::uint32_t fill = 0xFFFFFFFFu) {
        WriteFile(name, EncodePng(w, h, std::vector<std::uint32_t>(w * h, fill)));
    }
};

// A font of fixed-advance glyphs 'A'..'Z' and space, advance 8, line height 10,
// glyph rectangles side by side on one 8 * 27 x 10 page made from pixels.
inline std::unique_ptr<Font> MakeGridFont(int advance = 8, int lineHeight = 10) {
    auto font = std::make_unique<Font>();
    font->commonInfo.lineHeight = lineHeight;
    std::vector<int> units{' '};
    for (int c = 'A'; c <= 'Z'; ++c) units.push_back(c);
    for (int c = '0'; c <= '9'; ++c) units.push_back(c);
    int x = 0;
    for (int u : units) {
        font->glyphs[u] = CharInfo{x, 0, advance, lineHeight, 0, 0, advance, 0};
        x += advance;
    }
    font->pages[0] = Texture::New(std::vector<std::uint32_t>(x * lineHeight, 0xFFFFFFFFu), x,
                                  lineHeight, "grid", false, 1);
    return font;
}

// The image draws of the record, in order.
inline std::vector<DrawCall> GlyphDraws(const HeadlessBackend& backend) {
    std::vector<DrawCall> out;
    for (const DrawCall& c : backend.Calls())
        if (c.op == DrawOp::ImageRegionTransformed) out.push_back(c);
    return out;
}

}  // namespace text_test
