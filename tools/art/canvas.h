// A small straight-alpha RGBA pixel layer for the art tool: plotting with
// "over" blending, a few filled shapes, blits, mirroring and an outline pass.
#pragma once

#include <cstdint>
#include <vector>

namespace art {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

constexpr Rgba Rgb(int r, int g, int b, int a = 255) {
    return Rgba{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(a)};
}

// Linear mix of two colours, t in 0..1.
Rgba Mix(Rgba a, Rgba b, float t);
Rgba WithAlpha(Rgba c, int a);

struct Pt {
    float x, y;
};

class Canvas {
  public:
    Canvas() = default;
    Canvas(int w, int h);

    int Width() const { return w_; }
    int Height() const { return h_; }
    const std::vector<Rgba>& Pixels() const { return px_; }

    // Transparent outside the canvas.
    Rgba At(int x, int y) const;
    // Replaces the pixel (no blending); ignored outside.
    void Put(int x, int y, Rgba c);
    // Draws c over the pixel.
    void Plot(int x, int y, Rgba c);

    void FillRect(int x, int y, int w, int h, Rgba c);
    void StrokeRect(int x, int y, int w, int h, Rgba c);
    void Line(int x0, int y0, int x1, int y1, Rgba c);
    // Pixel-centre test, so small ellipses stay symmetric.
    void FillEllipse(float cx, float cy, float rx, float ry, Rgba c);
    void StrokeEllipse(float cx, float cy, float rx, float ry, Rgba c);
    // Even-odd scanline fill.
    void FillPolygon(const std::vector<Pt>& pts, Rgba c);
    // Vertical blend from top to bottom, ordered-dithered between bands.
    void VGradient(int x, int y, int w, int h, Rgba top, Rgba bottom, int bands = 8);
    // Draws src (or its mirror image) over this canvas with its top-left at (dx, dy).
    void Blit(const Canvas& src, int dx, int dy, bool mirror = false);
    void BlitRegion(const Canvas& src, int sx, int sy, int w, int h, int dx, int dy,
                    bool mirror = false);
    // Adds a one-pixel outline (4-neighbourhood) around opaque pixels.
    void Outline(Rgba c);
    // Recolours every opaque pixel with c, keeping its alpha.
    void Colourise(Rgba c);
    // Darkens (f < 1) or brightens every pixel's colour.
    void Shade(float f);
    void Desaturate(float amount);

    Canvas Mirrored() const;
    Canvas Scaled(int k) const;

  private:
    int w_ = 0, h_ = 0;
    std::vector<Rgba> px_;
};

}  // namespace art
