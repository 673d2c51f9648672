/*
 * Implements what the backends share on top of their virtual operations. An image file passes
 * through path resolution, reading, decoding and premultiplying, then gets a record in images_ and
 * storage in the concrete backend; if storing fails, the record is removed again. Handles are
 * looked up in images_ on each use, and one without a record yields zero or does nothing. The free
 * functions at the end hold the installed backend and fall back to a silent one, so callers need
 * no null check.
 */
#include "platform/backend.h"

#include <cstdlib>

#include "platform/common/data_folder.h"

Backend::Backend() = default;
Backend::~Backend() = default;

void Backend::SetUpdateFrequency(int ticksPerSecond) {
    // A rate outside 1 to 1000 is ignored and the previous one stays in force.
    if (ticksPerSecond > 0 && ticksPerSecond <= 1000) updateFrequency_ = ticksPerSecond;
}

void Backend::SetClipRect(int x, int y, int w, int h) {
    draw_.SetClip(x, y, w, h, ScreenWidth(), ScreenHeight());
    // Comes after the new clip is stored, because an override reads it from draw_.
    ClipChanged();
}

void Backend::SetImageHandle(ImageHandle image, float hx, float hy) {
    if (ImageRecord* rec = images_.Image(image.id)) {
        rec->handleX = hx;
        rec->handleY = hy;
    }
}

int Backend::ImageFrameWidth(ImageHandle image) const {
    const ImageRecord* rec = images_.Image(image.id);
    return rec ? rec->frameWidth : 0;
}

int Backend::ImageFrameHeight(ImageHandle image) const {
    const ImageRecord* rec = images_.Image(image.id);
    return rec ? rec->frameHeight : 0;
}

int Backend::ImageFrameCount(ImageHandle image) const {
    const ImageRecord* rec = images_.Image(image.id);
    return rec ? rec->frames : 0;
}

ImageHandle Backend::LoadImageStrip(const std::string& path, int frames, int flags) {
    if (frames < 1) return {};
    DecodedPixels pixels = DecodeImageFile(path);
    if (pixels.empty()) return {};
    SurfaceHandle surface = SurfaceFromPixels(pixels);
    if (!surface) return {};
    ImageHandle image = ImageFromSurface(frames, flags, surface);
    // Nobody else knows this surface yet, so if no image comes of it, both its record and its
    // stored pixels must go here. Otherwise they would stay until DropAllSurfaces.
    if (!image && images_.RemoveSurface(surface.id)) DropSurface(surface.id);
    return image;
}

SurfaceHandle Backend::CreateSurface(int w, int h) {
    const int id = images_.AddSurface(w, h);
    // Id 0 means that no record was made. Leaving here also keeps a refused size out of the byte
    // count below.
    if (!id) return {};
    // Blank is transparent black.
    std::vector<std::uint8_t> zero(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4,
                                   0);
    if (!StoreSurface(id, w, h, zero.data())) {
        // A record without stored pixels must not remain, or its handle would look valid.
        images_.RemoveSurface(id);
        return {};
    }
    return SurfaceHandle{id};
}

SurfaceHandle Backend::SurfaceFromPixels(const DecodedPixels& pixels) {
    // Converted before a record is made, so that unusable pixels leave nothing to undo.
    std::vector<std::uint8_t> rgba = PremultipliedRGBA(
        pixels.bytes.data(), pixels.bytes.size(), pixels.width, pixels.height, pixels.channels);
    if (rgba.empty()) return {};
    const int id = images_.AddSurface(pixels.width, pixels.height);
    if (!id) return {};
    if (!StoreSurface(id, pixels.width, pixels.height, rgba.data())) {
        images_.RemoveSurface(id);
        return {};
    }
    return SurfaceHandle{id};
}

int Backend::SurfaceWidth(SurfaceHandle surface) const {
    const SurfaceRecord* rec = images_.Surface(surface.id);
    return rec ? rec->width : 0;
}

int Backend::SurfaceHeight(SurfaceHandle surface) const {
    const SurfaceRecord* rec = images_.Surface(surface.id);
    return rec ? rec->height : 0;
}

ImageHandle Backend::ImageFromSurface(int frames, int flags, SurfaceHandle surface) {
    return ImageHandle{images_.AddImage(surface.id, frames, flags)};
}

void Backend::WriteSurfacePixels(SurfaceHandle surface, const std::uint32_t* argb,
                                 std::size_t argbCount, int x, int y, int w, int h, int offset,
                                 int pitch) {
    const SurfaceRecord* rec = images_.Surface(surface.id);
    // Offset and pitch count pixels, not bytes. A pitch below w would make the source rows
    // overlap.
    if (!rec || !argb || w <= 0 || h <= 0 || x < 0 || y < 0 || offset < 0 || pitch < w) return;
    // Widened before adding, since x + w could overflow an int. A rectangle that sticks out is
    // refused whole, not cut: on a surface 64 wide, x = 60 takes w = 4 but not w = 5.
    if (static_cast<long long>(x) + w > rec->width || static_cast<long long>(y) + h > rec->height)
        return;
    // The last pixel read must lie inside the array.
    const unsigned long long last =
        static_cast<unsigned long long>(offset) +
        static_cast<unsigned long long>(h - 1) * static_cast<unsigned long long>(pitch) +
        static_cast<unsigned long long>(w - 1);
    // With offset 10, pitch 8, w 4 and h 3 the last index is 10 + 2 * 8 + 3 = 29, so the array
    // needs at least 30 pixels.
    if (last >= argbCount) return;
    // A member, so its memory is reused from one write to the next. The rows are packed here
    // without the source's pitch.
    scratch_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    std::uint8_t* q = scratch_.data();
    for (int row = 0; row < h; ++row) {
        const std::uint32_t* p =
            argb + offset + static_cast<std::size_t>(row) * static_cast<std::size_t>(pitch);
        for (int col = 0; col < w; ++col, q += 4) PremultiplyARGB(p[col], q);
    }
    WriteSurface(surface.id, x, y, w, h, scratch_.data());
}

void Backend::ReleaseImage(ImageHandle image) {
    // The id returned names a surface whose pixels have to go with the image; 0 means there is
    // none to drop.
    const int surface = images_.RemoveImage(image.id);
    if (surface) DropSurface(surface);
}

void Backend::ReleaseSurface(SurfaceHandle surface) {
    if (images_.RemoveSurface(surface.id)) DropSurface(surface.id);
}

DecodedPixels Backend::DecodeImageFile(const std::string& path) {
    auto bytes = OpenDataFileBytes(path);
    if (!bytes) return {};
    // Four channels are forced, so callers get one pixel layout whatever the file holds.
    return DecodeImageAs(bytes->data(), bytes->size(), 4);
}

bool Backend::PadButtonHeld(int button, int port) const {
    // Checked before the code is computed, so a button or port outside the tables never turns into
    // a key code.
    if (button < 0 || button >= kPadButtons || port < 0 || port >= kPadPorts) return false;
    return input_.Held(PadButtonCode(button, port));
}

int Backend::PadButtonPresses(int button, int port) const {
    if (button < 0 || button >= kPadButtons || port < 0 || port >= kPadPorts) return 0;
    return input_.Presses(PadButtonCode(button, port));
}

std::optional<std::string> Backend::ResolveDataPath(const std::string& path) const {
    return ResolvePathUnder(dataFolder_, path);
}

std::optional<std::vector<std::uint8_t>> Backend::OpenDataFileBytes(const std::string& path) const {
    auto full = ResolveDataPath(path);
    if (!full) return std::nullopt;
    return ReadWholeFile(*full, kMaxDataFileBytes);
}

std::string Backend::ReadDataTextFile(const std::string& path) const {
    auto full = ResolveDataPath(path);
    // A path that does not resolve, a failed read and an empty file all give the same empty text.
    if (!full) return "";
    auto bytes = ReadWholeFile(*full, kMaxDataTextBytes);
    if (!bytes) return "";
    return std::string(bytes->begin(), bytes->end());
}

void Backend::DebugLog(const std::string& text) {
    WriteDebugLine(text);
}

void Backend::ProblemLog(const std::string& text) {
    WriteProblemLine(text);
}

void Backend::DropAllSurfaces() {
    // DropSurface is virtual and its override is gone by the time ~Backend runs, which is why the
    // derived destructor has to make this call.
    for (int id : images_.SurfaceIds()) DropSurface(id);
    images_ = ImageTable{};
}

namespace {

// Stands in while no backend is installed: draws nothing, stores nothing.
class NullBackend final : public Backend {
  public:
    int ElapsedMilliseconds() override { return 0; }
    void QuitProgram() override {
        // _Exit runs no exit handlers or destructors and need not flush streams, so pending output
        // is written first.
        std::fflush(stdout);
        std::_Exit(0);
    }
    int ScreenWidth() override { return 0; }
    int ScreenHeight() override { return 0; }
    void ClearScreen(int, int, int) override {}
    void FillRectangle(float, float, float, float) override {}
    void FillPolygon(const float*, int) override {}
    void DrawLineSegment(float, float, float, float) override {}
    void DrawImageFrame(ImageHandle, float, float, int) override {}
    void DrawImageRegion(ImageHandle, float, float, int, int, int, int) override {}
    void DrawImageRegionTransformed(ImageHandle, float, float, int, int, int, int, float, float,
                                    float) override {}
    StoredState FetchStateText() override { return {}; }
    void StoreStateText(const std::string&) override {}
    StateBackup KeepStateBackup() override { return {}; }

  protected:
    // Reporting failure makes CreateSurface and SurfaceFromPixels take their records back and
    // return empty handles.
    bool StoreSurface(int, int, int, const std::uint8_t*) override { return false; }
    void WriteSurface(int, int, int, int, int, const std::uint8_t*) override {}
    void DropSurface(int) override {}
};

Backend* installed = nullptr;

}  // namespace

void InstallBackend(Backend* backend) {
    installed = backend;
}

Backend& CurrentBackend() {
    // Never destroyed: what is freed among the exit handlers still reaches it.
    static auto* none = new NullBackend();
    // Chosen anew on each call, so installing or uninstalling takes effect from the next one. A
    // reference kept from earlier does not follow the change.
    return installed ? *installed : *none;
}
