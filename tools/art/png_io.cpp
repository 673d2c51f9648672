#include "tools/art/png_io.h"

#include <filesystem>

#include "tools/art/stb_impl.h"

namespace art {

bool WritePng(const std::string& path, const Canvas& image) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    return WriteRgbaPng(path.c_str(), image.Width(), image.Height(), image.Pixels().data());
}

Canvas DecodePng(const unsigned char* data, int size) {
    int w = 0, h = 0;
    std::vector<Rgba> px;
    if (!DecodeRgba(data, size, w, h, px)) return {};
    Canvas c(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) c.Put(x, y, px[static_cast<std::size_t>(y) * w + x]);
    return c;
}

Canvas ReadPng(const std::string& path) {
    std::vector<unsigned char> bytes;
    if (!ReadFileBytes(path.c_str(), bytes)) return {};
    return DecodePng(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace art
