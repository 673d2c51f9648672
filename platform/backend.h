// The one seam under platform.h: every platform operation is a virtual here, and
// the free functions forward to the installed backend. The drawing state, the
// input tables, the image bookkeeping and the data folder are kept here too, so
// both backends behave the same; a backend only draws, stores and counts time.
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

    // ---- clock and loop ----
    virtual int ElapsedMilliseconds() = 0;
    virtual void SetUpdateFrequency(int ticksPerSecond);
    virtual void EnableVerticalSync() {}
    // Must not return (exit or throw).
    virtual void QuitProgram() = 0;

    // ---- screen and drawing state ----
    virtual int ScreenWidth() = 0;
    virtual int ScreenHeight() = 0;
    virtual void ClearScreen(int r, int g, int b) = 0;
    virtual void SetClipRect(int x, int y, int w, int h);
    virtual void PushTransform() { draw_.Push(); }
    virtual void PopTransform() { draw_.Pop(); }
    virtual void TranslateTransform(float x, float y) { draw_.Translate(x, y); }
    virtual void ScaleTransform(float sx, float sy) { draw_.Scale(sx, sy); }
    virtual void RotateTransform(float degrees) { draw_.Rotate(degrees); }
    virtual Mat2D CurrentTransform() { return draw_.Matrix(); }
    virtual void SetDrawColour(int r, int g, int b) { draw_.SetColour(r, g, b); }
    virtual void SetDrawAlpha(float a) { draw_.SetAlpha(a); }
    virtual float CurrentDrawAlpha() { return draw_.Alpha(); }

    // ---- primitives ----
    virtual void FillRectangle(float x, float y, float w, float h) = 0;
    virtual void FillPolygon(const float* xy, int pointCount) = 0;
    virtual void DrawLineSegment(float x1, float y1, float x2, float y2) = 0;

    // ---- images ----
    virtual void DrawImageFrame(ImageHandle image, float x, float y, int frame) = 0;
    virtual void DrawImageRegion(ImageHandle image, float x, float y, int sx, int sy, int w,
                                 int h) = 0;
    virtual void DrawImageRegionTransformed(ImageHandle image, float x, float y, int sx, int sy,
                                            int w, int h, float rotationDeg, float scaleX,
                                            float scaleY) = 0;
    virtual void SetImageHandle(ImageHandle image, float hx, float hy);
    virtual int ImageFrameWidth(ImageHandle image);
    virtual int ImageFrameHeight(ImageHandle image);
    virtual int ImageFrameCount(ImageHandle image);
    virtual ImageHandle LoadImageStrip(const std::string& path, int frames, int flags);
    virtual SurfaceHandle CreateSurface(int w, int h);
    virtual SurfaceHandle SurfaceFromPixels(const DecodedPixels& pixels);
    virtual int SurfaceWidth(SurfaceHandle surface);
    virtual int SurfaceHeight(SurfaceHandle surface);
    virtual ImageHandle ImageFromSurface(int frames, int flags, SurfaceHandle surface);
    virtual void WriteSurfacePixels(SurfaceHandle surface, const std::uint32_t* argb,
                                    std::size_t argbCount, int x, int y, int w, int h, int offset,
                                    int pitch);
    virtual void ReleaseImage(ImageHandle image);
    virtual DecodedPixels DecodeImageFile(const std::string& path);

    // ---- input ----
    virtual bool KeyHeld(int code) { return input_.Held(code); }
    virtual int KeyPresses(int code) { return input_.Presses(code); }
    virtual bool PadButtonHeld(int button, int port);
    virtual int PadButtonPresses(int button, int port);
    virtual float PadAxisX(int port) { return input_.PadX(port); }
    virtual float PadAxisY(int port) { return input_.PadY(port); }

    // ---- data folder and state store ----
    virtual std::optional<std::string> ResolveDataPath(const std::string& path);
    virtual std::optional<std::vector<std::uint8_t>> OpenDataFileBytes(const std::string& path);
    virtual std::string ReadDataTextFile(const std::string& path);
    virtual std::string FetchStateText() = 0;
    virtual void StoreStateText(const std::string& text) = 0;
    virtual void KeepStateBackup(const std::string& text) {}

    // ---- console ----
    virtual void DebugLog(const std::string& text);

    // The folder data paths resolve into.
    void SetDataFolder(const std::string& folder) { dataFolder_ = folder; }
    const std::string& DataFolder() const { return dataFolder_; }
    int UpdateFrequency() const { return updateFrequency_; }

  protected:
    // Storage of a surface's premultiplied RGBA pixels (w * h * 4 bytes).
    virtual bool StoreSurface(int id, int w, int h, const std::uint8_t* rgba) = 0;
    virtual void WriteSurface(int id, int x, int y, int w, int h, const std::uint8_t* rgba) = 0;
    virtual void DropSurface(int id) = 0;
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
// Decoding with a forced channel count (0 keeps the file's own).
DecodedPixels DecodeImageAs(const std::uint8_t* data, std::size_t size, int forceChannels);
