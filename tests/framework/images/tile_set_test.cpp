/*
 * Checks how a TileSet cuts a texture into a grid, selects one tile and draws it. A typical test
 * writes an image in packed form, fetches it by its .png name, builds the set and selects a tile,
 * then reads the source fields or the calls the backend recorded. ClearCalls comes right before
 * drawing so that earlier calls are not counted.
 */
#include "framework/display/tile_set.h"
#include "framework/display/texture_registry.h"
#include "tests/framework/images/image_fixture.h"

namespace {

using TileSetTest = ImagesTest;

TEST_F(TileSetTest, SelectionClampsAndWalksTheGrid) {
    WritePackedPng("grid.png", 3 * 10, 2 * 8);
    auto tiles = TileSet::New(GetTexture("grid.png", 1), 10, 8);
    ASSERT_EQ(tiles->columns, 3);
    ASSERT_EQ(tiles->rows, 2);
    ASSERT_EQ(tiles->count, 6);
    struct Case {
        int index, selected, sx, sy;
    };
    // Tiles are numbered row by row: with 3 columns, index 4 is column 1, row 1, so its source is
    // 1 * 10, 1 * 8. Index 7 is past the end and becomes 5; -4 becomes 0.
    const Case cases[] = {{0, 0, 0, 0}, {4, 4, 10, 8}, {7, 5, 20, 8}, {-4, 0, 0, 0}, {2, 2, 20, 0}};
    for (const Case& c : cases) {
        tiles->SelectItem(c.index);
        EXPECT_EQ(tiles->selected, c.selected) << c.index;
        EXPECT_EQ(tiles->sourceX, c.sx) << c.index;
        EXPECT_EQ(tiles->sourceY, c.sy) << c.index;
    }
    EXPECT_EQ(tiles->ItemWidth(), 10.0f);
    EXPECT_EQ(tiles->ItemHeight(), 8.0f);
    tiles->Free();
}

TEST_F(TileSetTest, SpacingCountsInTheGridAndOptionallyAsMargin) {
    WritePackedPng("spaced.png", 24, 12);
    for (bool margin : {true, false}) {
        auto tiles = TileSet::New(GetTexture("spaced.png", 1), 8, 4, 2, 2, margin);
        EXPECT_EQ(tiles->columns, 2);  // 24 div 10; the margin is not subtracted
        EXPECT_EQ(tiles->rows, 2);     // 12 div 6
        tiles->SelectItem(0);
        EXPECT_EQ(tiles->sourceX, margin ? 2 : 0);
        EXPECT_EQ(tiles->sourceY, margin ? 2 : 0);
        // Column 1, row 1: a step is tile plus spacing, 8 + 2 = 10 across and 4 + 2 = 6 down. The
        // margin then adds 2 on each axis.
        tiles->SelectItem(3);
        EXPECT_EQ(tiles->sourceX, margin ? 12 : 10);
        EXPECT_EQ(tiles->sourceY, margin ? 8 : 6);
    }
}

// Unequal spacings tell the axes apart: each margin comes from its own axis's
// spacing. The floor set's (1, 0) is the first row; with the margins swapped
// every one of its tiles would be cut one pixel too low.
TEST_F(TileSetTest, EachAxisTakesItsMarginFromItsOwnSpacing) {
    struct Case {
        int spacingX, spacingY, sourceX, sourceY;
    };
    const Case cases[] = {{1, 0, 34, 32}, {0, 3, 32, 38}, {2, 5, 36, 42}};
    for (const Case& c : cases) {
        SCOPED_TRACE("spacing " + std::to_string(c.spacingX) + ", " + std::to_string(c.spacingY));
        const std::string name = "floor" + std::to_string(c.spacingX) + std::to_string(c.spacingY);
        // The image holds exactly two steps per axis. For (2, 5) it is 68 x 74, and tile 3 starts
        // at 2 + 34 = 36, 5 + 37 = 42.
        WritePackedPng(name + ".png", 2 * (32 + c.spacingX), 2 * (32 + c.spacingY));
        auto tiles =
            TileSet::New(GetTexture(name + ".png", 1), 32, 32, c.spacingX, c.spacingY, true);
        ASSERT_EQ(tiles->columns, 2);
        ASSERT_EQ(tiles->rows, 2);
        tiles->SelectItem(3);  // column 1, row 1
        backend->ClearCalls();
        tiles->Draw();
        ASSERT_EQ(backend->Calls().size(), 1u);
        EXPECT_EQ(backend->Calls()[0].args,
                  (std::vector<float>{0, 0, static_cast<float>(c.sourceX),
                                      static_cast<float>(c.sourceY), 32, 32}));
        tiles->Free();
    }
}

TEST_F(TileSetTest, DrawsTheSelectedTileCentredOnTheOrigin) {
    WritePackedPng("draw.png", 64, 32);
    auto tiles = TileSet::New(GetTexture("draw.png", 1), 32, 32);
    tiles->SelectItem(1);
    backend->ClearCalls();
    tiles->Draw();
    tiles->DrawAt(5, 6);
    ASSERT_EQ(backend->Calls().size(), 2u);
    // The args are target x and y, then source x, y, width and height.
    EXPECT_EQ(backend->Calls()[0].args, (std::vector<float>{0, 0, 32, 0, 32, 32}));
    EXPECT_EQ(backend->Calls()[1].args, (std::vector<float>{5, 6, 32, 0, 32, 32}));
    EXPECT_TRUE(tiles->IsVisible());
}

TEST_F(TileSetTest, ImageSmallerThanOneTileHasNoTilesAndDrawsNothing) {
    WritePackedPng("item_icons.png", 16, 16);
    // A tile larger than the image, a zero size that would make the step a zero divisor, and a
    // negative width must each give no tiles.
    for (auto [w, h, sx] : {std::tuple{32, 32, 0}, std::tuple{0, 0, 0}, std::tuple{-4, 8, 0}}) {
        auto tiles = TileSet::New(GetTexture("item_icons.png", 1), w, h, sx, 0, false);
        EXPECT_EQ(tiles->count, 0);
        // With no tiles, count - 1 is -1, so the clamp has to stop at 0.
        tiles->SelectItem(3);
        EXPECT_EQ(tiles->selected, 0);
        backend->ClearCalls();
        tiles->Draw();
        EXPECT_TRUE(backend->Calls().empty());
    }
}

// EXPECT_EXIT runs the statement in a child process and matches the child's stderr, so the exit
// does not end the test run.
TEST_F(TileSetTest, TextureWithoutImageIsFatal) {
    EXPECT_EXIT(TileSet::New(GetTexture("absent.png", 1), 32, 32), ::testing::ExitedWithCode(1),
                "TileSet::Couldn't retrieve texture's image");
    // The next line names the packed file the data folder lacks (or holds damaged).
    WriteData("gfx/damaged.imx", Bytes{1, 2, 3, 4});
    EXPECT_EXIT(TileSet::New(GetTexture("gfx/damaged.png", 1), 32, 32),
                ::testing::ExitedWithCode(1),
                "TileSet::Couldn't retrieve texture's image\ndata file: .*/gfx/damaged\\.imx");
}

}  // namespace
