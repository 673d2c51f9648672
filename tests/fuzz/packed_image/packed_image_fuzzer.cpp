// Arbitrary bytes through the packed-file reader and the decode chain, both as
// a packed file and (packed first) as an image body that passes the checks.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/display/packed_image.h"

namespace {

void Decode(const std::vector<std::uint8_t>& body) {
    DecodedPixels pixels = DecodeImageBytes(body.data(), body.size());
    std::vector<std::uint8_t> rgba;
    if (!pixels.empty() && ExpandToRgba(pixels, rgba) &&
        rgba.size() != static_cast<std::size_t>(pixels.width) * pixels.height * 4) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> body;
    if (UnpackImageBytes(data, size, body)) Decode(body);
    const std::vector<std::uint8_t> packed = PackImageBytes(data, size);
    if (size > 0) {
        if (!UnpackImageBytes(packed.data(), packed.size(), body)) __builtin_trap();
        if (body != std::vector<std::uint8_t>(data, data + size)) __builtin_trap();
        Decode(body);
    }
    return 0;
}
