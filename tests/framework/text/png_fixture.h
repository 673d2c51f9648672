// Small PNG files for font tests, stored without compression.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace text_test {

// Writes the most significant byte first, the order PNG uses for its numbers.
inline void PutU32(std::string& s, std::uint32_t v) {
    for (int k = 3; k >= 0; --k) s += static_cast<char>((v >> (k * 8)) & 255);
}

inline std::uint32_t Crc32(const std::string& data) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char byte : data) {
        c ^= byte;
        // 0u - (c & 1) is all ones when the low bit is set and 0 otherwise, so the polynomial is
        // applied without a branch.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
    }
    return c ^ 0xFFFFFFFFu;
}

inline void Chunk(std::string& png, const std::string& type, const std::string& body) {
    PutU32(png, static_cast<std::uint32_t>(body.size()));
    png += type + body;
    // The checksum covers the type and the body but not the length.
    PutU32(png, Crc32(type + body));
}

// A PNG of 0xAARRGGBB pixels, deflate "stored" blocks (no compression).
inline std::string EncodePng(int w, int h, const std::vector<std::uint32_t>& argb) {
    std::string raw;
    for (int y = 0; y < h; ++y) {
        // Each row starts with a filter byte; 0 means unfiltered.
        raw += '\0';
        for (int x = 0; x < w; ++x) {
            std::uint32_t p = argb[y * w + x];
            raw += static_cast<char>((p >> 16) & 255);
            raw += static_cast<char>((p >> 8) & 255);
            raw += static_cast<char>(p & 255);
            raw += static_cast<char>(p >> 24);
        }
    }
    std::string z = "\x78\x01";
    size_t pos = 0;
    // The body runs at least once, so empty pixel data still gets a final block. A 16 x 24 page is
    // 24 * (1 + 64) = 1560 bytes and fits in one.
    do {
        size_t len = std::min<size_t>(65535, raw.size() - pos);
        bool last = pos + len == raw.size();
        z += static_cast<char>(last ? 1 : 0);
        z += static_cast<char>(len & 255), z += static_cast<char>(len >> 8);
        z += static_cast<char>(~len & 255), z += static_cast<char>((~len >> 8) & 255);
        z += raw.substr(pos, len);
        pos += len;
    } while (pos < raw.size());
    // Adler-32 of the uncompressed bytes, which closes a zlib stream.
    std::uint32_t a = 1, b = 0;
    for (unsigned char c : raw) a = (a + c) % 65521, b = (b + a) % 65521;
    PutU32(z, (b << 16) | a);
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string ihdr;
    PutU32(ihdr, w), PutU32(ihdr, h);
    // The length 5 is passed because the literal holds zero bytes; without it the string would
    // stop after two.
    ihdr += std::string("\x08\x06\x00\x00\x00", 5);
    Chunk(png, "IHDR", ihdr);
    Chunk(png, "IDAT", z);
    Chunk(png, "IEND", "");
    return png;
}

}  // namespace text_test
