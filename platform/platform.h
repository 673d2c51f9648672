// The 2D platform under the game: application loop, clock, drawing, images,
// input state, data files and the state store.
//
// Everything above this layer calls only the free functions declared here. They
// forward to the one installed Backend (see backend.h): the GLFW + OpenGL one for
// play, or the headless one that tests drive. No file outside platform/ may
// include GLFW, GL, epoxy or stb (.ci/check_includes.sh).
//
// Conventions
// - Texts are std::string; each char is one code unit (all game texts are ASCII).
// - Coordinates: window (framebuffer) pixels, origin top-left, y down. The
//   transform functions post-multiply (M := M * T), so the last one called
//   applies to local coordinates first. Positive degrees turn +x toward +y.
// - Colour is 0..255 per channel and modulates images; alpha is absolute 0..1.
//   Both start at white / 1.0 and are never reset by the platform.
// - Images are drawn at natural size (1 image pixel = 1 local unit) with their
//   drawing handle on the given point. Every upload is premultiplied.
// - Handles are small integers; 0 is "none". A stale or null handle is ignored.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// ---- handles and small value types -----------------------------------------

struct ImageHandle {
    int id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(ImageHandle, ImageHandle) = default;
};

struct SurfaceHandle {
    int id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(SurfaceHandle, SurfaceHandle) = default;
};

// A 2D affine matrix: (x, y) -> (ix*x + jx*y + tx, iy*x + jy*y + ty).
struct Mat2D {
    float ix = 1, iy = 0, jx = 0, jy = 1, tx = 0, ty = 0;
};

// Pixels decoded from an image file: width * height * channels bytes, rows top
// to bottom, straight (not premultiplied) colour. Empty on failure.
struct DecodedPixels {
    int width = 0;
    int height = 0;
    int channels = 0;  // 1 grey, 2 grey+alpha, 3 RGB, 4 RGBA
    std::vector<std::uint8_t> bytes;
    bool empty() const { return bytes.empty(); }
};

// ---- the application object -------------------------------------------------

// The platform calls these from its main loop, all on one thread.
class Application {
  public:
    virtual ~Application() = default;
    // Once, after the window has opened.
    virtual void OnCreate() {}
    // When the window is minimised or loses the focus (once per change).
    virtual void OnSuspend() {}
    // Once per update tick, at the rate set with SetUpdateFrequency.
    virtual void OnUpdate() {}
    // In place of OnRender while the platform itself is still loading (never, here).
    virtual void OnLoading() {}
    // Once per displayed frame.
    virtual void OnRender() {}
    // Once, when the program ends normally: after the tick that called
    // QuitProgram, when the window was closed or destroyed, or after SIGTERM,
    // SIGINT or SIGHUP (not after FatalError). Also when the connection to the
    // display is lost, from inside the frame that found it, just before the
    // program ends at once: it must only store, not draw. The last moment to
    // store what must survive the run.
    virtual void OnExit() {}
};

// Registers the one application object; works before any window exists.
void RegisterApplication(Application* app);
Application* RegisteredApplication();

// ---- clock and loop -----------------------------------------------------------

int ElapsedMilliseconds();
void SetUpdateFrequency(int ticksPerSecond);
void EnableVerticalSync();
// Ends the program once the current update tick is over (the caller returns
// normally and the rest of the tick runs), after Application::OnExit.
void QuitProgram();

// ---- screen and drawing state ------------------------------------------------

int ScreenWidth();
int ScreenHeight();
// Clears the whole window, whatever the clip.
void ClearScreen(int r, int g, int b);
// Scissor in window pixels, top-left origin; the matrix does not apply.
void SetClipRect(int x, int y, int w, int h);

void PushTransform();
void PopTransform();  // an empty stack is left alone
void TranslateTransform(float x, float y);
void ScaleTransform(float sx, float sy);
void RotateTransform(float degrees);
Mat2D CurrentTransform();

void SetDrawColour(int r, int g, int b);
void SetDrawAlpha(float a);
float CurrentDrawAlpha();

// ---- primitives (current matrix, colour and alpha) ---------------------------

void FillRectangle(float x, float y, float w, float h);
// A convex polygon from pointCount (x, y) pairs.
void FillPolygon(const float* xy, int pointCount);
// A line one local unit wide.
void DrawLineSegment(float x1, float y1, float x2, float y2);

// ---- images -------------------------------------------------------------------

// Frame `frame` of a strip, its handle on (x, y).
void DrawImageFrame(ImageHandle image, float x, float y, int frame);
// A source rectangle in image pixels; the handle is relative to its top-left.
void DrawImageRegion(ImageHandle image, float x, float y, int sx, int sy, int w, int h);
// The same, rotated (degrees) and scaled about the handle.
void DrawImageRegionTransformed(ImageHandle image, float x, float y, int sx, int sy, int w, int h,
                                float rotationDeg, float scaleX, float scaleY);
void SetImageHandle(ImageHandle image, float hx, float hy);
int ImageFrameWidth(ImageHandle image);
int ImageFrameHeight(ImageHandle image);
int ImageFrameCount(ImageHandle image);

// flags: 1 puts the drawing handle at the centre of each frame.
constexpr int kImageCentreHandle = 1;

// A plain PNG or JPEG of the data folder as a strip of frames; none on failure.
ImageHandle LoadImageStrip(const std::string& path, int frames, int flags);
// A blank, transparent surface; none when the size is not sane.
SurfaceHandle CreateSurface(int w, int h);
// A surface holding decoded pixels (1 to 4 channels), premultiplied on upload.
SurfaceHandle SurfaceFromPixels(const DecodedPixels& pixels);
int SurfaceWidth(SurfaceHandle surface);
int SurfaceHeight(SurfaceHandle surface);
// An image over a surface, frames side by side (frame width = width / frames).
// Several images may share one surface.
ImageHandle ImageFromSurface(int frames, int flags, SurfaceHandle surface);
// Writes 0xAARRGGBB pixels into the area (x, y, w, h) of a surface, reading
// argb[offset + row * pitch + col]; anything outside the array or the surface
// is refused as a whole.
void WriteSurfacePixels(SurfaceHandle surface, const std::uint32_t* argb, std::size_t argbCount,
                        int x, int y, int w, int h, int offset, int pitch);
// Discards the image; its surface goes with the last image over it.
void ReleaseImage(ImageHandle image);
// Discards a surface that no image uses (one that ImageFromSurface refused);
// a surface under images stays until the last of them is released.
void ReleaseSurface(SurfaceHandle surface);

// Decodes a PNG or JPEG held in memory (no forced channel count). Refuses
// absurd sizes. Empty result on any failure.
DecodedPixels DecodeImageBytes(const std::uint8_t* data, std::size_t size);
// Decodes a plain image file of the data folder as 4-channel RGBA.
DecodedPixels DecodeImageFile(const std::string& path);

// ---- input -------------------------------------------------------------------
// Key codes 1..511: Windows virtual-key numbers for the keyboard (both shifts
// are kKeyShift, both controls kKeyCtrl), 1/2/3 for the left/right/middle mouse
// button, and PadButtonCode(button, port) for joystick buttons. Unknown codes:
// false / 0. Digits, letters, F-keys and keypad digits run in order from
// kKey0, kKeyA, kKeyF1 and kKeyNumpad0 (a digit or letter key's code is its
// character, capital: 'W' is the W key).
enum KeyCode : int {
    kMouseLeft = 1,
    kMouseRight = 2,
    kMouseMiddle = 3,
    kKeyBackspace = 8,
    kKeyTab = 9,
    kKeyEnter = 13,
    kKeyShift = 16,
    kKeyCtrl = 17,
    kKeyAlt = 18,  // reported by no backend: the game binds no alt key
    kKeyEsc = 27,
    kKeySpace = 32,
    kKeyPageUp = 33,
    kKeyPageDown = 34,
    kKeyEnd = 35,
    kKeyHome = 36,
    kKeyLeft = 37,
    kKeyUp = 38,
    kKeyRight = 39,
    kKeyDown = 40,
    kKeyInsert = 45,
    kKeyDelete = 46,
    kKey0 = 48,
    kKeyA = 65,
    kKeyNumpad0 = 96,
    kKeyNumpadMultiply = 106,
    kKeyNumpadAdd = 107,
    kKeyNumpadSubtract = 109,
    kKeyNumpadDecimal = 110,
    kKeyNumpadDivide = 111,
    kKeyF1 = 112,
    kKeySemicolon = 186,
    kKeyEquals = 187,
    kKeyComma = 188,
    kKeyMinus = 189,
    kKeyPeriod = 190,
    kKeySlash = 191,
    kKeyGrave = 192,
    kKeyLeftBracket = 219,
    kKeyBackslash = 220,
    kKeyRightBracket = 221,
    kKeyQuote = 222,
    kPadButtonBase = 256,  // joystick buttons from here, kPadButtonsPerPort per port
    kPadButtonsPerPort = 32,
    kLastKeyCode = 511,
};

// The key code of button 0..31 of joystick port `port`.
constexpr int PadButtonCode(int button, int port) {
    return kPadButtonBase + kPadButtonsPerPort * port + button;
}

bool KeyHeld(int code);
// Times the key went down since the end of the previous update tick.
int KeyPresses(int code);
bool PadButtonHeld(int button, int port);
int PadButtonPresses(int button, int port);
// First stick of a port, -1..+1, x right, y up; exactly +-1 at full travel;
// 0 for a port without a joystick.
float PadAxisX(int port);
float PadAxisY(int port);

// ---- data folder and state store ---------------------------------------------

// Maps a relative data path onto the data folder. Refuses (nullopt) empty,
// absolute or escaping paths ("..", NUL); "\" counts as a separator.
std::optional<std::string> ResolveDataPath(const std::string& path);
// The bytes of a data file; nullopt when missing, refused or too large.
std::optional<std::vector<std::uint8_t>> OpenDataFileBytes(const std::string& path);
// The whole text of a data file; "" when missing.
std::string ReadDataTextFile(const std::string& path);
// What the state store holds: a state that is not there yet is told apart from
// one that is there but cannot be read.
struct StoredState {
    std::string text;     // the whole stored text; "" when none, or when unreadable
    std::string failure;  // why a state that exists could not be read; "" otherwise
    std::string where;    // the state as a player finds it (its file), for messages
    // The state is a link whose final target is not there (a drive not
    // mounted): that target. Nothing to keep aside; a store creates it when
    // its folder is there.
    std::string missingTarget;
    bool Exists() const { return !text.empty() || !failure.empty(); }
};
// What became of a state moved aside by KeepStateBackup.
struct StateBackup {
    bool kept = false;
    std::string where;    // where the old state lies now (or was to lie)
    std::string failure;  // why it could not be moved there
    // Another running game holds the state's lock: nothing was moved, and
    // nothing is stored in this run (`failure` names the lock).
    bool lockedOut = false;
};
// The stored state; an empty one counts as none (it holds nothing to lose).
StoredState FetchStateText();
// Replaces the stored text as a whole, atomically. On failure, for a text over
// the store's size limit (the same for reading and writing), while a state
// that could not be kept aside is held and in a game started while another one
// runs on the same state, the old one stays and stderr says why.
void StoreStateText(const std::string& text);
// Moves the stored state that the game could not use aside, under the state's
// name with ".bad", or ".bad.1", ".bad.2" and on when that is taken (an older
// one is never replaced), so that it outlives the next StoreStateText. A
// rename: it needs no read permission and keeps every byte. A state that could
// not be read is not replaced before it was moved; one that cannot be moved is
// never replaced in this run. A game that finds another one running on the
// same state stores nothing and moves nothing in its run.
StateBackup KeepStateBackup();

// ---- console, errors and text helpers ----------------------------------------

// One line on stdout.
void DebugLog(const std::string& text);
// One line on stderr, for the player: what went wrong with the game's files and
// what the game did about it (the console lines on stdout stay the game's own).
void ProblemLog(const std::string& text);
// Prints the message on stderr and ends the program with status 1.
[[noreturn]] void FatalError(const std::string& message);
// Decimal number at the start of a text, as C's atoi reads it (leading blanks
// and a sign, at most the first 63 units, no digits -> 0), saturated to int32.
int TextToInt(const std::string& text);
// The text without units <= 32 at either end.
std::string TextTrim(const std::string& text);
