// The one seam under platform.h: the free functions forward to the installed
// backend. Everything the backends share is concrete code here, so both behave
// the same: the drawing state (matrix stack, colour, alpha, clip), the input
// tables, the image and surface bookkeeping, the data folder and the update
// rate. The virtual operations are all a backend differs in.
//
// What a backend must provide:
//   clock    ElapsedMilliseconds (ms since start, wrapping); QuitProgram (ends
//            the program once the current update tick is over; returns)
//   screen   ScreenWidth, ScreenHeight (window pixels); ClearScreen
//   drawing  FillRectangle, FillPolygon, DrawLineSegment, DrawImageFrame,
//            DrawImageRegion, DrawImageRegionTransformed, with the state in
//            draw_ at the time of the call; images_ resolves handles, frames
//            and regions (a stale handle draws nothing)
//   pixels   StoreSurface, WriteSurface, DropSurface: keep a surface's
//            premultiplied RGBA pixels where the drawing reads them
//   state    FetchStateText, StoreStateText, KeepStateBackup (the rules of
//            platform.h; state_file.h keeps them for a file)
// What it may provide (the defaults):
//   EnableVerticalSync (nothing), ClipChanged after SetClipRect (nothing),
//   DebugLog (the line on stdout), ProblemLog (the line on stderr)
// What it must do besides:
//   - feed input_ with key, mouse and pad events and clear its presses after
//     every update tick;
//   - call draw_.ResetForFrame before every frame and set the clip to the
//     whole screen once it knows the screen's size;
//   - install itself (InstallBackend), uninstall and DropAllSurfaces when
//     destroyed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/common/draw_state.h"
#include "platform/common/image_table.h"
#include "platform/common/input_tables.h"
#include "platform/platform.h"

class Backend {
  public:
    Backend();
    virtual ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    // ---- what a backend provides ----
    virtual int ElapsedMilliseconds() = 0;
    // Ends the program after the current update tick; returns to its caller.
    virtual void QuitProgram() = 0;
    virtual int ScreenWidth() = 0;
    virtual int ScreenHeight() = 0;
    virtual void ClearScreen(int r, int g, int b) = 0;
    virtual void FillRectangle(float x, float y, float w, float h) = 0;
    virtual void FillPolygon(const float* xy, int pointCount) = 0;
    virtual void DrawLineSegment(float x1, float y1, float x2, float y2) = 0;
    virtual void DrawImageFrame(ImageHandle image, float x, float y, int frame) = 0;
    virtual void DrawImageRegion(ImageHandle image, float x, float y, int sx, int sy, int w,
                                 int h) = 0;
    virtual void DrawImageRegionTransformed(ImageHandle image, float x, float y, int sx, int sy,
                                            int w, int h, float rotationDeg, float scaleX,
                                            float scaleY) = 0;
    virtual StoredState FetchStateText() = 0;
    virtual void StoreStateText(const std::string& text) = 0;
    virtual StateBackup KeepStateBackup() = 0;
    // Optional.
    virtual void EnableVerticalSync() {}
    virtual void DebugLog(const std::string& text);
    virtual void ProblemLog(const std::string& text);

    // ---- shared: loop and drawing state ----
    void SetUpdateFrequency(int ticksPerSecond);
    int UpdateFrequency() const { return updateFrequency_; }
    void SetClipRect(int x, int y, int w, int h);
    void PushTransform() { draw_.Push(); }
    void PopTransform() { draw_.Pop(); }
    void TranslateTransform(float x, float y) { draw_.Translate(x, y); }
    void ScaleTransform(float sx, float sy) { draw_.Scale(sx, sy); }
    void RotateTransform(float degrees) { draw_.Rotate(degrees); }
    Mat2D CurrentTransform() const { return draw_.Matrix(); }
    void SetDrawColour(int r, int g, int b) { draw_.SetColour(r, g, b); }
    void SetDrawAlpha(float a) { draw_.SetAlpha(a); }
    float CurrentDrawAlpha() const { return draw_.Alpha(); }

    // ---- shared: images and surfaces ----
    void SetImageHandle(ImageHandle image, float hx, float hy);
    int ImageFrameWidth(ImageHandle image) const;
    int ImageFrameHeight(ImageHandle image) const;
    int ImageFrameCount(ImageHandle image) const;
    ImageHandle LoadImageStrip(const std::string& path, int frames, int flags);
    SurfaceHandle CreateSurface(int w, int h);
    SurfaceHandle SurfaceFromPixels(const DecodedPixels& pixels);
    int SurfaceWidth(SurfaceHandle surface) const;
    int SurfaceHeight(SurfaceHandle surface) const;
    ImageHandle ImageFromSurface(int frames, int flags, SurfaceHandle surface);
    void WriteSurfacePixels(SurfaceHandle surface, const std::uint32_t* argb, std::size_t argbCount,
                            int x, int y, int w, int h, int offset, int pitch);
    void ReleaseImage(ImageHandle image);
    void ReleaseSurface(SurfaceHandle surface);
    DecodedPixels DecodeImageFile(const std::string& path);

    // ---- shared: input ----
    bool KeyHeld(int code) const { return input_.Held(code); }
    int KeyPresses(int code) const { return input_.Presses(code); }
    bool PadButtonHeld(int button, int port) const;
    int PadButtonPresses(int button, int port) const;
    float PadAxisX(int port) const { return input_.PadX(port); }
    float PadAxisY(int port) const { return input_.PadY(port); }

    // ---- shared: data folder ----
    std::optional<std::string> ResolveDataPath(const std::string& path) const;
    std::optional<std::vector<std::uint8_t>> OpenDataFileBytes(const std::string& path) const;
    std::string ReadDataTextFile(const std::string& path) const;
    // The folder data paths resolve into.
    void SetDataFolder(const std::string& folder) { dataFolder_ = folder; }
    const std::string& DataFolder() const { return dataFolder_; }

  protected:
    // Storage of a surface's premultiplied RGBA pixels (w * h * 4 bytes).
    virtual bool StoreSurface(int id, int w, int h, const std::uint8_t* rgba) = 0;
    virtual void WriteSurface(int id, int x, int y, int w, int h, const std::uint8_t* rgba) = 0;
    virtual void DropSurface(int id) = 0;
    // Optional: called after SetClipRect changed draw_.Clip().
    virtual void ClipChanged() {}
    // Drops every surface still held; a derived destructor calls it.
    void DropAllSurfaces();

    DrawState draw_;
    InputTables input_;
    ImageTable images_;

  private:
    std::string dataFolder_;
    int updateFrequency_ = 60;
    std::vector<std::uint8_t> scratch_;
};

// Makes `backend` (not owned) the one the free functions use; null uninstalls.
void InstallBackend(Backend* backend);
// The installed backend, or a silent stand-in that draws nothing.
Backend& CurrentBackend();

// stdout, flushed: the common DebugLog.
void WriteDebugLine(const std::string& text);
// stderr, flushed: the common ProblemLog.
void WriteProblemLine(const std::string& text);
// Decoding with a forced channel count (0 keeps the file's own).
DecodedPixels DecodeImageAs(const std::uint8_t* data, std::size_t size, int forceChannels);
// The largest single allocation the last PNG decode on this thread was granted
// (for tests and diagnostics).
std::size_t LargestPngAllocation();
