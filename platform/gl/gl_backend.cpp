#include "platform/gl/gl_backend.h"

#include <epoxy/gl.h>
// epoxy first: GLFW must not pull in its own GL header.
#include <GLFW/glfw3.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <thread>
#include <unordered_map>

#include "platform/common/data_folder.h"
#include "platform/common/fixed_step.h"
#include "platform/common/state_file.h"
#include "platform/common/stop_signals.h"
#include "platform/gl/gl_renderer.h"
#include "platform/gl/input_map.h"
#include "platform/gl/sanitizer_hooks.h"
#include "platform/gl/x11_window_watch.h"

// Defined here so that the header needs no GLFW or GL types. The callbacks get at it through the
// window's user pointer, so it must stay at one address for as long as the window lives.
struct GlBackend::Impl {
    WindowOptions options;
    GLFWwindow* window = nullptr;
    GlRenderer renderer;
    int width = 0, height = 0;
    std::unordered_map<int, GLuint> textures;  // by surface id
    std::unique_ptr<StateFile> state;
    bool stop = false;
    // A reported loss of focus pauses the game only if a gain was reported before it; hence
    // focused starts true and everFocused false.
    bool focused = true, everFocused = false, iconified = false;
    KeyboardTracker keyboard;
    InputTables* input = nullptr;  // the backend's, fed by the callbacks
    std::array<bool, kPadPorts> padPresent{};
};

namespace {

GlBackend::Impl* ImplOf(GLFWwindow* w) {
    return static_cast<GlBackend::Impl*>(glfwGetWindowUserPointer(w));
}

void OnGlfwError(int code, const char* text) {
    std::fprintf(stderr, "quarn: GLFW error %d: %s\n", code, text);
}

void OnKey(GLFWwindow* w, int key, int, int action, int) {
    GlBackend::Impl* impl = ImplOf(w);
    impl->keyboard.OnKey(key, action, *impl->input);
}

// Buttons without a key code map to 0 and are dropped, so the tables see just the three mapped
// ones.
void OnMouseButton(GLFWwindow* w, int button, int action, int) {
    const int code = KeyCodeForGlfwMouseButton(button);
    if (!code) return;
    InputTables& input = *ImplOf(w)->input;
    action == GLFW_PRESS ? input.Down(code) : input.Up(code);
}

void OnFocus(GLFWwindow* w, int focused) {
    GlBackend::Impl* impl = ImplOf(w);
    impl->focused = focused == GLFW_TRUE;
    if (impl->focused) impl->everFocused = true;
}

void OnIconify(GLFWwindow* w, int iconified) {
    ImplOf(w)->iconified = iconified == GLFW_TRUE;
}

// The application of the loop that runs, for a connection to the display lost
// in the middle of a frame; and whether its OnExit already ran.
Application* runningApp = nullptr;
bool runningAppExited = false;
// Whether a store reached the state file, and whether one failed, since the
// latest OnExit began: that exit stored the state when one did and none failed.
bool storedSinceExit = false;
bool storeFailedSinceExit = false;

void ExitApplication(Application& app) {
    runningAppExited = true;
    storedSinceExit = storeFailedSinceExit = false;
    app.OnExit();  // the game stores what must outlive it
}

// A lost display ends the game at once, but its state is stored first, once.
bool StoreOnLostConnection() {
    if (runningApp && !runningAppExited) ExitApplication(*runningApp);
    return storedSinceExit && !storeFailedSinceExit;
}

// Marks the application as running for as long as Run lasts.
class RunningApplication {
  public:
    explicit RunningApplication(Application& app) {
        runningApp = &app;
        runningAppExited = false;
    }
    ~RunningApplication() { runningApp = nullptr; }
    RunningApplication(const RunningApplication&) = delete;
    RunningApplication& operator=(const RunningApplication&) = delete;
};

}  // namespace

GlBackend::GlBackend(const WindowOptions& options) : impl_(std::make_unique<Impl>()) {
    impl_->options = options;
    PinGlDriverForLeakCheck();
    glfwSetErrorCallback(OnGlfwError);
    glfwInitHint(GLFW_JOYSTICK_HAT_BUTTONS, GLFW_FALSE);  // hats are read on their own
    if (!glfwInit()) FatalError("quarn: could not initialise GLFW");
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    glfwWindowHint(GLFW_RESIZABLE, GLFW_FALSE);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
    glfwWindowHint(GLFW_DEPTH_BITS, 0);
    glfwWindowHint(GLFW_STENCIL_BITS, 0);
    impl_->window =
        glfwCreateWindow(options.width, options.height, options.title.c_str(), nullptr, nullptr);
    if (!impl_->window) {
        glfwTerminate();
        FatalError("quarn: could not open a 1280 x 720 OpenGL 3.3 window");
    }
    // The callbacks reach the backend through the window's user pointer only.
    impl_->input = &input_;
    glfwSetWindowUserPointer(impl_->window, impl_.get());
    // In place before the window is shown: the focus it takes then arrives with
    // the first poll below, and a window that missed it would count as never
    // focused, which keeps the game running when the focus goes.
    glfwSetKeyCallback(impl_->window, OnKey);
    glfwSetMouseButtonCallback(impl_->window, OnMouseButton);
    glfwSetWindowFocusCallback(impl_->window, OnFocus);
    glfwSetWindowIconifyCallback(impl_->window, OnIconify);
    if (GLFWmonitor* monitor = glfwGetPrimaryMonitor()) {
        int mx = 0, my = 0, mw = 0, mh = 0;
        glfwGetMonitorWorkarea(monitor, &mx, &my, &mw, &mh);
        if (mw > 0 && mh > 0)
            glfwSetWindowPos(impl_->window, mx + (mw - options.width) / 2,
                             my + (mh - options.height) / 2);
    }
    glfwMakeContextCurrent(impl_->window);
    glfwSwapInterval(0);
    if (options.visible) {
        glfwShowWindow(impl_->window);
        glfwFocusWindow(impl_->window);
    }
    glfwPollEvents();  // let the window manager settle the size first
    // The focus as it stands now, should its event have come before the
    // callback or not come yet.
    if (glfwGetWindowAttrib(impl_->window, GLFW_FOCUSED) == GLFW_TRUE)
        OnFocus(impl_->window, GLFW_TRUE);
    glfwGetFramebufferSize(impl_->window, &impl_->width, &impl_->height);
    if (impl_->width <= 0 || impl_->height <= 0) {
        impl_->width = options.width;
        impl_->height = options.height;
    }
    if (!impl_->renderer.Init(impl_->width, impl_->height)) {
        glfwTerminate();
        FatalError("quarn: OpenGL 3.3 drawing is not available");
    }
    draw_.SetClip(0, 0, impl_->width, impl_->height, impl_->width, impl_->height);
    WatchX11Window(impl_->window);
    SetX11ConnectionLostAction(StoreOnLostConnection);
    SetDataFolder(DefaultDataFolder());
    if (auto path = StateFile::DefaultPath()) impl_->state = std::make_unique<StateFile>(*path);
    InstallBackend(this);
}

// Order matters. The surfaces go while the context and the renderer still exist, and while virtual
// calls still reach this class's DropSurface, which they no longer do in the base destructor.
// Another backend installed in the meantime is left in place.
GlBackend::~GlBackend() {
    if (&CurrentBackend() == this) InstallBackend(nullptr);
    DropAllSurfaces();
    impl_->renderer.Shutdown();
    glfwDestroyWindow(impl_->window);
    glfwTerminate();
}

// ---- the loop ----

int GlBackend::Run(Application& app) {
    impl_->stop = false;
    RunningApplication running(app);
    // Caught from here: the loading in OnCreate may take a while.
    StopSignals signals;
    app.OnCreate();
    FixedStep clock;
    clock.Reset(glfwGetTime());
    bool wasActive = true;
    // A stop signal ends the loop at its next turn, as QuitProgram does; the
    // waits below are short, so that turn comes soon.
    while (!impl_->stop && !StopSignals::Caught()) {
        glfwPollEvents();
        // A window destroyed by another client ends the game as its close button does.
        if (glfwWindowShouldClose(impl_->window) || X11WindowGone()) {
            ExitApplication(app);
            if (impl_->options.exitOnClose) {
                std::fflush(stdout);
                glfwTerminate();
                std::_Exit(0);  // at once: nothing else runs
            }
            return 0;
        }
        // A window manager that never reports the focus leaves the game running.
        const bool active = !impl_->iconified && (impl_->focused || !impl_->everFocused);
        if (!active) {
            if (wasActive) app.OnSuspend();
            wasActive = false;
            if (impl_->iconified) {
                glfwWaitEventsTimeout(0.1);
                continue;
            }
            // Unfocused but visible: keep drawing (the pause panel shows), no updates.
            BeginFrame();
            app.OnRender();
            Present();
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
            continue;
        }
        if (!wasActive) {
            // No catch-up burst after a pause, and no presses from before it.
            wasActive = true;
            clock.Reset(glfwGetTime());
            input_.ClearPresses();
        }
        const double step = 1.0 / UpdateFrequency();
        for (int ticks = clock.Advance(glfwGetTime(), step); ticks > 0; --ticks) {
            PollPads();
            app.OnUpdate();
            input_.ClearPresses();
            if (impl_->stop) break;  // QuitProgram during the tick
        }
        if (impl_->stop) break;
        BeginFrame();
        app.OnRender();
        Present();
        // Sleep when early, waking a little before the tick is due.
        const double early = clock.UntilNextTick(glfwGetTime(), step);
        if (early > 0.001)
            std::this_thread::sleep_for(std::chrono::duration<double>(early - 0.0005));
    }
    ExitApplication(app);
    return 0;
}

void GlBackend::RequestStop() {
    impl_->stop = true;
}

void GlBackend::BeginFrame() {
    draw_.ResetForFrame();
    impl_->renderer.BeginFrame();
}

void GlBackend::Present() {
    impl_->renderer.EndFrame();
    glfwSwapBuffers(impl_->window);
}

void GlBackend::PollEvents() {
    glfwPollEvents();
}

void GlBackend::Flush() {
    impl_->renderer.Flush();
}

std::vector<std::uint8_t> GlBackend::ReadCanvas() {
    std::vector<std::uint8_t> out;
    impl_->renderer.ReadCanvas(out);
    return out;
}

// Counts batches already sent to GL. Vertices still waiting are not included until a flush.
int GlBackend::DrawCallCount() const {
    return impl_->renderer.DrawCalls();
}
void GlBackend::ResetDrawCallCount() {
    impl_->renderer.ResetDrawCalls();
}

void GlBackend::SetStatePath(const std::string& path) {
    impl_->state = std::make_unique<StateFile>(path);
}

// Runs before every update, so pads are read as current state rather than through callbacks. Ports
// are GLFW joystick ids, counted from 0.
void GlBackend::PollPads() {
    for (int port = 0; port < kPadPorts; ++port) {
        PadState pad;
        if (glfwJoystickPresent(port)) {
            GLFWgamepadstate gs;
            // Pads with a known GLFW mapping give a fixed button layout; others fall back to raw
            // order. If the pad vanishes between these calls, the raw getters return null with a
            // count of 0, which PadFromJoystick accepts.
            if (glfwJoystickIsGamepad(port) && glfwGetGamepadState(port, &gs)) {
                pad = PadFromGamepad(gs.buttons, gs.axes);
            } else {
                int nb = 0, nh = 0, na = 0;
                const unsigned char* b = glfwGetJoystickButtons(port, &nb);
                const unsigned char* h = glfwGetJoystickHats(port, &nh);
                const float* a = glfwGetJoystickAxes(port, &na);
                pad = PadFromJoystick(b, nb, h, nh, a, na);
            }
        }
        // An unplugged port reads as all buttons up, stick centred.
        for (int b = 0; b < 15; ++b) input_.SetPolled(PadButtonCode(b, port), pad.buttons[b]);
        input_.SetPadAxes(port, pad.x, pad.y);
    }
}

// ---- clock and screen ----

int GlBackend::ElapsedMilliseconds() {
    // Since GLFW started; wraps rather than overflows.
    const double ms = glfwGetTime() * 1000.0;
    // Goes through 64 bits because converting a double too large for 32 bits is undefined. The
    // result turns negative after about 24.8 days and repeats after about 49.7, so compare times
    // by unsigned difference, not by order.
    return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(ms)));
}

void GlBackend::EnableVerticalSync() {
    if (impl_->options.allowVerticalSync) glfwSwapInterval(1);
}

void GlBackend::QuitProgram() {
    // Run leaves its loop at the end of this tick and returns to main, which
    // unwinds the game normally.
    impl_->stop = true;
}

int GlBackend::ScreenWidth() {
    return impl_->width;
}
int GlBackend::ScreenHeight() {
    return impl_->height;
}

// Maps 0..255 to 0..1. It covers the whole window whatever the clip, and replaces the black clear
// still pending from BeginFrame.
void GlBackend::ClearScreen(int r, int g, int b) {
    impl_->renderer.Clear(static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                          static_cast<float>(b) / 255.0f);
}

// The renderer flushes before it takes a different clip, so shapes drawn earlier keep the old one.
void GlBackend::ClipChanged() {
    const auto& c = draw_.Clip();
    impl_->renderer.SetScissor(c[0], c[1], c[2], c[3]);
}

// ---- primitives ----

void GlBackend::FillRectangle(float x, float y, float w, float h) {
    // Texture 0 marks solid vertices, which can join a batch of any image. The pointer lasts until
    // the next Reserve, so nothing between here and the writes may reserve again.
    GlVertex* v = impl_->renderer.Reserve(6, 0);
    const Mat2D& m = draw_.Matrix();
    const std::uint32_t col = draw_.PremultipliedRGBA();
    float px[4], py[4];
    TransformPoint(m, x, y, px[0], py[0]);
    TransformPoint(m, x + w, y, px[1], py[1]);
    TransformPoint(m, x + w, y + h, px[2], py[2]);
    TransformPoint(m, x, y + h, px[3], py[3]);
    // Corners run round the rectangle from its local origin; the two triangles 0-1-2 and 0-2-3
    // share the diagonal.
    static constexpr int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; ++i) v[i] = GlVertex{px[order[i]], py[order[i]], kSolidU, kSolidV, col};
}

void GlBackend::FillPolygon(const float* xy, int pointCount) {
    if (!xy || pointCount < 3 || pointCount > 4096) return;
    const Mat2D& m = draw_.Matrix();
    const std::uint32_t col = draw_.PremultipliedRGBA();
    // A fan from the first point: enough for the convex shapes drawn here.
    float x0, y0;
    TransformPoint(m, xy[0], xy[1], x0, y0);
    // Five points give the triangles 0-1-2, 0-2-3 and 0-3-4. Each is reserved on its own, so a
    // full buffer can flush in the middle of a polygon without splitting a triangle.
    for (int i = 1; i + 1 < pointCount; ++i) {
        GlVertex* v = impl_->renderer.Reserve(3, 0);
        float x1, y1, x2, y2;
        TransformPoint(m, xy[2 * i], xy[2 * i + 1], x1, y1);
        TransformPoint(m, xy[2 * i + 2], xy[2 * i + 3], x2, y2);
        v[0] = GlVertex{x0, y0, kSolidU, kSolidV, col};
        v[1] = GlVertex{x1, y1, kSolidU, kSolidV, col};
        v[2] = GlVertex{x2, y2, kSolidU, kSolidV, col};
    }
}

void GlBackend::DrawLineSegment(float x1, float y1, float x2, float y2) {
    // A quad one local unit wide, centred on the segment, no caps.
    const float dx = x2 - x1, dy = y2 - y1;
    const float len = std::sqrt(dx * dx + dy * dy);
    // Written as a negation so that NaN is turned away along with zero length, before the
    // division.
    if (!(len > 0.0f)) return;
    // Half a unit along the normal. From (0, 0) to (10, 0) the normal is (0, 0.5), giving a quad
    // from y = -0.5 to 0.5; the current matrix then scales this width too.
    const float nx = -dy / len * 0.5f, ny = dx / len * 0.5f;
    const float pts[8] = {x1 + nx, y1 + ny, x2 + nx, y2 + ny, x2 - nx, y2 - ny, x1 - nx, y1 - ny};
    FillPolygon(pts, 4);
}

// ---- images ----

void GlBackend::DrawQuad(const ImageQuad& q, const Mat2D& m) {
    auto tex = impl_->textures.find(q.surface);
    if (tex == impl_->textures.end()) return;
    GlVertex* v = impl_->renderer.Reserve(6, tex->second);
    const std::uint32_t col = draw_.PremultipliedRGBA();
    // Textures are one white column wider than their surface.
    const float texWidth = static_cast<float>(q.surfaceWidth + 1);
    // A surface 63 wide has a texture 64 wide, so its right edge is u = 63/64, not 1; dividing by
    // the surface width would stretch the white column into view. Heights have no extra row.
    const float u0 = static_cast<float>(q.sx) / texWidth;
    const float v0 = static_cast<float>(q.sy) / static_cast<float>(q.surfaceHeight);
    const float u1 = static_cast<float>(q.sx + q.w) / texWidth;
    const float v1 = static_cast<float>(q.sy + q.h) / static_cast<float>(q.surfaceHeight);
    const float x0 = q.localX, y0 = q.localY;
    const float x1 = x0 + static_cast<float>(q.w), y1 = y0 + static_cast<float>(q.h);
    float px[4], py[4];
    TransformPoint(m, x0, y0, px[0], py[0]);
    TransformPoint(m, x1, y0, px[1], py[1]);
    TransformPoint(m, x1, y1, px[2], py[2]);
    TransformPoint(m, x0, y1, px[3], py[3]);
    const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
    static constexpr int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; ++i) {
        const int k = order[i];
        v[i] = GlVertex{px[k], py[k], us[k], vs[k], col};
    }
}

void GlBackend::DrawImageFrame(ImageHandle image, float x, float y, int frame) {
    ImageQuad q;
    if (!images_.ResolveFrame(image.id, frame, q)) return;
    Mat2D m = draw_.Matrix();
    // Same as multiplying the matrix by a translation, without the full product: under a scale of
    // 2, (10, 5) moves the origin by (20, 10) in the window.
    m.tx += m.ix * x + m.jx * y;
    m.ty += m.iy * x + m.jy * y;
    DrawQuad(q, m);
}

void GlBackend::DrawImageRegion(ImageHandle image, float x, float y, int sx, int sy, int w, int h) {
    ImageQuad q;
    if (!images_.ResolveRegion(image.id, sx, sy, w, h, q)) return;
    Mat2D m = draw_.Matrix();
    m.tx += m.ix * x + m.jx * y;
    m.ty += m.iy * x + m.jy * y;
    DrawQuad(q, m);
}

void GlBackend::DrawImageRegionTransformed(ImageHandle image, float x, float y, int sx, int sy,
                                           int w, int h, float rotationDeg, float scaleX,
                                           float scaleY) {
    ImageQuad q;
    if (!images_.ResolveRegion(image.id, sx, sy, w, h, q)) return;
    // translate(x, y) * rotate * scale, about the handle; built in place, as a
    // DrawState would allocate its stack for every glyph.
    const double rad = static_cast<double>(rotationDeg) * std::numbers::pi / 180.0;
    const float c = static_cast<float>(std::cos(rad)), s = static_cast<float>(std::sin(rad));
    // Columns first, then the offset. Scale applies before rotation: at 90 degrees and scale 1 the
    // image's x axis becomes (0, 1), which points down the screen.
    const Mat2D local{c * scaleX, s * scaleX, -s * scaleY, c * scaleY, x, y};
    DrawQuad(q, MultiplyMatrices(draw_.Matrix(), local));
}

bool GlBackend::StoreSurface(int id, int w, int h, const std::uint8_t* rgba) {
    // The texture is w + 1 wide, so a surface as wide as the limit is refused while one pixel less
    // fits. No texture is made on refusal.
    if (w + 1 > impl_->renderer.MaxTextureSize() || h > impl_->renderer.MaxTextureSize())
        return false;
    impl_->textures[id] = impl_->renderer.MakeTexture(w, h, rgba);
    return true;
}

void GlBackend::WriteSurface(int id, int x, int y, int w, int h, const std::uint8_t* rgba) {
    auto it = impl_->textures.find(id);
    if (it != impl_->textures.end()) impl_->renderer.UpdateTexture(it->second, x, y, w, h, rgba);
}

// The map entry goes with the texture, so a later draw of this id finds nothing instead of using a
// deleted GL name.
void GlBackend::DropSurface(int id) {
    auto it = impl_->textures.find(id);
    if (it == impl_->textures.end()) return;
    impl_->renderer.DeleteTexture(it->second);
    impl_->textures.erase(it);
}

// ---- state store ----

StoredState GlBackend::FetchStateText() {
    return impl_->state ? impl_->state->Read() : StoredState{};
}

void GlBackend::StoreStateText(const std::string& text) {
    const bool stored = impl_->state && impl_->state->Store(text);
    if (!impl_->state)
        std::fprintf(stderr, "quarn: no folder for the saved state (%s)\n",
                     StateFile::MissingPathReason().c_str());
    (stored ? storedSinceExit : storeFailedSinceExit) = true;
}

StateBackup GlBackend::KeepStateBackup() {
    return impl_->state ? impl_->state->SetAside() : StateBackup{};
}

int RunWithWindow(Application& app) {
    GlBackend backend;
    return backend.Run(app);
}
