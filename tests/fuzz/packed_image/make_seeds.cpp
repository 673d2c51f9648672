// Writes the packed-image fuzz target's seeds into the folder given: small
// PNG and JPEG bodies of every kind the decoder meets (baseline and
// progressive JPEG, grey and colour; PNG of each channel count), so the
// fuzzer starts inside both decoders rather than at their first byte.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tests/fuzz/seed_writer.h"
#include "tools/common/png_encode.h"

namespace {

std::vector<std::uint8_t> Pattern(int w, int h, int channels) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * channels);
    for (std::size_t i = 0; i < px.size(); ++i) px[i] = static_cast<std::uint8_t>(i * 37 + i / 7);
    return px;
}

bool Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    return fuzz_seeds::Write(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
    const auto found = fuzz_seeds::Folder(argc, argv);
    if (!found) return 2;
    const std::filesystem::path& folder = *found;
    bool ok = true;
    ok &= Write(folder / "baseline.jpg", EncodeJpeg(16, 16, 3, Pattern(16, 16, 3), 80));
    ok &= Write(folder / "baseline_odd.jpg", EncodeJpeg(13, 5, 3, Pattern(13, 5, 3), 60));
    ok &= Write(folder / "progressive.jpg", EncodeProgressiveJpeg(16, 16, 3, Pattern(16, 16, 3)));
    ok &= Write(folder / "progressive_grey.jpg",
                EncodeProgressiveJpeg(9, 7, 1, Pattern(9, 7, 1), 70));
    for (int channels = 1; channels <= 4; ++channels) {
        ok &= Write(folder / ("png" + std::to_string(channels) + ".png"),
                    EncodePng(6, 4, channels, Pattern(6, 4, channels)));
    }
    return ok ? 0 : 1;
}
