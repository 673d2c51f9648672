// The headless backend: what tests drive instead of a window.
//
// A manual clock, scripted keys and pads, a record of every drawing call with
// the state it was made in, images held as pixels in memory, an in-memory
// state store and the real data folder (or one a test names).
//
// Typical use:
//   HeadlessBackend backend;            // installs itself; uninstalls on destruction
//   MyGame game; game.New();            // registers the application
//   backend.Create();                   // OnCreate
//   backend.Step(16);                   // clock +16 ms, one update tick, one frame
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"

enum class DrawOp {
    Clear,
    FillRect,
    FillPolygon,
    Line,
    ImageFrame,
    ImageRegion,
    ImageRegionTransformed
};

struct DrawCall {
    DrawOp op = DrawOp::Clear;
    std::vector<float> args;  // the call's own arguments, in order (ints as floats)
    Mat2D matrix;
    int r = 255, g = 255, b = 255;
    float alpha = 1.0f;
    std::array<int, 4> clip{};  // x, y, w, h in window pixels
    ImageHandle image;          // for the image operations
    SurfaceHandle surface;      // the image's surface at the time of the call
};

class HeadlessBackend : public Backend {
  public:
    explicit HeadlessBackend(int width = 1280, int height = 720);
    ~HeadlessBackend() override;

    // ---- driving the application ----
    void Create();           // the create callback
    void Tick();             // one update tick: OnUpdate, then press counts cleared
    void Frame();            // one rendered frame: OnRender (or OnLoading)
    void Step(int ms = 16);  // AdvanceTime(ms), Tick(), Frame()
    void Suspend();          // the suspend callback
    // The window's close button: the exit callback, and the program has ended.
    // (A tick that calls QuitProgram ends it the same way, exit callback first.)
    void Close();

    // ---- clock ----
    void SetTime(int ms);
    void AdvanceTime(int ms);

    // ---- scripted input (takes effect at once; presses count until the end of the tick) ----
    void PressKey(int code);  // goes down: held, press count + 1
    void ReleaseKey(int code);
    void TapKey(int code);  // a press and release within one tick
    // Pads start unplugged; pressing a button or moving the stick plugs the port in.
    // Unplugging releases its buttons and centres its stick.
    void SetPadConnected(int port, bool connected);
    void PressPadButton(int port, int button);
    void ReleasePadButton(int port, int button);
    void SetPadAxes(int port, float x, float y);
    void ClearPresses();

    // ---- drawing record ----
    const std::vector<DrawCall>& Calls() const;
    void ClearCalls();
    // Draw calls a batching renderer would issue for the record: a new one
    // whenever the texture (surface) changes between consecutive image
    // operations. Solid primitives join any batch; a clear or a change of clip
    // between consecutive operations also starts a new one.
    int BatchCount() const;

    // ---- images ----
    // Premultiplied RGBA bytes of a surface (w * h * 4), or null.
    const std::vector<unsigned char>* SurfaceRGBA(SurfaceHandle s) const;
    SurfaceHandle SurfaceOf(ImageHandle image) const;
    int LiveImageCount() const;
    int LiveSurfaceCount() const;

    // ---- state store and console ----
    // In memory, with the rules of the state file: a state that could not be
    // read (`unreadable` says why) or not be moved aside is never replaced.
    std::string storedText;  // what FetchStateText returns; StoreStateText replaces it
    int storeCount = 0;      // stores done (a refused one does not count)
    std::string unreadable;  // set: the state is there but cannot be read, for this reason
    std::string backupText;  // what KeepStateBackup moved aside last
    int backupCount = 0;
    std::string backupFailure;              // set: KeepStateBackup fails for this reason
    std::vector<std::string> logLines;      // every DebugLog line, also printed to stdout
    std::vector<std::string> problemLines;  // every ProblemLog line, also printed to stderr
    bool printLog = true;  // false keeps both kinds of lines off the console (fuzz targets)
    // A real state file in place of the in-memory store (StateFile's rules).
    void SetStatePath(const std::string& path);
    // Set by QuitProgram; the program has then ended, so Tick, Frame and Step do nothing.
    bool quitRequested = false;

    // SetDataFolder (from Backend) points the data folder elsewhere; the
    // default is the data folder of the build tree.

    // ---- Backend operations ----
    int ElapsedMilliseconds() override;
    void QuitProgram() override;
    int ScreenWidth() override;
    int ScreenHeight() override;
    void ClearScreen(int r, int g, int b) override;
    void FillRectangle(float x, float y, float w, float h) override;
    void FillPolygon(const float* xy, int pointCount) override;
    void DrawLineSegment(float x1, float y1, float x2, float y2) override;
    void DrawImageFrame(ImageHandle image, float x, float y, int frame) override;
    void DrawImageRegion(ImageHandle image, float x, float y, int sx, int sy, int w,
                         int h) override;
    void DrawImageRegionTransformed(ImageHandle image, float x, float y, int sx, int sy, int w,
                                    int h, float rotationDeg, float scaleX, float scaleY) override;
    StoredState FetchStateText() override;
    void StoreStateText(const std::string& text) override;
    StateBackup KeepStateBackup() override;
    void DebugLog(const std::string& text) override;
    void ProblemLog(const std::string& text) override;

  protected:
    bool StoreSurface(int id, int w, int h, const std::uint8_t* rgba) override;
    void WriteSurface(int id, int x, int y, int w, int h, const std::uint8_t* rgba) override;
    void DropSurface(int id) override;

  private:
    void Record(DrawOp op, std::initializer_list<float> args, ImageHandle image = {});
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
