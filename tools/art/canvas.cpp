/*
 * Keeps an image as one row-major array, with pixel (x, y) at y * w_ + x and y growing downwards.
 * Shapes, gradients and blits all end in Plot, which clips and blends, so they may run past the
 * edges freely. Put bypasses blending and stores the value as it is. The whole-image passes work
 * on the array directly, and Mirrored and Scaled build new canvases instead of changing this one.
 */
#include "tools/art/canvas.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {
// Clamping happens before the narrowing cast, so 300 becomes 255 instead of wrapping to 44.
std::uint8_t Clamp8(float v) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}
// 4 x 4 ordered-dither thresholds (0..15).
constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
}  // namespace

// Channels promote to int, so falling values work: 200 to 100 at t = 0.25 gives 175. Alpha is
// mixed as well.
Rgba Mix(Rgba a, Rgba b, float t) {
    return Rgba{Clamp8(a.r + (b.r - a.r) * t), Clamp8(a.g + (b.g - a.g) * t),
                Clamp8(a.b + (b.b - a.b) * t), Clamp8(a.a + (b.a - a.a) * t)};
}

Rgba WithAlpha(Rgba c, int a) {
    c.a = static_cast<std::uint8_t>(std::clamp(a, 0, 255));
    return c;
}

// The width is widened before multiplying to avoid int overflow. New pixels start as transparent
// black.
Canvas::Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<std::size_t>(w) * h) {}

Rgba Canvas::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return {};
    return px_[static_cast<std::size_t>(y) * w_ + x];
}

// Storing a transparent colour here erases the pixel, which Plot cannot do.
void Canvas::Put(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    px_[static_cast<std::size_t>(y) * w_ + x] = c;
}

void Canvas::Plot(int x, int y, Rgba c) {
    // Dropping zero-alpha sources also guarantees that oa below is above zero when it divides.
    if (x < 0 || y < 0 || x >= w_ || y >= h_ || c.a == 0) return;
    Rgba& d = px_[static_cast<std::size_t>(y) * w_ + x];
    if (c.a == 255 || d.a == 0) {
        d = c;
        return;
    }
    float sa = c.a / 255.0f, da = d.a / 255.0f;
    // Colours are not premultiplied, so the weighted sum is divided by the combined alpha. Alpha
    // 128 over alpha 128 gives about 0.752, stored as 192.
    float oa = sa + da * (1 - sa);
    auto ch = [&](std::uint8_t s, std::uint8_t t) {
        return Clamp8((s * sa + t * da * (1 - sa)) / oa);
    };
    d = Rgba{ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), Clamp8(oa * 255)};
}

void Canvas::FillRect(int x, int y, int w, int h, Rgba c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) Plot(i, j, c);
}

void Canvas::StrokeRect(int x, int y, int w, int h, Rgba c) {
    if (w <= 0 || h <= 0) return;
    FillRect(x, y, w, 1, c);
    FillRect(x, y + h - 1, w, 1, c);
    // The sides skip the corner rows, so a translucent colour is not blended twice there.
    FillRect(x, y + 1, 1, h - 2, c);
    FillRect(x + w - 1, y + 1, 1, h - 2, c);
}

// Bresenham's algorithm with both ends included; dy is kept negative so one error term serves both
// axes. (0,0) to (3,1) plots (0,0), (1,0), (2,1), (3,1).
void Canvas::Line(int x0, int y0, int x1, int y1, Rgba c) {
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        Plot(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        int e2 = 2 * err;
        if (e2 >= dy) err += dy, x0 += sx;
        if (e2 <= dx) err += dx, y0 += sy;
    }
}

void Canvas::FillEllipse(float cx, float cy, float rx, float ry, Rgba c) {
    if (rx <= 0 || ry <= 0) return;
    for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(cy + ry); ++y)
        for (int x = static_cast<int>(std::floor(cx - rx)); x <= static_cast<int>(cx + rx); ++x) {
            // Radius 1 centred on (5, 5) fills a 2 x 2 block; centred on (5.5, 5.5) it fills a
            // five-pixel plus.
            float u = (x + 0.5f - cx) / rx, v = (y + 0.5f - cy) / ry;
            if (u * u + v * v <= 1.0f) Plot(x, y, c);
        }
}

void Canvas::StrokeEllipse(float cx, float cy, float rx, float ry, Rgba c) {
    for (int y = static_cast<int>(std::floor(cy - ry - 1)); y <= static_cast<int>(cy + ry + 1); ++y)
        for (int x = static_cast<int>(std::floor(cx - rx - 1)); x <= static_cast<int>(cx + rx + 1);
             ++x) {
            float u = (x + 0.5f - cx) / rx, v = (y + 0.5f - cy) / ry;
            float u2 = (x + 0.5f - cx) / (rx - 1), v2 = (y + 0.5f - cy) / (ry - 1);
            // A ring pixel lies inside the outer ellipse but outside one with radii a pixel
            // smaller. At radius 1 or less there is no inner ellipse, so the shape is filled.
            if (u * u + v * v <= 1.0f && (rx <= 1 || ry <= 1 || u2 * u2 + v2 * v2 > 1.0f))
                Plot(x, y, c);
        }
}

void Canvas::FillPolygon(const std::vector<Pt>& pts, Rgba c) {
    if (pts.size() < 3) return;
    float minY = pts[0].y, maxY = pts[0].y;
    for (const Pt& p : pts) minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    std::vector<float> xs;
    for (int y = static_cast<int>(std::floor(minY)); y <= static_cast<int>(std::ceil(maxY)); ++y) {
        float sy = y + 0.5f;
        xs.clear();
        for (std::size_t i = 0; i < pts.size(); ++i) {
            Pt a = pts[i], b = pts[(i + 1) % pts.size()];
            // Each edge includes its upper end and excludes its lower one, so a vertex on the
            // sample line keeps the crossings paired. Horizontal edges never match, which keeps
            // the division below from hitting zero.
            if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy))
                xs.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
        }
        std::sort(xs.begin(), xs.end());
        // Sorted crossings pair up as spans with an exclusive right end: 2.4 and 6.6 fill pixels 2
        // to 6, so shapes sharing an edge don't overlap.
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
            for (int x = static_cast<int>(std::lround(xs[i])); x < std::lround(xs[i + 1]); ++x)
                Plot(x, y, c);
    }
}

void Canvas::VGradient(int x, int y, int w, int h, Rgba top, Rgba bottom, int bands) {
    if (h <= 0) return;
    for (int j = 0; j < h; ++j) {
        float t = h > 1 ? static_cast<float>(j) / (h - 1) : 0.0f;
        float pos = t * bands;
        int band = std::min(static_cast<int>(pos), bands);
        float frac = pos - band;
        for (int i = 0; i < w; ++i) {
            // At pos = 2.3, frac * 16 is 4.8, so the five thresholds 0 to 4 pass and 5 of 16
            // pixels take band 3. Canvas coordinates index the pattern, so adjoining gradients
            // line up. bands must be at least 1.
            int b = band + (frac * 16 > kBayer[(y + j) & 3][(x + i) & 3] ? 1 : 0);
            Plot(x + i, y + j, Mix(top, bottom, std::min(1.0f, static_cast<float>(b) / bands)));
        }
    }
}

void Canvas::Blit(const Canvas& src, int dx, int dy, bool mirror) {
    BlitRegion(src, 0, 0, src.w_, src.h_, dx, dy, mirror);
}

// Mirroring flips within the region: with w = 4, column 0 reads source column 3. Reads outside src
// are transparent and draw nothing.
void Canvas::BlitRegion(const Canvas& src, int sx, int sy, int w, int h, int dx, int dy,
                        bool mirror) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            Plot(dx + i, dy + j, src.At(mirror ? sx + w - 1 - i : sx + i, sy + j));
}

void Canvas::Outline(Rgba c) {
    // Neighbours are read from the untouched px_ while results go to a copy; otherwise new outline
    // pixels would spread the outline further.
    std::vector<Rgba> out = px_;
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            if (At(x, y).a != 0) continue;
            if (At(x - 1, y).a > 127 || At(x + 1, y).a > 127 || At(x, y - 1).a > 127 ||
                At(x, y + 1).a > 127)
                out[static_cast<std::size_t>(y) * w_ + x] = c;
        }
    px_ = std::move(out);
}

void Canvas::Colourise(Rgba c) {
    for (Rgba& p : px_)
        if (p.a) p = WithAlpha(c, p.a);
}

// Brightening saturates per channel: 200 at f = 1.5 stops at 255.
void Canvas::Shade(float f) {
    for (Rgba& p : px_) p = Rgba{Clamp8(p.r * f), Clamp8(p.g * f), Clamp8(p.b * f), p.a};
}

void Canvas::Desaturate(float amount) {
    for (Rgba& p : px_) {
        // The weights sum to 1, so greys keep their level; (200, 100, 0) becomes 119.
        float l = 0.3f * p.r + 0.59f * p.g + 0.11f * p.b;
        Rgba grey{Clamp8(l), Clamp8(l), Clamp8(l), p.a};
        p = Mix(p, grey, amount);
        p.a = grey.a;
    }
}

Canvas Canvas::Mirrored() const {
    Canvas m(w_, h_);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) m.Put(w_ - 1 - x, y, At(x, y));
    return m;
}

// Integer division repeats each source pixel as a k x k block, keeping hard edges.
Canvas Canvas::Scaled(int k) const {
    Canvas m(w_ * k, h_ * k);
    for (int y = 0; y < m.h_; ++y)
        for (int x = 0; x < m.w_; ++x) m.Put(x, y, At(x / k, y / k));
    return m;
}

}  // namespace art
