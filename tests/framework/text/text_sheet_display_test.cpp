// The text sheet through the real renderer: every label style of the game in
// the baked fonts, written to the build folder as textsheet.png for looking at,
// and checked for the faults a look would catch.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "framework/display/texture_registry.h"
#include "framework/text/font.h"
#include "platform/gl/gl_backend.h"
#include "tests/support/fresh_globals.h"
#include "tools/common/png_encode.h"
#include "tools/textsheet/sheet.h"

namespace {

using Colour = std::array<int, 3>;
constexpr Colour kBackground = {24, 28, 44};

class TextSheetDisplayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        WindowOptions options;
        options.width = TextSheet::kWidth;
        options.height = TextSheet::kMaxHeight;
        options.visible = false;
        options.allowVerticalSync = false;
        gl = std::make_unique<GlBackend>(options);
        gl->SetDataFolder(std::string(QUARN_BUILD_DIR) + "/assets");
        LoadGlobalFonts();
        ASSERT_FALSE(pressStartFont->glyphs.empty());
        ASSERT_FALSE(upheavalFont->glyphs.empty());
        sheet.Build();
        gl->BeginFrame();
        ClearScreen(kBackground[0], kBackground[1], kBackground[2]);
        sheet.Render();
        gl->Flush();
        canvas = gl->ReadCanvas();
        width = ScreenWidth();
    }
    void TearDown() override {
        sheet.Free();
        FreshGlobals::Reset();
        gl.reset();
    }
    Colour At(int x, int y) const {
        const std::uint8_t* p = &canvas[(static_cast<size_t>(y) * width + x) * 4];
        return {p[0], p[1], p[2]};
    }
    // The distinct colours of one row's band.
    std::set<Colour> ColoursOf(const TextSheet::Band& band) const {
        std::set<Colour> seen;
        for (int y = band.top; y < band.bottom; ++y)
            for (int x = 0; x < width; ++x) seen.insert(At(x, y));
        return seen;
    }

    std::unique_ptr<GlBackend> gl;
    TextSheet sheet;
    std::vector<std::uint8_t> canvas;
    int width = 0;
};

TEST_F(TextSheetDisplayTest, EveryStyleReachesTheScreenCrisply) {
    ASSERT_EQ(canvas.size(), static_cast<size_t>(width) * ScreenHeight() * 4);
    ASSERT_LE(sheet.CanvasHeight(), ScreenHeight());
    // Canvas rows are top to bottom; the PNG keeps the sheet's own height.
    const std::vector<std::uint8_t> png(
        canvas.begin(), canvas.begin() + static_cast<size_t>(width) * sheet.CanvasHeight() * 4);
    EXPECT_TRUE(WritePngFile(std::string(QUARN_BUILD_DIR) + "/textsheet.png", width,
                             sheet.CanvasHeight(), 4, png));

    const std::vector<TextSheet::Band>& bands = sheet.Bands();
    ASSERT_FALSE(bands.empty());
    for (const TextSheet::Band& band : bands) {
        SCOPED_TRACE(band.text);
        EXPECT_GT(ColoursOf(band).size(), 1u) << "nothing drawn";
    }
    // Plain white rows hold only the background and pure white: glyphs are
    // baked without anti-aliasing and sampled without smoothing at any scale.
    const Colour white = {255, 255, 255};
    for (int row : {1, 3, 9, 10, 11, 13}) {
        SCOPED_TRACE(bands[row].text);
        EXPECT_EQ(ColoursOf(bands[row]), (std::set<Colour>{kBackground, white}));
    }
}

TEST_F(TextSheetDisplayTest, RecolouredFontShowsBothTones) {
    // The effect font's row: main (240, 240, 240) above the stripe, shade
    // (160, 160, 240) on line row 10 and from row 14 down.
    const TextSheet::Band* fx = nullptr;
    for (const TextSheet::Band& band : sheet.Bands())
        if (band.text.rfind("CONFUSE", 0) == 0) fx = &band;
    ASSERT_NE(fx, nullptr);
    const std::set<Colour> seen = ColoursOf(*fx);
    EXPECT_TRUE(seen.count(Colour{240, 240, 240}));
    EXPECT_TRUE(seen.count(Colour{160, 160, 240}));
}

}  // namespace
