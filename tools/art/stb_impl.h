// The stb codecs behind a narrow interface (their sources are built without
// the project's warning flags).
#pragma once

#include <vector>

#include "tools/art/canvas.h"

namespace art {

bool WriteRgbaPng(const char* path, int w, int h, const Rgba* pixels);
bool DecodeRgba(const unsigned char* data, int size, int& w, int& h, std::vector<Rgba>& out);
bool ReadFileBytes(const char* path, std::vector<unsigned char>& out);

}  // namespace art
