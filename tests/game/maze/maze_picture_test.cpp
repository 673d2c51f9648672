// Renders a generated maze through the real renderer into maze.png in the
// build folder, with the art of the data folder when it is there, else with
// plain stand-in tiles.
#include <gtest/gtest.h>

#include <fstream>

#include "framework/app/random.h"
#include "framework/display/packed_image.h"
#include "framework/display/texture_registry.h"
#include "game/maze/game_maze.h"
#include "platform/gl/gl_backend.h"
#include "tools/common/png_encode.h"

namespace {

// Wall shapes: a post in the middle with an arm toward each wall neighbour.
TexturePtr StandInWalls() {
    // Sixteen 32 x 32 tiles lie side by side in one row, hence 16 * 32 = 512 columns. Pixels that
    // no loop writes stay 0.
    std::vector<std::uint32_t> px(512 * 32, 0);
    for (int m = 0; m < 16; ++m)
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                bool post = x >= 10 && x < 22 && y >= 10 && y < 22;
                // The tile number m is a mask of joined sides: 1 up, 2 down, 4 left, 8 right. Tile
                // 10 (2 + 8) so gets an arm down and one to the right.
                bool arm = (x >= 10 && x < 22 && (((m & 1) && y < 10) || ((m & 2) && y >= 22))) ||
                           (y >= 10 && y < 22 && (((m & 4) && x < 10) || ((m & 8) && x >= 22)));
                if (post || arm) px[static_cast<std::size_t>(y * 512 + m * 32 + x)] = 0xFF6070A0u;
            }
    return Texture::New(px, 512, 32, "walls", false, 1);
}

TexturePtr StandInFloor() {
    std::vector<std::uint32_t> px(100 * 32, 0);
    const std::uint32_t colours[3] = {0xFF204020u, 0xFF503820u, 0xFF602020u};
    // The tiles start at column 1 and every 33 columns after it, which leaves a gap of one column
    // between them. The last one fills columns 67 to 98 of 100.
    for (int k = 0; k < 3; ++k)
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                px[static_cast<std::size_t>(y * 100 + 33 * k + 1 + x)] = colours[k];
    return Texture::New(px, 100, 32, "floor", false, 1);
}

TexturePtr StandInTrap() {
    std::vector<std::uint32_t> px(64 * 48, 0);
    // Two frames side by side: the first starts at row 24, the second at row 8, so the second
    // stands 16 pixels taller on the same base.
    for (int t = 0; t < 2; ++t)
        for (int y = t ? 8 : 24; y < 48; ++y)
            for (int x = 4; x < 28; ++x)
                px[static_cast<std::size_t>(y * 64 + t * 32 + x)] = 0xFFC08020u;
    TexturePtr tex = Texture::New(px, 64, 48, "trap", false, 1);
    tex->path = "blocktrap.png";
    return tex;
}

// The game reads its images packed, as here.
TexturePtr FromDataOr(const char* file, TexturePtr (*standIn)()) {
    // This is a global flag and has to be on before the first load. It stays on until the end of
    // the test puts it back.
    usePackedImages = true;
    if (!LoadImagePixels(file).empty()) return GetTexture(file);
    return standIn();
}

}  // namespace

TEST(MazePictureTest, RendersAGeneratedMaze) {
    WindowOptions options;
    options.width = 1120;
    options.height = 1056;
    options.visible = false;
    options.allowVerticalSync = false;
    GlBackend backend(options);
    backend.SetDataFolder(std::string(QUARN_BUILD_DIR) + "/bin/data");

    TexturePtr walls = FromDataOr("mazeset.png", StandInWalls);
    TexturePtr floor = FromDataOr("floorset.png", StandInFloor);
    TexturePtr trap = FromDataOr("blocktrap.png", StandInTrap);
    ExtendedMaze m;
    m.New();
    SetRandomSeed(1234);
    m.Generate();
    auto maze = GameMaze::New(m, TileSet::New(walls, 32, 32),
                              TileSet::New(floor, 32, 32, 1, 0, true), "P1_MAZE");
    auto map = maze->TakeTileMap();
    map->Update(16);

    backend.BeginFrame();
    ClearScreen(0, 0, 0);
    PushTransform();
    // Half of 1120 x 1056, which moves the origin to the middle of the canvas.
    TranslateTransform(560, 528);
    map->Render();
    PopTransform();
    backend.Flush();
    std::vector<std::uint8_t> rgba = backend.ReadCanvas();
    ASSERT_EQ(rgba.size(), 1120u * 1056u * 4u);
    int lit = 0;
    // The ors bind tighter than the question mark, so a pixel adds 1 when its red, green or blue
    // is not 0. Alpha is left out.
    for (std::size_t i = 0; i < rgba.size(); i += 4)
        lit += rgba[i] | rgba[i + 1] | rgba[i + 2] ? 1 : 0;
    EXPECT_GT(lit, 1120 * 1056 / 4);
    std::vector<std::uint8_t> png = EncodePng(1120, 1056, 4, rgba);
    ASSERT_FALSE(png.empty());
    std::ofstream(QUARN_BUILD_DIR "/maze.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));

    // The map was taken out of the maze, so each of the two is freed on its own.
    maze->Free();
    map->Free();
    ClearTextureRegistry();
    usePackedImages = false;
}
