// PNG files of the art tool: fixed encoder settings, so the same pixels give
// the same bytes on every build.
#pragma once

#include <string>

#include "tools/art/canvas.h"

namespace art {

// Writes an 8-bit RGBA PNG (straight alpha); creates missing folders. False on failure.
bool WritePng(const std::string& path, const Canvas& image);
// Decodes a PNG (or any file stb_image reads) into RGBA; an empty canvas on failure.
Canvas ReadPng(const std::string& path);
// Decodes bytes held in memory; an empty canvas on failure.
Canvas DecodePng(const unsigned char* data, int size);

}  // namespace art
