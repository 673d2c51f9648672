/*
 * Pixel helpers that change a Canvas in place, plus an integer hash; the shapes are layered, with
 * later fills drawn over earlier ones.
 */
#include "tools/art/art_util.h"

#include <algorithm>
#include <cmath>

namespace art {

// Each step can be undone, so different inputs give different results; 0 stays 0.
std::uint32_t Scatter(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

void FadeAlpha(Canvas& c, float f) {
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) {
            Rgba p = c.At(x, y);
            p.a = static_cast<std::uint8_t>(std::clamp(std::lround(p.a * f), 0L, 255L));
            c.Put(x, y, p);
        }
}

void Sparkle(Canvas& c, int cx, int cy, int r, Rgba core, Rgba ray) {
    for (int i = -r; i <= r; ++i) {
        // The middle of each ray is three pixels thick: with r = 9, for i from -2 to 2.
        int w = std::abs(i) < r / 3 ? 1 : 0;
        c.FillRect(cx + i, cy - w, 1, 1 + 2 * w, ray);
        c.FillRect(cx - w, cy + i, 1 + 2 * w, 1, ray);
    }
    c.FillRect(cx - 1, cy - 1, 3, 3, core);
}

void Glow(Canvas& c, float cx, float cy, float r, Rgba colour, int peakAlpha) {
    for (int y = static_cast<int>(cy - r); y <= static_cast<int>(cy + r); ++y)
        for (int x = static_cast<int>(cx - r); x <= static_cast<int>(cx + r); ++x) {
            // Measured from the pixel's centre as a share of r; halfway out, a peak of 200 falls
            // to 50.
            float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / r;
            if (d < 1)
                c.Plot(x, y, WithAlpha(colour, static_cast<int>(peakAlpha * (1 - d) * (1 - d))));
        }
}

void Panel(Canvas& c, int x, int y, int w, int h, Rgba fill, Rgba rim, Rgba outline) {
    // The three outline fills leave three pixels bare at each corner, which rounds it.
    c.FillRect(x + 2, y, w - 4, h, outline);
    c.FillRect(x, y + 2, w, h - 4, outline);
    c.FillRect(x + 1, y + 1, w - 2, h - 2, outline);
    c.FillRect(x + 2, y + 1, w - 4, h - 2, rim);
    c.FillRect(x + 1, y + 2, w - 2, h - 4, rim);
    c.FillRect(x + 3, y + 3, w - 6, h - 6, fill);
}

}  // namespace art
