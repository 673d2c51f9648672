/*
 * Maintains the matrix that takes local coordinates to the screen, along with the packed colour
 * and the clip rectangle. Translate, Scale and Rotate multiply on the right, so each works in the
 * axes left by the calls before it. Push and Pop save and restore the matrix alone, not colour,
 * alpha or clip.
 */
#include "platform/common/draw_state.h"

#include <algorithm>
#include <cmath>
#include <numbers>

Mat2D MultiplyMatrices(const Mat2D& a, const Mat2D& b) {
    Mat2D m;
    m.ix = a.ix * b.ix + a.jx * b.iy;
    m.iy = a.iy * b.ix + a.jy * b.iy;
    m.jx = a.ix * b.jx + a.jx * b.jy;
    m.jy = a.iy * b.jx + a.jy * b.jy;
    m.tx = a.ix * b.tx + a.jx * b.ty + a.tx;
    m.ty = a.iy * b.tx + a.jy * b.ty + a.ty;
    return m;
}

DrawState::DrawState() {
    stack_.reserve(64);
}

void DrawState::ResetForFrame() {
    matrix_ = Mat2D{};
    stack_.clear();
}

void DrawState::Push() {
    stack_.push_back(matrix_);
}

void DrawState::Pop() {
    if (stack_.empty()) return;
    matrix_ = stack_.back();
    stack_.pop_back();
}

// The shift runs through the current axes: after Scale(2, 2) from the identity, Translate(5, 0)
// adds 10 to tx.
void DrawState::Translate(float x, float y) {
    matrix_.tx += matrix_.ix * x + matrix_.jx * y;
    matrix_.ty += matrix_.iy * x + matrix_.jy * y;
}

void DrawState::Scale(float sx, float sy) {
    matrix_.ix *= sx;
    matrix_.iy *= sx;
    matrix_.jx *= sy;
    matrix_.jy *= sy;
}

void DrawState::Rotate(float degrees) {
    // Positive degrees turn +x toward +y.
    const double rad = static_cast<double>(degrees) * std::numbers::pi / 180.0;
    const float c = static_cast<float>(std::cos(rad));
    const float s = static_cast<float>(std::sin(rad));
    // The copy is needed because ix and iy are overwritten before jx and jy are computed from
    // them. From the identity, 90 degrees gives ix 0, iy 1, jx -1, jy 0.
    const Mat2D m = matrix_;
    matrix_.ix = c * m.ix + s * m.jx;
    matrix_.iy = c * m.iy + s * m.jy;
    matrix_.jx = -s * m.ix + c * m.jx;
    matrix_.jy = -s * m.iy + c * m.jy;
}

void DrawState::SetColour(int r, int g, int b) {
    r_ = std::clamp(r, 0, 255);
    g_ = std::clamp(g, 0, 255);
    b_ = std::clamp(b, 0, 255);
    Repack();
}

void DrawState::SetAlpha(float a) {
    // NaN falls to 0 so it can never reach the vertex colours.
    alpha_ = (a >= 0.0f) ? std::min(a, 1.0f) : 0.0f;
    Repack();
}

void DrawState::Repack() {
    const auto c = [this](int v) {
        return static_cast<std::uint32_t>(std::lround(static_cast<float>(v) * alpha_));
    };
    // At alpha 0.5, 127.5 rounds to 128, so white packs to 0x80808080.
    const auto a = static_cast<std::uint32_t>(std::lround(255.0f * alpha_));
    premultiplied_ = c(r_) | (c(g_) << 8) | (c(b_) << 16) | (a << 24);
}

void DrawState::SetClip(int x, int y, int w, int h, int screenW, int screenH) {
    const long long x0 = std::clamp<long long>(x, 0, screenW);
    const long long y0 = std::clamp<long long>(y, 0, screenH);
    // Both edges are clamped, not the size: x -10 with w 50 leaves 0 to 40, a width of 40.
    // Widening first keeps x + w from overflowing.
    const long long x1 =
        std::clamp<long long>(static_cast<long long>(x) + std::max(w, 0), 0, screenW);
    const long long y1 =
        std::clamp<long long>(static_cast<long long>(y) + std::max(h, 0), 0, screenH);
    clip_ = {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(std::max(x1 - x0, 0LL)),
             static_cast<int>(std::max(y1 - y0, 0LL))};
}
