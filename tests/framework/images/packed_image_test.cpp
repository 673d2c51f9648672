/*
 * Checks packed images from the bytes up: the name mapping, packing and unpacking, reading a
 * packed file, decoding it to ARGB pixels, and loading it as a strip of frames or into an existing
 * surface. The tests that need files run on ImagesTest under an alias per group, and write their
 * input through the fixture before they load it. Refused input gives an empty result, so those
 * tests also check what must stay as it was, such as the reported size or the number of live
 * surfaces.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "framework/display/packed_image.h"
#include "tests/framework/images/image_fixture.h"
#include "tools/common/png_encode.h"

namespace {

const Bytes kPngSignature = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};

TEST(PackedImagePathTest, MapsExtensions) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Only a dot after the last slash or backslash starts an extension, so "dir.old/readme" counts
    // as having none and just gains a dot. Case is ignored when matching (".PNG" gives ".imx"),
    // other extensions come back in lower case, and ".jpeg" is not treated as ".jpg".
    const Case cases[] = {
        {"title_bg.png", "title_bg.imx"},
        {"photo.jpg", "photo.imy"},
        {"Logo.PNG", "Logo.imx"},
        {"icon.bmp", "icon.bmp"},
        {"Data.Gif", "Data.gif"},
        {"dir.old/readme", "dir.old/readme."},
        {"dir.old\\readme", "dir.old\\readme."},
        {"noext", "noext."},
        {"a/b.png", "a/b.imx"},
        {"jill/face.png", "jill/face.imx"},
        {"x.jpeg", "x.jpeg"},
        {"a.b.JPG", "a.b.imy"},
        {"", "."},
    };
    for (const Case& c : cases) EXPECT_EQ(PackedImagePath(c.in), c.out) << c.in;
}

TEST(PackedFormatTest, MatchesTheReferenceVectors) {
    // Fixed bytes pin the stored format: a round trip alone would still pass if packing and
    // unpacking changed together, while files packed earlier stopped loading. The three header
    // bytes are the same under both keys; the body after them differs.
    const Bytes k0 = {0x65, 0x5a, 0xa9, 0xc9, 0x5a, 0x79, 0x38, 0xe6, 0xc1, 0xeb, 0xa9};
    const Bytes k1 = {0x65, 0x5a, 0xa9, 0x8a, 0x72, 0x01, 0xdb, 0xe6, 0x41, 0x6e, 0x80};
    EXPECT_EQ(PackImageBytes(kPngSignature.data(), kPngSignature.size(), 0), k0);
    EXPECT_EQ(PackImageBytes(kPngSignature.data(), kPngSignature.size(), 0x12345678), k1);
    Bytes body;
    ASSERT_TRUE(UnpackImageBytes(k1.data(), k1.size(), body, 0x12345678));
    EXPECT_EQ(body, kPngSignature);
    // Another key gives another stream, so the check byte refuses it.
    EXPECT_FALSE(UnpackImageBytes(k1.data(), k1.size(), body, 0));
}

TEST(PackedFormatTest, RoundTripsAndRefusesEveryFlippedBodyBit) {
    const Bytes plain = PatternPng(5, 3, 4);
    const Bytes packed = PackImageBytes(plain.data(), plain.size());
    ASSERT_EQ(packed.size(), plain.size() + 3);
    Bytes body;
    ASSERT_TRUE(UnpackImageBytes(packed.data(), packed.size(), body));
    EXPECT_EQ(body, plain);
    // Starts behind the header of two magic bytes and one check byte, whose damage
    // ReadPackedFileTest covers.
    for (std::size_t i = 3; i < packed.size(); ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            Bytes damaged = packed;
            damaged[i] ^= static_cast<std::uint8_t>(1 << bit);
            EXPECT_FALSE(UnpackImageBytes(damaged.data(), damaged.size(), body))
                << "byte " << i << " bit " << bit;
            // On the first pass body still holds the image unpacked above, so this shows that a
            // refusal clears the output.
            EXPECT_TRUE(body.empty());
        }
    }
}

using ReadPackedFileTest = ImagesTest;

TEST_F(ReadPackedFileTest, RefusesDamagedFilesAndReportsTheBodyLength) {
    const Bytes good = PackImageBytes(kPngSignature.data(), kPngSignature.size());
    Bytes swapped = good;
    std::swap(swapped[0], swapped[1]);
    // Only the second magic byte is off; the check byte covers the body alone,
    // so it still holds and the magic check is what must refuse the file.
    Bytes secondMagic = good;
    secondMagic[1] ^= 1;
    Bytes badCheck = good;
    badCheck[2] ^= 1;
    struct Case {
        const char* name;
        Bytes file;
        int bodyLength;
    };
    // The reported length is the file size minus the 3 header bytes, even for a refused file: an
    // empty file gives -3, and the one cut to 6 bytes gives 3. A header without a body is refused
    // too.
    const Case cases[] = {
        {"empty", {}, -3},
        {"one", {0x65}, -2},
        {"two", {0x65, 0x5A}, -1},
        {"header-only", {0x65, 0x5A, 0x00}, 0},
        {"swapped-magic", swapped, 8},
        {"second-magic", secondMagic, 8},
        {"wrong-check", badCheck, 8},
        {"truncated", Bytes(good.begin(), good.begin() + 6), 3},
    };
    for (const Case& c : cases) {
        WriteData(std::string(c.name) + ".imx", c.file);
        // A value no case expects, so a length that was never written shows up.
        int n = 12345;
        EXPECT_FALSE(ReadPackedFile(std::string(c.name) + ".imx", n)) << c.name;
        EXPECT_EQ(n, c.bodyLength) << c.name;
    }
    WriteData("good.imx", good);
    int n = 0;
    auto body = ReadPackedFile("good.imx", n);
    ASSERT_TRUE(body);
    EXPECT_EQ(*body, kPngSignature);
    EXPECT_EQ(n, 8);
    // A file that does not open leaves the length alone.
    n = 77;
    EXPECT_FALSE(ReadPackedFile("missing.imx", n));
    EXPECT_EQ(n, 77);
}

using LoadImagePixelsTest = ImagesTest;

TEST_F(LoadImagePixelsTest, ExpandsEveryChannelCountToArgb) {
    // One pixel per channel count: (10, 20, 30, 40) as far as the count reaches.
    const Bytes px = {10, 20, 30, 40};
    struct Case {
        int channels;
        std::uint32_t argb;
    };
    // One channel is grey and two are grey with alpha; without an alpha byte the pixel is opaque.
    // For two channels, 10 fills red, green and blue as 0x0A and 20 becomes the alpha 0x14. The
    // colour is not multiplied by alpha here, unlike in the strips below.
    const Case cases[] = {{1, 0xFF0A0A0Au}, {2, 0x140A0A0Au}, {3, 0xFF0A141Eu}, {4, 0x280A141Eu}};
    for (const Case& c : cases) {
        const std::string name = "px" + std::to_string(c.channels) + ".png";
        WritePacked(name, EncodePng(1, 1, c.channels, Bytes(px.begin(), px.begin() + c.channels)));
        std::vector<int> info(2, -1);
        const auto pixels = LoadImagePixels(name, info);
        ASSERT_EQ(pixels.size(), 1u) << c.channels;
        EXPECT_EQ(pixels[0], c.argb) << c.channels;
        EXPECT_EQ(info, (std::vector<int>{1, 1}));
    }
}

TEST_F(LoadImagePixelsTest, GreyImageGivesOpaqueGreyRowsInOrder) {
    WritePackedPng("grey.png", 3, 2, 1);
    std::vector<int> info(3, -1);
    const auto pixels = LoadImagePixels("grey.png", info);
    const Bytes grey = PatternPixels(3, 2, 1);
    ASSERT_EQ(pixels.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        const std::uint32_t g = grey[i];
        EXPECT_EQ(pixels[i], 0xFF000000u | g << 16 | g << 8 | g);
    }
    // Only the first two entries are written, width then height, so the third keeps its -1. A
    // one-entry array below receives the width alone.
    EXPECT_EQ(info, (std::vector<int>{3, 2, -1}));
    // Without an info array the size just is not reported.
    EXPECT_EQ(LoadImagePixels("grey.png").size(), 6u);
    std::vector<int> one(1, 0);
    LoadImagePixels("grey.png", one);
    EXPECT_EQ(one, (std::vector<int>{3}));
}

TEST_F(LoadImagePixelsTest, DamagedImagesGiveNothingAndLeaveInfoAlone) {
    const Bytes png = PatternPng(4, 4, 4);
    Bytes huge = png;
    // IHDR width and height (big-endian at 16 and 20) -> 65536 x 65536.
    for (int off : {16, 20}) {
        // The four bytes 0, 1, 0, 0 read as 0x00010000 = 65536. Both sides together make 2^32
        // pixels, a count that wraps to 0 in 32 bits.
        huge[off] = 0;
        huge[off + 1] = 1;
        huge[off + 2] = 0;
        huge[off + 3] = 0;
    }
    Bytes corrupt = png;
    // The PNG signature and the IHDR chunk take the first 33 bytes, so the header stays whole and
    // the damage lies behind it.
    for (std::size_t i = 40; i < corrupt.size(); ++i) corrupt[i] = static_cast<std::uint8_t>(i);
    // These are packed after the damage, so their check bytes hold and it is the decoding that has
    // to refuse them. short.imx has no complete header, and none.png is never written.
    WritePacked("truncated.png", Bytes(png.begin(), png.begin() + png.size() / 2));
    WritePacked("huge.png", huge);
    WritePacked("corrupt.png", corrupt);
    WritePacked("notanimage.png", Bytes(100, 0x42));
    WriteData("short.imx", {0x65, 0x5A});
    for (const char* name :
         {"truncated.png", "huge.png", "corrupt.png", "notanimage.png", "short.png", "none.png"}) {
        std::vector<int> info{-7, -8};
        EXPECT_TRUE(LoadImagePixels(name, info).empty()) << name;
        EXPECT_EQ(info, (std::vector<int>{-7, -8})) << name;
        EXPECT_FALSE(LoadPackedImageStrip(PackedImagePath(name), 1, 1)) << name;
    }
}

TEST(ExpandToRgbaTest, RefusesBadChannelCountsAndMismatchedSizes) {
    DecodedPixels p;
    p.width = 1;
    p.height = 1;
    // Five bytes match a 1 x 1 image of 5 channels exactly, so in that case the size agrees and
    // only the channel count can be the reason to refuse.
    p.bytes = Bytes(5, 1);
    std::vector<std::uint8_t> rgba;
    for (int channels : {0, 5, -1}) {
        p.channels = channels;
        EXPECT_FALSE(ExpandToRgba(p, rgba)) << channels;
    }
    p.channels = 4;  // 5 bytes for a 1 x 1 RGBA image
    EXPECT_FALSE(ExpandToRgba(p, rgba));
    p.width = kMaxImageSide + 1;
    EXPECT_FALSE(ExpandToRgba(p, rgba));
}

TEST_F(LoadImagePixelsTest, PlainFilesAreReadWhenPackedImagesAreOff) {
    // With the flag off the name is opened as given, without the change to ".imx", and the file is
    // decoded without unpacking.
    usePackedImages = false;
    WriteData("plain.png", EncodePng(1, 1, 3, {1, 2, 3}));
    std::vector<int> info(2, 0);
    const auto pixels = LoadImagePixels("plain.png", info);
    ASSERT_EQ(pixels.size(), 1u);
    EXPECT_EQ(pixels[0], 0xFF010203u);
    EXPECT_EQ(info, (std::vector<int>{1, 1}));
}

using PackedStripTest = ImagesTest;

TEST_F(PackedStripTest, LoadsFramesAndPremultipliesAlpha) {
    // Four pixels in two frames give frames 2 pixels wide. The surface holds the whole strip, so
    // its size is 4 * 1 * 4 = 16 bytes.
    WritePacked("ga.png", EncodePng(4, 1, 2, {200, 128, 200, 128, 200, 128, 200, 128}));
    ImageHandle image = LoadPackedImageStrip("ga.imx", 2, kImageCentreHandle);
    ASSERT_TRUE(image);
    EXPECT_EQ(ImageFrameWidth(image), 2);
    EXPECT_EQ(ImageFrameHeight(image), 1);
    EXPECT_EQ(ImageFrameCount(image), 2);
    const auto* rgba = backend->SurfaceRGBA(backend->SurfaceOf(image));
    ASSERT_NE(rgba, nullptr);
    ASSERT_EQ(rgba->size(), 16u);
    EXPECT_NEAR((*rgba)[0], 100, 1);  // 200 * 128 / 255
    EXPECT_EQ((*rgba)[3], 128);
    ReleaseImage(image);
}

TEST_F(PackedStripTest, ARefusedStripLeavesNoSurfaceBehind) {
    WritePacked("narrow.png", EncodePng(4, 1, 4, Bytes(4 * 4, 255)));
    // The image itself is valid and only the frame count is wrong, so a surface made before that
    // is noticed must be released again, or the count rises.
    const int before = backend->LiveSurfaceCount();
    EXPECT_FALSE(LoadPackedImageStrip("narrow.imx", 5, kImageCentreHandle));  // 5 frames, 4 px
    EXPECT_EQ(backend->LiveSurfaceCount(), before);
}

TEST_F(PackedStripTest, ReadsJpegUnderItsOwnName) {
    WritePacked("photo.jpg", EncodeJpeg(8, 8, 3, Bytes(8 * 8 * 3, 128)));
    ImageHandle image = LoadPackedImageStrip(PackedImagePath("photo.jpg"), 1, kImageCentreHandle);
    ASSERT_TRUE(image);
    EXPECT_EQ(ImageFrameWidth(image), 8);
    std::vector<int> info(2, 0);
    const auto pixels = LoadImagePixels("photo.jpg", info);
    ASSERT_EQ(pixels.size(), 64u);
    // JPEG is lossy, so even a flat grey of 128 is compared with a tolerance.
    EXPECT_NEAR(static_cast<int>(pixels[0] & 0xFF), 128, 3);
    ReleaseImage(image);
}

TEST_F(PackedStripTest, FillsAnExistingSurfaceThatHoldsTheImage) {
    WritePacked("one.png", EncodePng(1, 1, 4, {255, 0, 0, 255}));
    SurfaceHandle big = CreateSurface(2, 2);
    SurfaceHandle small = CreateSurface(1, 1);
    // The surface may be larger than the image: one pixel goes into a 2 x 2 surface, and the
    // handle passed in comes back. Opaque red keeps its 255, as premultiplying by full alpha
    // changes nothing.
    EXPECT_EQ(FillSurfaceFromPackedFile(big, "one.imx"), big);
    EXPECT_EQ((*backend->SurfaceRGBA(big))[0], 255);
    EXPECT_FALSE(FillSurfaceFromPackedFile(small, "missing.imx"));
    EXPECT_FALSE(FillSurfaceFromPackedFile(SurfaceHandle{}, "one.imx"));
    // Each surface is wrapped in an image to release it. The refused fill did not take the small
    // one over, so it is released here as well.
    ReleaseImage(ImageFromSurface(1, 0, big));
    ReleaseImage(ImageFromSurface(1, 0, small));
}

}  // namespace
