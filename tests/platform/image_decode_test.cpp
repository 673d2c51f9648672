// Decoding outside input: JPEG bodies through libjpeg-turbo, PNG through
// stb_image with a bounded allocator. Damaged or crafted files decode to
// nothing, without a crash and without asking for absurd memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/backend.h"
#include "platform/platform.h"
#include "tests/platform/png_maker.h"
#include "tools/common/png_encode.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Gradient(int w, int h, int channels) {
    Bytes px(static_cast<std::size_t>(w) * h * channels);
    for (std::size_t i = 0; i < px.size(); ++i) px[i] = static_cast<std::uint8_t>(i * 7 % 256);
    return px;
}

// The first Huffman table of a JPEG claims 16 x 17 = 272 codes, more than a
// table can hold.
Bytes OverfullHuffmanTable(Bytes jpeg) {
    for (std::size_t i = 0; i + 21 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC4) {
            std::fill(jpeg.begin() + static_cast<long>(i) + 5,
                      jpeg.begin() + static_cast<long>(i) + 21, 17);
            return jpeg;
        }
    }
    return {};
}

// The frame header declares another size (the SOF0 or SOF2 marker).
Bytes DeclaredSize(Bytes jpeg, int w, int h) {
    for (std::size_t i = 0; i + 9 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2)) {
            jpeg[i + 5] = static_cast<std::uint8_t>(h >> 8);
            jpeg[i + 6] = static_cast<std::uint8_t>(h);
            jpeg[i + 7] = static_cast<std::uint8_t>(w >> 8);
            jpeg[i + 8] = static_cast<std::uint8_t>(w);
            return jpeg;
        }
    }
    return {};
}

TEST(ImageDecode, JpegBodies) {
    const Bytes baseline = EncodeJpeg(16, 8, 3, Gradient(16, 8, 3));
    const Bytes progressive = EncodeProgressiveJpeg(16, 8, 3, Gradient(16, 8, 3));
    const Bytes progressiveGrey = EncodeProgressiveJpeg(16, 8, 1, Gradient(16, 8, 1));
    ASSERT_FALSE(baseline.empty());
    ASSERT_FALSE(progressive.empty());
    const struct {
        const char* what;
        Bytes bytes;
        int force;
        int channels;  // 0: refused
    } cases[] = {
        {"baseline", baseline, 0, 3},
        {"progressive", progressive, 0, 3},
        {"progressive grey", progressiveGrey, 0, 1},
        {"forced to RGBA", baseline, 4, 4},
        {"grey forced to grey and alpha", progressiveGrey, 2, 2},
        {"colour forced to grey", progressive, 1, 1},
        {"over 256 Huffman codes", OverfullHuffmanTable(baseline), 0, 0},
        {"over 256 Huffman codes, progressive", OverfullHuffmanTable(progressive), 0, 0},
        {"cut short", Bytes(baseline.begin(), baseline.begin() + baseline.size() / 2), 0, 0},
        {"progressive cut short",
         Bytes(progressive.begin(), progressive.begin() + progressive.size() / 2), 0, 0},
        {"declared over 8192", DeclaredSize(baseline, 8193, 8), 0, 0},
        {"declared 8192 x 8192 with a tiny body", DeclaredSize(progressive, 8192, 8192), 0, 0},
        {"declared 0 wide", DeclaredSize(baseline, 0, 8), 0, 0},
    };
    for (const auto& c : cases) {
        ASSERT_FALSE(c.bytes.empty()) << c.what;
        const DecodedPixels d = DecodeImageAs(c.bytes.data(), c.bytes.size(), c.force);
        if (c.channels == 0) {
            EXPECT_TRUE(d.empty()) << c.what;
            continue;
        }
        ASSERT_FALSE(d.empty()) << c.what;
        EXPECT_EQ(d.width, 16) << c.what;
        EXPECT_EQ(d.height, 8) << c.what;
        EXPECT_EQ(d.channels, c.channels) << c.what;
        ASSERT_EQ(d.bytes.size(), 16u * 8 * c.channels) << c.what;
        if (c.channels == 2 || c.channels == 4) {
            EXPECT_EQ(d.bytes[static_cast<std::size_t>(c.channels) - 1], 255) << c.what;  // alpha
        }
    }
}

TEST(ImageDecode, APngCannotAskForMoreThanItsImageNeeds) {
    // 1 x 1 pixel, then an image-data chunk that claims almost 2 GiB and
    // ends after 1 KB: the buffer for it must not grow to the claim.
    const Bytes good = pngmaker::Make(1, 1, 6, {1, 2, 3, 4});
    Bytes crafted(good.begin(), good.begin() + 8 + 25);  // signature and header chunk
    pngmaker::Put32(crafted, 0x7FFFFF00u);
    crafted.insert(crafted.end(), {'I', 'D', 'A', 'T'});
    crafted.resize(crafted.size() + 1000, 0x55);
    EXPECT_TRUE(DecodeImageBytes(crafted.data(), crafted.size()).empty());
    EXPECT_LT(LargestPngAllocation(), 1u << 20);

    EXPECT_FALSE(DecodeImageBytes(good.data(), good.size()).empty());
    EXPECT_GT(LargestPngAllocation(), 0u);
}

}  // namespace
