// Reading the packed image files of the data folder: unpack, check, decode
// (PNG and JPEG only) and hand the pixels to the platform. Nothing is kept
// between calls; every failure gives an empty result, never a message.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/display/packed_key.h"
#include "platform/platform.h"

// Set by the application at start: images are then read from their packed files.
extern bool usePackedImages;

// Largest side of an image we accept, whatever its header claims.
inline constexpr int kMaxImageSide = 8192;

// The plain body of a packed data file, or nullopt. `bodyLength` receives the
// file size - 3 whenever the file opens, also when the result is nullopt.
std::optional<std::vector<std::uint8_t>> ReadPackedFile(const std::string& path, int& bodyLength);

// Decoded pixels of a packed file at the file's own channel count; empty on failure.
DecodedPixels DecodePackedImageData(const std::string& path);

// A surface holding the image of a packed file, or none.
SurfaceHandle LoadPackedSurface(const std::string& path);
// Writes the packed file's image into an existing surface that can hold it;
// the surface, or none.
SurfaceHandle FillSurfaceFromPackedFile(SurfaceHandle surface, const std::string& path);
// An image of `frames` frames side by side from a packed file, or none.
ImageHandle LoadPackedImageStrip(const std::string& packedPath, int frames, int flags);

// RGBA bytes (4 per pixel) of a packed file, or nullopt. info[0] := width and
// info[1] := height, as far as `info` reaches.
std::optional<std::vector<std::uint8_t>> DecodePackedImageFile(const std::string& path,
                                                               std::vector<int>& info);
// The same into `buffer`; &buffer, or null.
std::vector<std::uint8_t>* DecodePackedImageIntoBuffer(std::vector<std::uint8_t>& buffer,
                                                       const std::string& path,
                                                       std::vector<int>& info);

// 0xAARRGGBB pixels of an image named by its plain path, row by row; empty
// when it cannot be read, and `info` is then left alone.
std::vector<std::uint32_t> LoadImagePixels(const std::string& path, std::vector<int>& info);
std::vector<std::uint32_t> LoadImagePixels(const std::string& path);

// Expands 1 to 4 channel pixels into RGBA bytes; false for other channel
// counts, absurd sizes or a byte count that does not match.
bool ExpandToRgba(const DecodedPixels& pixels, std::vector<std::uint8_t>& rgba);
