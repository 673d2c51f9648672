// Arbitrary bytes as a packed image file of the data folder, read the way the
// game reads one: through ReadPackedFile (unpacked in place) and the checks
// and decode of DecodePackedImageData, into a texture strip and into the RGBA
// of a font page. The same bytes are also packed first, so that the decoders
// see them as an image body that passes the checks.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "framework/display/packed_image.h"
#include "platform/platform.h"
#include "tests/fuzz/quiet_backend.h"
#include "tests/fuzz/worker_folder.h"

namespace {

struct Folder {
    fuzz_support::WorkerFolder folder{"quarn_packed_image_fuzz_"};
    HeadlessBackend& backend = fuzz_support::QuietBackend();
    Folder() { backend.SetDataFolder(folder.path.string()); }

    void Write(const char* name, const std::uint8_t* bytes, std::size_t size) const {
        std::ofstream(folder.path / name, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    }
};

// The file's body as the game reads it; the same as the packing tool's
// unpacking of the bytes in memory.
std::vector<std::uint8_t> ReadBody(const char* name, const std::uint8_t* file, std::size_t size) {
    int bodyLength = -1;
    const auto body = ReadPackedFile(name, bodyLength);
    if (bodyLength != static_cast<int>(size) - 3) __builtin_trap();
    std::vector<std::uint8_t> copied;
    if (UnpackImageBytes(file, size, copied) != body.has_value()) __builtin_trap();
    if (body && *body != copied) __builtin_trap();
    return copied;
}

// The file as a font page and as a texture of `frames` frames: the two agree
// on whether the image can be read and on its size, and the strip leaves no
// image or surface behind once released (nor when it is refused).
void LoadAsTheGameDoes(HeadlessBackend& backend, const char* name, int frames) {
    std::vector<int> info(2, 0);
    std::vector<std::uint8_t> rgba;
    const bool decoded = DecodePackedImageIntoBuffer(rgba, name, info) != nullptr;
    if (decoded != !rgba.empty()) __builtin_trap();
    if (decoded &&
        (info[0] < 1 || info[1] < 1 || info[0] > kMaxImageSide || info[1] > kMaxImageSide ||
         rgba.size() != static_cast<std::size_t>(info[0]) * info[1] * 4)) {
        __builtin_trap();
    }
    const ImageHandle strip = LoadPackedImageStrip(name, frames, kImageCentreHandle);
    if (static_cast<bool>(strip) != (decoded && frames <= info[0])) __builtin_trap();
    if (strip) {
        const SurfaceHandle surface = backend.SurfaceOf(strip);
        if (SurfaceWidth(surface) != info[0] || SurfaceHeight(surface) != info[1]) __builtin_trap();
        ReleaseImage(strip);
    }
    if (backend.LiveImageCount() != 0 || backend.LiveSurfaceCount() != 0) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Folder folder;
    // From one to eight frames: more than a small image has pixels across,
    // sometimes, so that a strip is refused too.
    const int frames = 1 + static_cast<int>(size % 8);
    folder.Write("raw.imx", data, size);
    (void)ReadBody("raw.imx", data, size);
    LoadAsTheGameDoes(folder.backend, "raw.imx", frames);
    if (size > 0) {
        const std::vector<std::uint8_t> packed = PackImageBytes(data, size);
        folder.Write("packed.imx", packed.data(), packed.size());
        if (ReadBody("packed.imx", packed.data(), packed.size()) !=
            std::vector<std::uint8_t>(data, data + size)) {
            __builtin_trap();
        }
        LoadAsTheGameDoes(folder.backend, "packed.imx", frames);
    }
    fuzz_support::ForgetRun(folder.backend);
    return 0;
}
