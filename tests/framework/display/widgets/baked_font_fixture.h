// Widgets drawn with the two fonts baked into the build's data folder: the
// recorded draws are turned into screen rectangles, so a test can check that a
// text is drawn whole and inside the boxes around it.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "framework/display/packed_image.h"
#include "framework/display/texture_registry.h"
#include "framework/text/font.h"
#include "platform/headless/headless_backend.h"
#include "tests/support/fresh_globals.h"

namespace widget_test {

struct ScreenBox {
    float left = 0, top = 0, right = 0, bottom = 0;
    int r = 0, g = 0, b = 0;
    bool Contains(const ScreenBox& inner) const {
        return inner.left >= left && inner.right <= right && inner.top >= top &&
               inner.bottom <= bottom;
    }
};

inline std::ostream& operator<<(std::ostream& out, const ScreenBox& box) {
    return out << "[" << box.left << ", " << box.top << " .. " << box.right << ", " << box.bottom
               << "]";
}

// A local rectangle under a matrix without rotation.
inline ScreenBox ToScreen(const DrawCall& call, float x, float y, float w, float h) {
    const Mat2D& m = call.matrix;
    ScreenBox box;
    box.left = m.ix * x + m.tx;
    box.right = m.ix * (x + w) + m.tx;
    box.top = m.jy * y + m.ty;
    box.bottom = m.jy * (y + h) + m.ty;
    box.r = call.r;
    box.g = call.g;
    box.b = call.b;
    return box;
}

// Every filled rectangle, in drawing order.
inline std::vector<ScreenBox> FilledBoxes(const HeadlessBackend& backend) {
    std::vector<ScreenBox> out;
    for (const DrawCall& c : backend.Calls())
        if (c.op == DrawOp::FillRect)
            out.push_back(ToScreen(c, c.args[0], c.args[1], c.args[2], c.args[3]));
    return out;
}

// Every glyph with ink (blank glyphs left out), in drawing order.
inline std::vector<ScreenBox> GlyphBoxes(const HeadlessBackend& backend) {
    std::vector<ScreenBox> out;
    for (const DrawCall& c : backend.Calls()) {
        if (c.op != DrawOp::ImageRegionTransformed || c.args[4] * c.args[5] <= 0) continue;
        out.push_back(
            ToScreen(c, c.args[0], c.args[1], c.args[4] * c.args[7], c.args[5] * c.args[8]));
    }
    return out;
}

// A box of the given size centred on (x, y).
inline ScreenBox CentredBox(float x, float y, float w, float h) {
    return ScreenBox{x - w / 2, y - h / 2, x + w / 2, y + h / 2};
}

inline int InkUnits(const std::string& text) {
    int count = 0;
    for (char c : text) count += c != ' ';
    return count;
}

class BakedFontTest : public ::testing::Test {
  protected:
    FreshGlobals fresh;
    HeadlessBackend backend;
    void SetUp() override {
        // The data folder holds the pages in their packed form, as the game reads them.
        usePackedImages = true;
        backend.SetDataFolder(std::string(QUARN_BUILD_DIR) + "/bin/data");
        LoadGlobalFonts();
        ASSERT_FALSE(pressStartFont->glyphs.empty()) << "data folder not built";
        ASSERT_FALSE(upheavalFont->glyphs.empty()) << "data folder not built";
        for (Font* font : {pressStartFont, upheavalFont}) {
            ASSERT_EQ(font->pages.count(0), 1u) << font->GetPath();
            ASSERT_TRUE(static_cast<bool>(font->pages.at(0)->GetImage())) << font->GetPath();
        }
    }
    void TearDown() override { usePackedImages = false; }
};

}  // namespace widget_test
