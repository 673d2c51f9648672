// The batched OpenGL 3.3 renderer: textured and solid triangles go into one
// vertex buffer filled on the CPU; a draw call is issued only when the texture
// or scissor changes, the buffer is full, or the frame is shown. Every frame is
// drawn straight into the window's back buffer: nothing is copied per frame,
// and nothing of the last frame is kept (after a swap the back buffer holds
// nothing defined). A frame the game does not clear itself starts black.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

// Texture coordinates of solid shapes: clamped to the white column that every
// texture carries beyond its image (see MakeTexture).
constexpr float kSolidU = 2.0f;
constexpr float kSolidV = 0.5f;

struct GlVertex {
    float x, y, u, v;
    std::uint32_t rgba;  // premultiplied, bytes r g b a in memory order
};

class GlRenderer {
  public:
    // False (with a line on stderr) when the GL objects cannot be made.
    bool Init(int width, int height);
    void Shutdown();

    // Room for `count` vertices using `texture` (0 for solid ones); the
    // returned pointer stays valid until the next call.
    GlVertex* Reserve(int count, GLuint texture);
    void Flush();

    // Window pixels, top-left origin.
    void SetScissor(int x, int y, int w, int h);
    void Clear(float r, float g, float b);
    // A new frame: black unless it is cleared before anything is drawn.
    void BeginFrame();
    // Everything drawn and the frame whole, ready for the caller's swap.
    void EndFrame();
    // RGBA rows, top to bottom, of the frame being drawn (before its swap).
    void ReadCanvas(std::vector<std::uint8_t>& out);

    // A texture of the image plus one white column at x = w: it is w + 1 wide.
    GLuint MakeTexture(int w, int h, const std::uint8_t* rgba);
    void UpdateTexture(GLuint texture, int x, int y, int w, int h, const std::uint8_t* rgba);
    void DeleteTexture(GLuint texture);
    int MaxTextureSize() const { return maxTexture_; }

    int DrawCalls() const { return drawCalls_; }
    void ResetDrawCalls() { drawCalls_ = 0; }

  private:
    static constexpr int kCapacity = 6 * 8192;
    int width_ = 0, height_ = 0;
    GLuint program_ = 0, vao_ = 0, vbo_ = 0;
    GLuint whiteTex_ = 0;
    bool blackPending_ = false;  // the frame starts with a clear to black
    GLint screenLoc_ = -1;
    GLuint batchTexture_ = 0;  // 0: no textured vertex in the batch yet
    GLuint boundTexture_ = 0;
    void ClearBlackIfPending() {
        if (blackPending_) Clear(0, 0, 0);
    }
    std::vector<GlVertex> vertices_;
    int used_ = 0;
    int drawCalls_ = 0;
    int maxTexture_ = 0;
    int scissor_[4] = {-1, -1, -1, -1};
};
