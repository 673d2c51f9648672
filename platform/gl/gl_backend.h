// The windowed backend: GLFW window, OpenGL 3.3 core drawing, the fixed-step
// main loop, keyboard, mouse and gamepads, and the state file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"

struct WindowOptions {
    int width = 1280;
    int height = 720;
    std::string title = "QUARN";
    bool allowVerticalSync = true;  // off for measuring
    bool visible = true;
    // The close button ends the process at once (status 0); tests turn this
    // off to have Run return 0 instead.
    bool exitOnClose = true;
};

class GlBackend : public Backend {
  public:
    // Opens the window and installs itself; a fatal error when it cannot.
    explicit GlBackend(const WindowOptions& options = {});
    ~GlBackend() override;

    // OnCreate, then the main loop until the window closes, QuitProgram,
    // RequestStop or a stop signal (stop_signals.h), then OnExit. Returns the
    // exit status. A lost connection to the display stores through OnExit and
    // ends the program at once (x11_window_watch.h).
    int Run(Application& app);
    // Ends Run after the current loop pass.
    void RequestStop();

    // Pieces of the loop, for tests and measurements.
    // A new frame: draw state reset; black unless the game clears it first.
    // Frames are drawn straight into the back buffer, and nothing of the last
    // one is kept: every frame draws its whole picture.
    void BeginFrame();
    void Present();  // the frame finished, buffers swapped
    void PollEvents();
    void Flush();
    // The frame being drawn as RGBA rows, top to bottom; read it before
    // Present (after the swap the back buffer holds nothing defined).
    std::vector<std::uint8_t> ReadCanvas();
    int DrawCallCount() const;
    void ResetDrawCallCount();
    // Uses this file instead of the per-user one.
    void SetStatePath(const std::string& path);

    // ---- Backend operations ----
    int ElapsedMilliseconds() override;
    void EnableVerticalSync() override;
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

    struct Impl;

  protected:
    bool StoreSurface(int id, int w, int h, const std::uint8_t* rgba) override;
    void WriteSurface(int id, int x, int y, int w, int h, const std::uint8_t* rgba) override;
    void DropSurface(int id) override;
    void ClipChanged() override;

  private:
    void DrawQuad(const ImageQuad& q, const Mat2D& m);
    void PollPads();
    std::unique_ptr<Impl> impl_;
};

// Builds the window around the registered application and runs it.
int RunWithWindow(Application& app);
