/*
 * Turns image files into decoded pixels, surfaces, image strips or 0xAARRGGBB arrays. Packed files
 * pass through ReadPackedFile, which unpacks them, and DecodePackedImageData, which decodes them
 * and checks the size against the byte count. Surfaces are then made straight from the decoded
 * pixels, while buffers are first widened to four channels by ExpandToRgba. A failure at one step
 * travels up as an empty result, and plain image files come in only through LoadImagePixels.
 */
#include "framework/display/packed_image.h"

#include <cstddef>

// Consulted only by LoadImagePixels; the other loaders here read packed files whatever it holds.
bool usePackedImages = false;

namespace {

// Packed files above this size are refused before anything is allocated.
constexpr std::size_t kMaxPackedFileBytes = 64u << 20;

// The side limit also bounds the products formed later: 8192 * 8192 * 4 is 268435456 bytes at
// most.
bool SaneSize(int width, int height, int channels) {
    return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
           channels >= 1 && channels <= 4;
}

// The vector is never grown, so a caller must size it to two elements to learn both sides.
void StoreInfo(std::vector<int>& info, int width, int height) {
    if (info.size() >= 1) info[0] = width;
    if (info.size() >= 2) info[1] = height;
}

// Alpha moves from the last byte to the top of the number: the bytes 10, 20, 30, 255 become
// 0xFF0A141E. Shifts make the value independent of the machine's byte order.
std::vector<std::uint32_t> RgbaToArgb(const std::vector<std::uint8_t>& rgba) {
    std::vector<std::uint32_t> argb(rgba.size() / 4);
    for (std::size_t i = 0; i < argb.size(); ++i) {
        const std::uint8_t* p = &rgba[i * 4];
        argb[i] = (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[0]} << 16) |
                  (std::uint32_t{p[1]} << 8) | p[2];
    }
    return argb;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadPackedFile(const std::string& path, int& bodyLength) {
    auto file = OpenDataFileBytes(path);
    if (!file) return std::nullopt;
    if (file->size() > kMaxPackedFileBytes) return std::nullopt;
    // Taken before unpacking, which strips the header or clears the vector and so loses the file
    // size. The subtraction is signed because a file of 2 bytes gives -1.
    bodyLength = static_cast<int>(file->size()) - static_cast<int>(kPackedHeaderSize);
    // The length is checked before the header is read: a damaged file of 0 to
    // 3 bytes has no body.
    if (!UnpackImageBytesInPlace(*file)) return std::nullopt;
    return file;
}

DecodedPixels DecodePackedImageData(const std::string& path) {
    int n = 0;
    auto body = ReadPackedFile(path, n);
    if (!body || n <= 0) return {};
    DecodedPixels pixels = DecodeImageBytes(body->data(), body->size());
    // The claimed dimensions must account for exactly the bytes delivered, so later code may index
    // by width, height and channels.
    if (pixels.empty() || !SaneSize(pixels.width, pixels.height, pixels.channels) ||
        pixels.bytes.size() != static_cast<std::size_t>(pixels.width) *
                                   static_cast<std::size_t>(pixels.height) *
                                   static_cast<std::size_t>(pixels.channels)) {
        return {};
    }
    return pixels;
}

SurfaceHandle LoadPackedSurface(const std::string& path) {
    DecodedPixels pixels = DecodePackedImageData(path);
    if (pixels.empty()) return {};
    return SurfaceFromPixels(pixels);
}

SurfaceHandle FillSurfaceFromPackedFile(SurfaceHandle surface, const std::string& path) {
    if (!surface) return {};
    std::vector<int> info(2, 0);
    std::vector<std::uint8_t> rgba;
    if (!DecodePackedImageIntoBuffer(rgba, path, info)) return {};
    const std::vector<std::uint32_t> argb = RgbaToArgb(rgba);
    // An image larger than the surface on either side is refused whole, before a pixel is written;
    // a smaller one is accepted.
    if (info[0] > SurfaceWidth(surface) || info[1] > SurfaceHeight(surface)) return {};
    WriteSurfacePixels(surface, argb.data(), argb.size(), 0, 0, info[0], info[1], 0, info[0]);
    return surface;
}

ImageHandle LoadPackedImageStrip(const std::string& packedPath, int frames, int flags) {
    SurfaceHandle surface = LoadPackedSurface(packedPath);
    if (!surface) return {};
    const ImageHandle image = ImageFromSurface(frames, flags, surface);
    // A strip the surface cannot hold (more frames than pixels across) is
    // refused; its surface must not stay behind.
    if (!image) ReleaseSurface(surface);
    return image;
}

// Both checks come before the resize, so a refused image leaves rgba as it was.
bool ExpandToRgba(const DecodedPixels& pixels, std::vector<std::uint8_t>& rgba) {
    if (!SaneSize(pixels.width, pixels.height, pixels.channels)) return false;
    // 64-bit sizes: width and height are bounded above, so nothing overflows.
    const std::size_t count =
        static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height);
    const auto ch = static_cast<std::size_t>(pixels.channels);
    if (pixels.bytes.size() != count * ch) return false;
    rgba.resize(count * 4);
    const std::uint8_t* in = pixels.bytes.data();
    std::uint8_t* out = rgba.data();
    for (std::size_t i = 0; i < count; ++i, in += ch, out += 4) {
        // One or two channels are treated as grey, copied to r, g and b; where there is no alpha
        // the pixel becomes opaque. Grey 40 with alpha 128 gives 40, 40, 40, 128.
        switch (ch) {
            case 1:
                out[0] = out[1] = out[2] = in[0];
                out[3] = 255;
                break;
            case 2:
                out[0] = out[1] = out[2] = in[0];
                out[3] = in[1];
                break;
            case 3:
                out[0] = in[0];
                out[1] = in[1];
                out[2] = in[2];
                out[3] = 255;
                break;
            // SaneSize has limited the count to 1 to 4, so this is the four channel case.
            default:
                out[0] = in[0];
                out[1] = in[1];
                out[2] = in[2];
                out[3] = in[3];
                break;
        }
    }
    return true;
}

std::vector<std::uint8_t>* DecodePackedImageIntoBuffer(std::vector<std::uint8_t>& buffer,
                                                       const std::string& path,
                                                       std::vector<int>& info) {
    DecodedPixels pixels = DecodePackedImageData(path);
    if (pixels.empty() || !ExpandToRgba(pixels, buffer)) {
        // ExpandToRgba may leave old contents behind, so the buffer is emptied on both kinds of
        // failure; info is not touched.
        buffer.clear();
        return nullptr;
    }
    StoreInfo(info, pixels.width, pixels.height);
    // The pointer is to the caller's own buffer, so there is nothing to free.
    return &buffer;
}

std::optional<std::vector<std::uint8_t>> DecodePackedImageFile(const std::string& path,
                                                               std::vector<int>& info) {
    std::vector<std::uint8_t> buffer;
    if (!DecodePackedImageIntoBuffer(buffer, path, info)) return std::nullopt;
    return buffer;
}

std::vector<std::uint32_t> LoadImagePixels(const std::string& path, std::vector<int>& info) {
    std::vector<int> ownInfo(2, 0);
    // An empty info means the caller does not want the size; a local pair takes its place so that
    // both branches can store one.
    std::vector<int>& target = info.empty() ? ownInfo : info;
    std::vector<std::uint8_t> rgba;
    if (usePackedImages) {
        // Only this branch translates the name: "a/b.PNG" is read from "a/b.imx".
        if (!DecodePackedImageIntoBuffer(rgba, PackedImagePath(path), target)) return {};
    } else {
        DecodedPixels plain = DecodeImageFile(path);
        // Plain files do not pass through DecodePackedImageData, so ExpandToRgba makes the size
        // and byte count checks here. The size is stored only after it succeeds.
        if (plain.empty() || !ExpandToRgba(plain, rgba)) return {};
        StoreInfo(target, plain.width, plain.height);
    }
    return RgbaToArgb(rgba);
}

std::vector<std::uint32_t> LoadImagePixels(const std::string& path) {
    std::vector<int> none;
    return LoadImagePixels(path, none);
}
