// Builds small PNG files in memory (stored deflate blocks), so the decoding
// tests need no files and can declare any header they like.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pngmaker {

// Make assembles a PNG from the signature and the IHDR, IDAT and IEND chunks, wrapping the pixel
// rows in an uncompressed zlib stream. Each chunk goes through Chunk, which adds length and
// checksum using Put32 and Crc. Crc returns the running value without the final inversion, which
// Chunk applies.
inline std::uint32_t Crc(const std::uint8_t* p, std::size_t n, std::uint32_t c = 0xFFFFFFFFu) {
    for (std::size_t i = 0; i < n; ++i) {
        c ^= p[i];
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return c;
}

// PNG stores its integers with the highest byte first.
inline void Put32(std::vector<std::uint8_t>& v, std::uint32_t x) {
    v.push_back(static_cast<std::uint8_t>(x >> 24));
    v.push_back(static_cast<std::uint8_t>(x >> 16));
    v.push_back(static_cast<std::uint8_t>(x >> 8));
    v.push_back(static_cast<std::uint8_t>(x));
}

// The length counts the data alone, while the checksum covers the type letters and the data.
inline void Chunk(std::vector<std::uint8_t>& out, const char* type,
                  const std::vector<std::uint8_t>& data) {
    Put32(out, static_cast<std::uint32_t>(data.size()));
    std::vector<std::uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    Put32(out, Crc(body.data(), body.size()) ^ 0xFFFFFFFFu);
}

// colourType: 0 grey, 4 grey+alpha, 2 RGB, 6 RGBA; pixels row by row, tightly
// packed. declaredW/H (when >= 0) override the header (for lying files).
inline std::vector<std::uint8_t> Make(int w, int h, int colourType,
                                      const std::vector<std::uint8_t>& pixels,
                                      long long declaredW = -1, long long declaredH = -1) {
    const int channels = colourType == 0 ? 1 : colourType == 4 ? 2 : colourType == 2 ? 3 : 4;
    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> ihdr;
    // Only the header takes the declared size; the rows below still follow w and h. 0 is a valid
    // override.
    Put32(ihdr, static_cast<std::uint32_t>(declaredW >= 0 ? declaredW : w));
    Put32(ihdr, static_cast<std::uint32_t>(declaredH >= 0 ? declaredH : h));
    ihdr.insert(ihdr.end(), {8, static_cast<std::uint8_t>(colourType), 0, 0, 0});
    Chunk(out, "IHDR", ihdr);
    std::vector<std::uint8_t> raw;
    for (int y = 0; y < h; ++y) {
        raw.push_back(0);  // no filter
        // pixels must hold at least w * h * channels bytes.
        raw.insert(raw.end(), pixels.begin() + y * w * channels,
                   pixels.begin() + (y + 1) * w * channels);
    }
    std::vector<std::uint8_t> z = {0x78, 0x01};
    std::size_t at = 0;
    do {
        // A stored block has a 16-bit length, so 70000 bytes become blocks of 65535 and 4465.
        const std::size_t len = std::min<std::size_t>(65535, raw.size() - at);
        // The first byte is 1 on the last block only. Length and complement follow, low byte
        // first.
        z.push_back(at + len == raw.size() ? 1 : 0);
        z.push_back(static_cast<std::uint8_t>(len));
        z.push_back(static_cast<std::uint8_t>(len >> 8));
        z.push_back(static_cast<std::uint8_t>(~len));
        z.push_back(static_cast<std::uint8_t>(~len >> 8));
        z.insert(z.end(), raw.begin() + at, raw.begin() + at + len);
        at += len;
    } while (at < raw.size());
    // Adler-32 of the unpacked rows, filter bytes included: a single 0 byte gives a = 1, b = 1.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    Put32(z, (b << 16) | a);
    Chunk(out, "IDAT", z);
    Chunk(out, "IEND", {});
    return out;
}

}  // namespace pngmaker
