/*
 * Runs the asset packing functions on real files, from an assets folder into an output folder that
 * are both new for each test. One test mirrors a whole tree four times, changing the assets in
 * between, and checks the counts and the files after the runs. The other packs, verifies and
 * unpacks single files, then feeds in damaged and impossible ones. The steps inside each test
 * build on the files left by the steps before, so their order matters.
 */
#include <filesystem>

#include "framework/display/packed_key.h"
#include "tests/framework/images/image_fixture.h"
#include "tools/pack/pack_files.h"

namespace fs = std::filesystem;

namespace {

class PackToolTest : public ::testing::Test {
  protected:
    void SetUp() override {
        assets = FreshTempDir("assets");
        data = FreshTempDir("out");
    }
    void TearDown() override {
        fs::remove_all(assets);
        fs::remove_all(data);
    }
    // Unpacks with the default key. The check is an EXPECT, so after a failure the test goes on
    // and the caller's comparison fails as well.
    Bytes Unpacked(const fs::path& packed) {
        const Bytes file = ReadFile(packed);
        Bytes body;
        EXPECT_TRUE(UnpackImageBytes(file.data(), file.size(), body)) << packed;
        return body;
    }
    fs::path assets, data;
};

TEST_F(PackToolTest, MirrorPacksImagesCopiesFontsAndKeepsFolders) {
    const Bytes png = PatternPng(4, 2, 4);
    // These are PNG bytes under a JPG name on purpose: mirroring goes by the extension, ignoring
    // its case, and passes the bytes through as they are.
    const Bytes jpgLike = PatternPng(2, 2, 3);
    const Bytes fnt = {'i', 'n', 'f', 'o', '\n'};
    WriteFile(assets / "title_bg.png", png);
    WriteFile(assets / "jill" / "face.png", png);
    WriteFile(assets / "Shot.JPG", jpgLike);
    WriteFile(assets / "upheaval.fnt", fnt);
    WriteFile(assets / "notes.txt", fnt);

    MirrorCounts first = MirrorAssets(assets.string(), data.string());
    // Three images are packed and the font is copied as it is; notes.txt is neither and must not
    // turn up in the output.
    EXPECT_EQ(first.packed, 3);
    EXPECT_EQ(first.copied, 1);
    EXPECT_EQ(first.failed, 0);
    EXPECT_EQ(Unpacked(data / "title_bg.imx"), png);
    EXPECT_EQ(Unpacked(data / "jill" / "face.imx"), png);
    EXPECT_EQ(Unpacked(data / "Shot.imy"), jpgLike);
    EXPECT_EQ(ReadFile(data / "upheaval.fnt"), fnt);
    EXPECT_FALSE(fs::exists(data / "notes.txt"));
    EXPECT_FALSE(fs::exists(data / "title_bg.png"));

    // Nothing changed: nothing rewritten. One asset changed: only it.
    MirrorCounts second = MirrorAssets(assets.string(), data.string());
    // The copied font counts here along with the three packed images.
    EXPECT_EQ(second.unchanged, 4);
    const Bytes other = PatternPng(3, 3, 1);
    WriteFile(assets / "jill" / "face.png", other);
    MirrorCounts third = MirrorAssets(assets.string(), data.string());
    EXPECT_EQ(third.packed, 1);
    EXPECT_EQ(third.unchanged, 3);
    EXPECT_EQ(Unpacked(data / "jill" / "face.imx"), other);

    // An asset that is gone takes its packed file along; other files stay.
    fs::remove(assets / "title_bg.png");
    // This file never had an asset. The mirror may remove the packed file whose asset is gone, but
    // must leave a stranger like this alone.
    WriteFile(data / "readme.txt", fnt);
    MirrorCounts fourth = MirrorAssets(assets.string(), data.string());
    EXPECT_EQ(fourth.removed, 1);
    EXPECT_FALSE(fs::exists(data / "title_bg.imx"));
    EXPECT_TRUE(fs::exists(data / "jill" / "face.imx"));
    EXPECT_TRUE(fs::exists(data / "readme.txt"));
}

TEST_F(PackToolTest, PackUnpackAndVerifyFiles) {
    const Bytes png = PatternPng(3, 3, 2);
    WriteFile(assets / "a.png", png);
    ASSERT_TRUE(PackFile((assets / "a.png").string(), (data / "a.imx").string()));
    EXPECT_TRUE(VerifyFile((data / "a.imx").string()));
    ASSERT_TRUE(UnpackFile((data / "a.imx").string(), (data / "back.png").string()));
    EXPECT_EQ(ReadFile(data / "back.png"), png);

    Bytes damaged = ReadFile(data / "a.imx");
    // Three header bytes come first, so offset 10 is the eighth byte of the body. One flipped bit
    // there is enough for the check to refuse the file.
    damaged[10] ^= 0x20;
    WriteFile(data / "bad.imx", damaged);
    EXPECT_FALSE(VerifyFile((data / "bad.imx").string()));
    EXPECT_FALSE(UnpackFile((data / "bad.imx").string(), (data / "x.png").string()));
    // A well-packed body that is no image.
    WriteFile(assets / "junk.png", Bytes(50, 7));
    ASSERT_TRUE(PackFile((assets / "junk.png").string(), (data / "junk.imx").string()));
    // Unpacking alone would accept this file, as its check byte fits its body. VerifyFile must
    // also find an image inside.
    EXPECT_FALSE(VerifyFile((data / "junk.imx").string()));
    // A header claiming 65536 x 65536 is refused before anything is allocated,
    // exactly as the game refuses it.
    Bytes huge = png;
    // Width and height sit at offsets 16 and 20 of a PNG, most significant byte first, so 0, 1, 0,
    // 0 reads as 65536.
    for (int off : {16, 20}) {
        huge[off] = 0;
        huge[off + 1] = 1;
        huge[off + 2] = 0;
        huge[off + 3] = 0;
    }
    WriteFile(assets / "huge.png", huge);
    // Packing does not look into the image, so it succeeds even for a size that verification
    // refuses.
    ASSERT_TRUE(PackFile((assets / "huge.png").string(), (data / "huge.imx").string()));
    EXPECT_FALSE(VerifyFile((data / "huge.imx").string()));
    EXPECT_FALSE(PackFile((assets / "missing.png").string(), (data / "m.imx").string()));
}

}  // namespace
