// The drawing state every backend shares: matrix stack, colour, alpha, clip.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/platform.h"

// M * (x, y) for the affine matrix.
inline void TransformPoint(const Mat2D& m, float x, float y, float& ox, float& oy) {
    ox = m.ix * x + m.jx * y + m.tx;
    oy = m.iy * x + m.jy * y + m.ty;
}

// a * b: b applies to local coordinates first.
Mat2D MultiplyMatrices(const Mat2D& a, const Mat2D& b);

class DrawState {
  public:
    DrawState();

    // Identity matrix and an empty stack; colour, alpha and clip stay.
    void ResetForFrame();

    void Push();
    void Pop();  // an empty stack is left alone
    void Translate(float x, float y);
    void Scale(float sx, float sy);
    void Rotate(float degrees);
    const Mat2D& Matrix() const { return matrix_; }

    void SetColour(int r, int g, int b);
    void SetAlpha(float a);
    int R() const { return r_; }
    int G() const { return g_; }
    int B() const { return b_; }
    float Alpha() const { return alpha_; }
    // Colour times alpha as bytes r, g, b, a in memory order (for vertices).
    std::uint32_t PremultipliedRGBA() const { return premultiplied_; }

    // Clamped to the screen; negative sizes become 0.
    void SetClip(int x, int y, int w, int h, int screenW, int screenH);
    const std::array<int, 4>& Clip() const { return clip_; }

  private:
    Mat2D matrix_;
    std::vector<Mat2D> stack_;
    int r_ = 255, g_ = 255, b_ = 255;
    float alpha_ = 1.0f;
    std::uint32_t premultiplied_ = 0xFFFFFFFFu;
    std::array<int, 4> clip_{};
    void Repack();
};
