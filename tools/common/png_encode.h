// The one PNG / JPEG encoder of the tools and tests: they make their images in
// code with it instead of keeping binary files. Fixed settings, so the same
// pixels always give the same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// rows top to bottom, `channels` (1 to 4) bytes per pixel; empty on failure.
std::vector<std::uint8_t> EncodePng(int width, int height, int channels,
                                    const std::vector<std::uint8_t>& pixels);
std::vector<std::uint8_t> EncodeJpeg(int width, int height, int channels,
                                     const std::vector<std::uint8_t>& pixels, int quality = 95);
// A progressive JPEG (libjpeg's standard scan script) of 1 (grey) or 3 (RGB)
// channels, for the tests and the fuzz seeds; the game's art is not made so.
std::vector<std::uint8_t> EncodeProgressiveJpeg(int width, int height, int channels,
                                                const std::vector<std::uint8_t>& pixels,
                                                int quality = 90);
// Writes EncodePng's bytes to a file; false when either step fails.
bool WritePngFile(const std::string& path, int width, int height, int channels,
                  const std::vector<std::uint8_t>& pixels);
