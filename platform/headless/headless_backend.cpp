/*
 * Runs an application without a window: a caller drives the game by hand, and everything it draws,
 * logs or stores is kept for inspection. Create comes first, then Step, or Tick and Frame
 * separately, and finally Close; once quitRequested is set, ticks and frames do nothing. Time
 * moves only when the caller moves it, and input comes from scripted presses and axis values.
 * Drawing operations become DrawCall records with the draw state of that moment, while surfaces
 * live as plain RGBA bytes. The saved state goes to a StateFile once a path is set, and otherwise
 * to strings in memory whose failures can be staged.
 */
#include "platform/headless/headless_backend.h"

#include <unordered_map>
#include <utility>

#include "platform/common/state_file.h"

#ifndef QUARN_BUILD_DATA_DIR
#define QUARN_BUILD_DATA_DIR "data"
#endif

struct HeadlessBackend::Impl {
    int width = 1280;
    int height = 720;
    int clock = 0;
    std::vector<DrawCall> calls;
    std::unordered_map<int, std::vector<unsigned char>> pixels;  // by surface id
    std::array<bool, kPadPorts> padConnected{};
    std::unique_ptr<StateFile> file;  // none: the in-memory store
    bool held = false;                // the in-memory state may not be replaced
};

namespace {
constexpr const char* kMemoryStateName = "<in memory>";
}  // namespace

HeadlessBackend::HeadlessBackend(int width, int height) : impl_(std::make_unique<Impl>()) {
    impl_->width = width;
    impl_->height = height;
    // The clip starts as the whole screen, so records made before the game sets a clip carry that
    // rectangle.
    draw_.SetClip(0, 0, width, height, width, height);
    SetDataFolder(QUARN_BUILD_DATA_DIR);
    InstallBackend(this);
}

HeadlessBackend::~HeadlessBackend() {
    // Another backend may have been installed since; only this one's own registration is taken
    // back.
    if (&CurrentBackend() == this) InstallBackend(nullptr);
    // Done here while impl_ and this class's overrides still exist: from the base destructor a
    // virtual call would no longer reach DropSurface.
    DropAllSurfaces();
}

// ---- driving the application ----

void HeadlessBackend::Create() {
    if (Application* app = RegisteredApplication()) app->OnCreate();
}

void HeadlessBackend::Tick() {
    if (quitRequested) return;
    Application* app = RegisteredApplication();
    if (app) app->OnUpdate();
    // Cleared after the update, so presses scripted between two ticks are there for the next
    // OnUpdate and gone for the one after.
    input_.ClearPresses();
    // The early return above lets this run only for a quit raised in this very tick. Close then
    // finds quitRequested set and does not call OnExit a second time.
    if (quitRequested && app) app->OnExit();  // QuitProgram during the tick
}

void HeadlessBackend::Frame() {
    if (quitRequested) return;
    draw_.ResetForFrame();
    if (Application* app = RegisteredApplication()) app->OnRender();
}

void HeadlessBackend::Step(int ms) {
    // The clock moves first, so the update already sees the new time. It advances even after a
    // quit, when the tick and frame do nothing.
    AdvanceTime(ms);
    Tick();
    Frame();
}

void HeadlessBackend::Suspend() {
    if (Application* app = RegisteredApplication()) app->OnSuspend();
}

void HeadlessBackend::Close() {
    if (quitRequested) return;
    if (Application* app = RegisteredApplication()) app->OnExit();
    // Set after OnExit, so the application still sees it false while it is closing; a second Close
    // returns early.
    quitRequested = true;
}

// ---- clock ----

void HeadlessBackend::SetTime(int ms) {
    impl_->clock = ms;
}
void HeadlessBackend::AdvanceTime(int ms) {
    // Added as unsigned because signed overflow is undefined: one past 2147483647 wraps to
    // -2147483648.
    impl_->clock =
        static_cast<int>(static_cast<unsigned>(impl_->clock) + static_cast<unsigned>(ms));
}
int HeadlessBackend::ElapsedMilliseconds() {
    return impl_->clock;
}

// ---- scripted input ----

void HeadlessBackend::PressKey(int code) {
    input_.Down(code);
}
void HeadlessBackend::ReleaseKey(int code) {
    input_.Up(code);
}
void HeadlessBackend::TapKey(int code) {
    input_.Down(code);
    input_.Up(code);
}

void HeadlessBackend::SetPadConnected(int port, bool connected) {
    if (port < 0 || port >= kPadPorts) return;
    impl_->padConnected[port] = connected;
    // A pad that is unplugged can't send releases, so its buttons are let go and its stick centred
    // here; otherwise they would stay held.
    if (!connected) {
        for (int b = 0; b < kPadButtons; ++b) input_.Up(PadButtonCode(b, port));
        input_.SetPadAxes(port, 0, 0);
    }
}

void HeadlessBackend::PressPadButton(int port, int button) {
    if (port < 0 || port >= kPadPorts || button < 0 || button >= kPadButtons) return;
    // Scripted input implies a pad: pressing a button or setting the axes connects the port, while
    // releasing a button does not.
    impl_->padConnected[port] = true;
    input_.Down(PadButtonCode(button, port));
}

void HeadlessBackend::ReleasePadButton(int port, int button) {
    if (port < 0 || port >= kPadPorts || button < 0 || button >= kPadButtons) return;
    input_.Up(PadButtonCode(button, port));
}

void HeadlessBackend::SetPadAxes(int port, float x, float y) {
    if (port < 0 || port >= kPadPorts) return;
    impl_->padConnected[port] = true;
    input_.SetPadAxes(port, x, y);
}

void HeadlessBackend::ClearPresses() {
    input_.ClearPresses();
}

// ---- drawing record ----

const std::vector<DrawCall>& HeadlessBackend::Calls() const {
    return impl_->calls;
}
void HeadlessBackend::ClearCalls() {
    impl_->calls.clear();
}

// Estimates the draw calls a batching renderer would need for the recorded list. A new batch
// starts after a clear, on a clip change or when a second texture appears; the amount of geometry
// is not considered. Example: rectangle, image on surface 3, rectangle, image on surface 5, all
// with one clip, gives 2: the first three share a batch and surface 5 opens another.
int HeadlessBackend::BatchCount() const {
    int batches = 0;
    bool open = false;
    int texture = 0;  // 0: the batch has no texture yet
    const DrawCall* prev = nullptr;
    for (const DrawCall& c : impl_->calls) {
        if (c.op == DrawOp::Clear) {
            open = false;
            prev = &c;
            continue;
        }
        // Compared with the previous drawing only; after a clear the batch is closed already.
        if (prev && prev->op != DrawOp::Clear && prev->clip != c.clip) open = false;
        const bool textured = c.op == DrawOp::ImageFrame || c.op == DrawOp::ImageRegion ||
                              c.op == DrawOp::ImageRegionTransformed;
        if (!open) {
            ++batches;
            open = true;
            texture = textured ? c.surface.id : 0;
        } else if (textured) {
            // A batch opened by solid shapes takes on the first texture it meets, at no extra
            // cost. Solid shapes never change the texture.
            if (texture == 0) {
                texture = c.surface.id;
            } else if (texture != c.surface.id) {
                ++batches;
                texture = c.surface.id;
            }
        }
        prev = &c;
    }
    return batches;
}

// Copies the draw state by value, so later changes to matrix, colour or clip leave earlier records
// alone.
void HeadlessBackend::Record(DrawOp op, std::initializer_list<float> args, ImageHandle image) {
    DrawCall c;
    c.op = op;
    c.args.assign(args.begin(), args.end());
    c.matrix = draw_.Matrix();
    c.r = draw_.R();
    c.g = draw_.G();
    c.b = draw_.B();
    c.alpha = draw_.Alpha();
    c.clip = draw_.Clip();
    c.image = image;
    // The surface is looked up now, because the image may be gone by the time the record is read.
    // Without an image record the field keeps its default.
    if (const ImageRecord* rec = images_.Image(image.id)) c.surface = SurfaceHandle{rec->surface};
    impl_->calls.push_back(std::move(c));
}

int HeadlessBackend::ScreenWidth() {
    return impl_->width;
}
int HeadlessBackend::ScreenHeight() {
    return impl_->height;
}

void HeadlessBackend::ClearScreen(int r, int g, int b) {
    Record(DrawOp::Clear, {static_cast<float>(r), static_cast<float>(g), static_cast<float>(b)});
}

void HeadlessBackend::FillRectangle(float x, float y, float w, float h) {
    Record(DrawOp::FillRect, {x, y, w, h});
}

void HeadlessBackend::FillPolygon(const float* xy, int pointCount) {
    if (!xy || pointCount < 3) return;
    Record(DrawOp::FillPolygon, {});
    // The length is known only at run time, which an initializer list can't express, so the points
    // are filled in afterwards: 3 points give 6 floats, x and y in turn.
    impl_->calls.back().args.assign(xy, xy + 2 * static_cast<std::size_t>(pointCount));
}

void HeadlessBackend::DrawLineSegment(float x1, float y1, float x2, float y2) {
    Record(DrawOp::Line, {x1, y1, x2, y2});
}

void HeadlessBackend::DrawImageFrame(ImageHandle image, float x, float y, int frame) {
    // An unknown image leaves no record at all, so it affects neither Calls nor BatchCount.
    if (!images_.Image(image.id)) return;
    Record(DrawOp::ImageFrame, {x, y, static_cast<float>(frame)}, image);
}

void HeadlessBackend::DrawImageRegion(ImageHandle image, float x, float y, int sx, int sy, int w,
                                      int h) {
    if (!images_.Image(image.id)) return;
    Record(DrawOp::ImageRegion,
           {x, y, static_cast<float>(sx), static_cast<float>(sy), static_cast<float>(w),
            static_cast<float>(h)},
           image);
}

void HeadlessBackend::DrawImageRegionTransformed(ImageHandle image, float x, float y, int sx,
                                                 int sy, int w, int h, float rotationDeg,
                                                 float scaleX, float scaleY) {
    if (!images_.Image(image.id)) return;
    Record(DrawOp::ImageRegionTransformed,
           {x, y, static_cast<float>(sx), static_cast<float>(sy), static_cast<float>(w),
            static_cast<float>(h), rotationDeg, scaleX, scaleY},
           image);
}

// ---- images ----

bool HeadlessBackend::StoreSurface(int id, int w, int h, const std::uint8_t* rgba) {
    // Four bytes per pixel, widened before multiplying so that large sizes don't overflow int. An
    // id already present has its pixels replaced.
    impl_->pixels[id].assign(rgba,
                             rgba + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    return true;
}

// The source rows are tightly packed, w pixels each, while the target rows are as wide as the
// surface. The rectangle must lie within the surface, since only the id is checked here.
void HeadlessBackend::WriteSurface(int id, int x, int y, int w, int h, const std::uint8_t* rgba) {
    auto it = impl_->pixels.find(id);
    const SurfaceRecord* rec = images_.Surface(id);
    if (it == impl_->pixels.end() || !rec) return;
    for (int row = 0; row < h; ++row) {
        // For a surface 10 wide, x = 2, y = 3 and row = 1 this gives (4 * 10 + 2) * 4 = 168.
        const std::size_t dst = (static_cast<std::size_t>(y + row) * rec->width + x) * 4;
        std::copy(rgba + static_cast<std::size_t>(row) * w * 4,
                  rgba + static_cast<std::size_t>(row + 1) * w * 4,
                  it->second.begin() + static_cast<std::ptrdiff_t>(dst));
    }
}

void HeadlessBackend::DropSurface(int id) {
    impl_->pixels.erase(id);
}

const std::vector<unsigned char>* HeadlessBackend::SurfaceRGBA(SurfaceHandle s) const {
    auto it = impl_->pixels.find(s.id);
    // The pointer stays good while other surfaces come and go, as map elements don't move on a
    // rehash, but it ends with its own surface.
    return it == impl_->pixels.end() ? nullptr : &it->second;
}

SurfaceHandle HeadlessBackend::SurfaceOf(ImageHandle image) const {
    const ImageRecord* rec = images_.Image(image.id);
    return rec ? SurfaceHandle{rec->surface} : SurfaceHandle{};
}

int HeadlessBackend::LiveImageCount() const {
    return images_.ImageCount();
}

int HeadlessBackend::LiveSurfaceCount() const {
    return static_cast<int>(impl_->pixels.size());
}

// ---- state store, console, quitting ----

void HeadlessBackend::SetStatePath(const std::string& path) {
    // From here on the file is used for reading, storing and backup, and the in-memory strings are
    // left untouched.
    impl_->file = std::make_unique<StateFile>(path);
}

StoredState HeadlessBackend::FetchStateText() {
    if (impl_->file) return impl_->file->Read();
    StoredState state;
    state.where = kMemoryStateName;
    if (unreadable.empty()) {
        state.text = storedText;
    } else {
        state.failure = unreadable;
        // A non-empty `unreadable` stages a failed read. The hold makes StoreStateText ignore new
        // text until KeepStateBackup succeeds, so state that could not be read is not overwritten.
        impl_->held = true;
    }
    return state;
}

void HeadlessBackend::StoreStateText(const std::string& text) {
    if (impl_->file) {
        // storeCount counts successful stores only; a failed write or a held store leaves it
        // unchanged.
        if (impl_->file->Store(text)) ++storeCount;
        return;
    }
    if (impl_->held) return;
    storedText = text;
    ++storeCount;
}

StateBackup HeadlessBackend::KeepStateBackup() {
    if (impl_->file) return impl_->file->SetAside();
    StateBackup backup;
    backup.where = "<in memory, aside>";
    if (!backupFailure.empty()) {
        backup.failure = backupFailure;
        // With no backup made, the stored text is the only copy, so it is held against
        // replacement.
        impl_->held = true;
        return backup;
    }
    // Moved: the store is empty until the next StoreStateText.
    backupText = std::move(storedText);
    // A moved-from string has unspecified contents; clearing makes it certainly empty.
    storedText.clear();
    unreadable.clear();
    ++backupCount;
    impl_->held = false;
    backup.kept = true;
    return backup;
}

void HeadlessBackend::DebugLog(const std::string& text) {
    // Kept whether or not printLog is on, so the lines can be checked without console output.
    logLines.push_back(text);
    if (printLog) WriteDebugLine(text);
}

void HeadlessBackend::ProblemLog(const std::string& text) {
    problemLines.push_back(text);
    if (printLog) WriteProblemLine(text);
}

void HeadlessBackend::QuitProgram() {
    // Only raises the flag: the current update runs to its end, and Tick then calls OnExit.
    quitRequested = true;
}
