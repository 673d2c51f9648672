/*
 * Turns raw pixel rows into PNG or JPEG bytes in memory, with stb_image_write doing the
 * compression. Both encoders check the buffer with Valid, then the library hands its output to
 * Append, which gathers it in a local vector. WritePngFile saves what EncodePng returns and takes
 * an empty result as the sign of failure.
 */
#include "tools/common/png_encode.h"

#include <cstddef>
#include <fstream>

// Static, so this copy never clashes with another one linked into the same program.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace {

// stb passes the context pointer back untouched, here the output vector. It may deliver an image
// in several pieces, so each one goes after the bytes already there.
void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

// The sizes are widened before multiplying, so the product is not worked out in int. A 2 x 3 image
// of 4 channels must have exactly 24 bytes.
bool Valid(int width, int height, int channels, std::size_t size) {
    return width > 0 && height > 0 && channels >= 1 && channels <= 4 &&
           size == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                       static_cast<std::size_t>(channels);
}

}  // namespace

std::vector<std::uint8_t> EncodePng(int width, int height, int channels,
                                    const std::vector<std::uint8_t>& pixels) {
    std::vector<std::uint8_t> out;
    if (!Valid(width, height, channels, pixels.size())) return out;
    // These are globals of the static stb copy, so they are set before each PNG; a filter of -1
    // lets stb pick one per row.
    stbi_write_png_compression_level = 9;
    stbi_write_force_png_filter = -1;
    if (!stbi_write_png_to_func(Append, &out, width, height, channels, pixels.data(),
                                width * channels)) {
        out.clear();
    }
    return out;
}

std::vector<std::uint8_t> EncodeJpeg(int width, int height, int channels,
                                     const std::vector<std::uint8_t>& pixels, int quality) {
    std::vector<std::uint8_t> out;
    if (!Valid(width, height, channels, pixels.size())) return out;
    // JPEG has no alpha: with 2 or 4 channels stb ignores the last one.
    if (!stbi_write_jpg_to_func(Append, &out, width, height, channels, pixels.data(), quality)) {
        out.clear();
    }
    return out;
}

bool WritePngFile(const std::string& path, int width, int height, int channels,
                  const std::vector<std::uint8_t>& pixels) {
    const std::vector<std::uint8_t> png = EncodePng(width, height, channels, pixels);
    if (png.empty()) return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // A failed open also leaves the stream in a failed state, so this test covers it.
    return static_cast<bool>(out);
}
