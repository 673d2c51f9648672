/*
 * Writes tightly packed RGBA pixels to a PNG file through stb.
 */
#include "tools/fontbake/png_write.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

bool WritePng(const std::string& path, int width, int height,
              const std::vector<std::uint8_t>& rgba) {
    // stb is given no length, so it would overread a short buffer.
    if (rgba.size() != static_cast<size_t>(width) * height * 4) return false;
    return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}
