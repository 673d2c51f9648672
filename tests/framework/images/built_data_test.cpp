// The data folder of this build, as the data step left it: every packed image
// loads through the game's own chain under its plain name.
#include <filesystem>
#include <string>

#include "framework/display/packed_image.h"
#include "framework/display/texture_registry.h"
#include "tests/framework/images/image_fixture.h"

namespace fs = std::filesystem;

namespace {

TEST(BuiltDataTest, EveryPackedImageLoadsUnderItsPlainName) {
    const fs::path data = fs::path(QUARN_BUILD_DIR) / "bin" / "data";
    if (!fs::exists(data / "upheaval.fnt")) GTEST_SKIP() << "data step not built: " << data;
    HeadlessBackend backend;
    backend.SetDataFolder(data.string());
    usePackedImages = true;
    int images = 0;
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
        const fs::path rel = fs::relative(entry.path(), data);
        const std::string ext = rel.extension().string();
        if (ext != ".imx" && ext != ".imy") continue;
        fs::path plain = rel;
        plain.replace_extension(ext == ".imx" ? ".png" : ".jpg");
        TexturePtr texture = Texture::New(plain.generic_string());
        EXPECT_TRUE(texture->image) << plain;
        texture->Free();
        ++images;
    }
    EXPECT_GT(images, 0);
    for (const char* font : {"press_start_k.fnt", "upheaval.fnt"}) {
        EXPECT_FALSE(ReadDataTextFile(font).empty()) << font;
    }
    usePackedImages = false;
    ClearTextureRegistry();
}

}  // namespace
