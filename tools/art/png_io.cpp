/*
 * Turns a Canvas into a four-channel PNG on disk and image bytes back into a Canvas, one pixel at
 * a time. Reading a file loads it whole and passes it to the in-memory decoder, so both readers
 * report failure as an empty canvas.
 */
#include "tools/art/png_io.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/platform.h"
#include "tools/common/png_encode.h"

namespace art {

bool WritePng(const std::string& path, const Canvas& image) {
    std::error_code ec;
    // The error_code overload reports trouble without throwing; ec is not read, so the result
    // rests on the write alone.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::vector<std::uint8_t> rgba;
    rgba.reserve(image.Pixels().size() * 4);
    for (const Rgba& p : image.Pixels()) rgba.insert(rgba.end(), {p.r, p.g, p.b, p.a});
    return WritePngFile(path, image.Width(), image.Height(), 4, rgba);
}

Canvas DecodePng(const unsigned char* data, int size) {
    if (size <= 0) return {};
    const DecodedPixels px = DecodeImageBytes(data, static_cast<std::size_t>(size));
    if (px.empty()) return {};
    Canvas c(px.width, px.height);
    const int n = px.channels;
    for (int y = 0; y < px.height; ++y)
        for (int x = 0; x < px.width; ++x) {
            const std::uint8_t* s =
                px.bytes.data() + (static_cast<std::size_t>(y) * px.width + x) * n;
            const bool grey = n <= 2;
            // Two channels mean grey plus alpha, so {90, 128} becomes (90, 90, 90, 128). One or
            // three channels carry no alpha and become opaque.
            const std::uint8_t a = n == 2 ? s[1] : n == 4 ? s[3] : 255;
            c.Put(x, y, Rgba{s[0], grey ? s[0] : s[1], grey ? s[0] : s[2], a});
        }
    return c;
}

Canvas ReadPng(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    return DecodePng(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace art
