// Encodes pixels as PNG or JPEG bytes in memory (tests and tools build their
// images with it instead of keeping binary files).
#pragma once

#include <cstdint>
#include <vector>

// rows top to bottom, `channels` (1 to 4) bytes per pixel; empty on failure.
std::vector<std::uint8_t> EncodePng(int width, int height, int channels,
                                    const std::vector<std::uint8_t>& pixels);
std::vector<std::uint8_t> EncodeJpeg(int width, int height, int channels,
                                     const std::vector<std::uint8_t>& pixels, int quality = 95);
