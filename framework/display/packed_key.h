// The packed image format, shared by the game's reader and the packing tool.
//
// A packed file is 0x65 0x5A, a check byte (the sum of the plain body bytes
// modulo 256), then the plain PNG or JPEG bytes XOR-ed with a key stream. The
// stream is the classic 214013 / 2531011 generator seeded with body length +
// kPackedImageKey; it is written out here because C runtimes differ.
//
// Header-only and free of the platform so the packing tool can use it as is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr std::uint32_t kPackedImageKey = 0x2B7E1516u;
inline constexpr std::uint8_t kPackedMagic0 = 0x65;
inline constexpr std::uint8_t kPackedMagic1 = 0x5A;
inline constexpr std::size_t kPackedHeaderSize = 3;

// XORs n bytes in place with the key stream seeded n + key; applying it twice
// restores the bytes. Returns the sum of the plain bytes modulo 256, taken on
// the input when `plainIn` is set (packing) and on the output otherwise.
inline std::uint8_t ApplyPackedKeyStream(std::uint8_t* bytes, std::size_t n, bool plainIn,
                                         std::uint32_t key = kPackedImageKey) {
    std::uint32_t s = static_cast<std::uint32_t>(n) + key;
    std::uint8_t sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        s = s * 214013u + 2531011u;
        const auto k = static_cast<std::uint8_t>((s >> 16) & 0x7FFF);
        if (plainIn) sum = static_cast<std::uint8_t>(sum + bytes[i]);
        bytes[i] ^= k;
        if (!plainIn) sum = static_cast<std::uint8_t>(sum + bytes[i]);
    }
    return sum;
}

// The packed form of a whole image file.
inline std::vector<std::uint8_t> PackImageBytes(const std::uint8_t* plain, std::size_t n,
                                                std::uint32_t key = kPackedImageKey) {
    std::vector<std::uint8_t> out(plain, plain + n);
    out.insert(out.begin(), {kPackedMagic0, kPackedMagic1, std::uint8_t{0}});
    out[2] = ApplyPackedKeyStream(out.data() + kPackedHeaderSize, n, true, key);
    return out;
}

// Unpacks a whole packed file into `body`. False, with `body` cleared, for a
// file without a body, wrong magic bytes or a wrong check byte.
inline bool UnpackImageBytes(const std::uint8_t* file, std::size_t size,
                             std::vector<std::uint8_t>& body, std::uint32_t key = kPackedImageKey) {
    body.clear();
    if (size <= kPackedHeaderSize || file[0] != kPackedMagic0 || file[1] != kPackedMagic1) {
        return false;
    }
    body.assign(file + kPackedHeaderSize, file + size);
    if (ApplyPackedKeyStream(body.data(), body.size(), false, key) != file[2]) {
        body.clear();
        return false;
    }
    return true;
}

// The same in place: `file` becomes the body, or is cleared on failure. Saves
// a copy of a large file.
inline bool UnpackImageBytesInPlace(std::vector<std::uint8_t>& file,
                                    std::uint32_t key = kPackedImageKey) {
    if (file.size() <= kPackedHeaderSize || file[0] != kPackedMagic0 || file[1] != kPackedMagic1) {
        file.clear();
        return false;
    }
    const std::uint8_t check = file[2];
    const std::size_t n = file.size() - kPackedHeaderSize;
    if (ApplyPackedKeyStream(file.data() + kPackedHeaderSize, n, false, key) != check) {
        file.clear();
        return false;
    }
    file.erase(file.begin(), file.begin() + kPackedHeaderSize);
    return true;
}

// The packed file name of an image path: the extension (after the last "."
// not followed by a "/" or "\") in lower case, "png" -> "imx", "jpg" -> "imy".
inline std::string PackedImagePath(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    std::string stem = path;
    std::string ext;
    if (dot != std::string::npos && path.find_first_of("/\\", dot) == std::string::npos) {
        stem = path.substr(0, dot);
        ext = path.substr(dot + 1);
    }
    for (char& c : ext) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    if (ext == "png") ext = "imx";
    if (ext == "jpg") ext = "imy";
    return stem + "." + ext;
}
