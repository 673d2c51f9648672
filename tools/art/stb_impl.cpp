/*
 * Compiles the stb PNG decoder and encoder into this unit and wraps them in calls that take Rgba
 * pixels and byte vectors. Failure comes back as false, and stb's own buffer is freed before the
 * decoder returns.
 */
#include "tools/art/stb_impl.h"

#include <cstdio>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace art {

bool WriteRgbaPng(const char* path, int w, int h, const Rgba* pixels) {
    // Fixed settings: deterministic output across builds.
    stbi_write_png_compression_level = 9;
    stbi_write_force_png_filter = -1;
    return stbi_write_png(path, w, h, 4, pixels, w * 4) != 0;
}

bool DecodeRgba(const unsigned char* data, int size, int& w, int& h, std::vector<Rgba>& out) {
    int n = 0;
    // The final 4 makes stb expand its output to RGBA, so the copy loop steps by four whatever
    // channel count lands in n.
    unsigned char* px = stbi_load_from_memory(data, size, &w, &h, &n, 4);
    if (!px) return false;
    out.resize(static_cast<std::size_t>(w) * h);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = Rgba{px[i * 4], px[i * 4 + 1], px[i * 4 + 2], px[i * 4 + 3]};
    stbi_image_free(px);
    return true;
}

bool ReadFileBytes(const char* path, std::vector<unsigned char>& out) {
    std::FILE* f = std::fopen(path, "rb");
    if (!f) return false;
    out.clear();
    unsigned char buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
    std::fclose(f);
    return true;
}

}  // namespace art
