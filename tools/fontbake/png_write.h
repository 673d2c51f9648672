// Writes 8-bit RGBA pixels (straight alpha) as a PNG file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

bool WritePng(const std::string& path, int width, int height,
              const std::vector<std::uint8_t>& rgba);
