// PNG and JPEG decoding through stb_image, refusing absurd sizes up front.
#include <climits>
#include <cstring>

#include "platform/common/image_table.h"
#include "platform/platform.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_HDR
#define STBI_NO_LINEAR
#define STBI_MAX_DIMENSIONS kMaxSurfaceSide
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include "stb_image.h"
#pragma GCC diagnostic pop

DecodedPixels DecodeImageAs(const std::uint8_t* data, std::size_t size, int forceChannels) {
    DecodedPixels out;
    if (!data || size < 8 || size > static_cast<std::size_t>(INT_MAX)) return out;
    const int len = static_cast<int>(size);
    int w = 0, h = 0, comp = 0;
    if (!stbi_info_from_memory(data, len, &w, &h, &comp)) return out;
    if (w <= 0 || h <= 0 || w > kMaxSurfaceSide || h > kMaxSurfaceSide) return out;
    if (comp < 1 || comp > 4) return out;
    int dw = 0, dh = 0, dc = 0;
    stbi_uc* pixels = stbi_load_from_memory(data, len, &dw, &dh, &dc, forceChannels);
    if (!pixels) return out;
    const int channels = forceChannels ? forceChannels : dc;
    if (dw == w && dh == h && channels >= 1 && channels <= 4) {
        const std::size_t bytes = static_cast<std::size_t>(dw) * static_cast<std::size_t>(dh) *
                                  static_cast<std::size_t>(channels);
        out.width = dw;
        out.height = dh;
        out.channels = channels;
        out.bytes.assign(pixels, pixels + bytes);
    }
    stbi_image_free(pixels);
    return out;
}

DecodedPixels DecodeImageBytes(const std::uint8_t* data, std::size_t size) {
    return DecodeImageAs(data, size, 0);
}
