// Through the real window backend: a packed image and a tile, read back.
#include <gtest/gtest.h>

#include "framework/display/packed_image.h"
#include "framework/display/static_image.h"
#include "framework/display/texture_registry.h"
#include "framework/display/tile_set.h"
#include "platform/gl/gl_backend.h"
#include "tests/framework/images/image_fixture.h"
#include "tools/common/png_encode.h"

namespace {

TEST(ImagesDisplayTest, PackedImageAndTileReachTheScreen) {
    // The folder carries the process id and a counter in its name, so runs side by side do not
    // share files.
    const auto dir = FreshTempDir("gl");
    // 16 x 8: the left 8 x 8 red, the right 8 x 8 blue.
    Bytes px(16 * 8 * 4);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 16; ++x) {
            // The buffer starts at zero and the green byte is never written, so each pixel is pure
            // red or pure blue and opaque.
            std::uint8_t* p = &px[(y * 16 + x) * 4];
            p[0] = x < 8 ? 255 : 0;
            p[2] = x < 8 ? 0 : 255;
            p[3] = 255;
        }
    }
    const Bytes png = EncodePng(16, 8, 4, px);
    // The file is written as pair.imx but asked for below as pair.png: with usePackedImages on,
    // the loader turns the plain name into the packed one.
    WriteFile(dir / "pair.imx", PackImageBytes(png.data(), png.size()));

    WindowOptions options;
    options.visible = false;
    options.allowVerticalSync = false;
    GlBackend gl(options);
    gl.SetDataFolder(dir.string());
    usePackedImages = true;
    {
        // The inner block drops the texture, image and tile set handles before the registry is
        // cleared and while the GL backend is still alive.
        TexturePtr texture = GetTexture("pair.png", 1);
        ASSERT_TRUE(texture->image);
        auto image = StaticImage::New(texture);
        auto tiles = TileSet::New(texture, 8, 8);
        gl.BeginFrame();
        ClearScreen(0, 0, 0);
        image->position.Set(100, 100);
        image->Render();
        // Tile 1 is the blue right half and is drawn before tile 0, so a tile set that ignored the
        // selection would give a wrong colour at one of the two places.
        tiles->SelectItem(1);
        tiles->DrawAt(200, 100);
        tiles->SelectItem(0);
        tiles->DrawAt(300, 100);
        gl.Flush();
        const std::vector<std::uint8_t> canvas = gl.ReadCanvas();
        const int w = ScreenWidth();
        // This has to be an ASSERT: the lambda below indexes the canvas without a bounds check,
        // taking four bytes per pixel and rows of w pixels.
        ASSERT_EQ(canvas.size(), static_cast<std::size_t>(w) * ScreenHeight() * 4);
        auto at = [&](int x, int y) {
            const std::uint8_t* p = &canvas[(static_cast<std::size_t>(y) * w + x) * 4];
            return std::array<int, 3>{p[0], p[1], p[2]};
        };
        using C = std::array<int, 3>;
        EXPECT_EQ(at(94, 100), (C{255, 0, 0}));  // centred: 92 .. 108
        EXPECT_EQ(at(105, 100), (C{0, 0, 255}));
        // Two pixels left of the image's edge at 92, so the black of ClearScreen must show.
        EXPECT_EQ(at(90, 100), (C{0, 0, 0}));
        EXPECT_EQ(at(200, 100), (C{0, 0, 255}));
        // DrawAt centres the tile too: 8 pixels around 200 cover 196 to 203, so 197 is inside and
        // 205 is already background.
        EXPECT_EQ(at(197, 97), (C{0, 0, 255}));
        EXPECT_EQ(at(205, 100), (C{0, 0, 0}));
        EXPECT_EQ(at(300, 100), (C{255, 0, 0}));
        image->Free();
        tiles->Free();
    }
    ClearTextureRegistry();
    usePackedImages = false;
    std::filesystem::remove_all(dir);
}

}  // namespace
