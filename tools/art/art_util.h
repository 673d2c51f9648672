// Small drawing helpers shared by the image families.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

#include "tools/art/canvas.h"

namespace art {

inline constexpr float kPi = std::numbers::pi_v<float>;

// Nearest whole pixel.
inline int Round(float v) {
    return static_cast<int>(std::lround(v));
}

// Deterministic scatter (no global random state).
std::uint32_t Scatter(std::uint32_t x);
// Multiplies every pixel's alpha by f (0..1).
void FadeAlpha(Canvas& c, float f);
// A four-pointed sparkle of radius r centred at (cx, cy).
void Sparkle(Canvas& c, int cx, int cy, int r, Rgba core, Rgba ray);
// A soft round glow: alpha falls off from the centre.
void Glow(Canvas& c, float cx, float cy, float r, Rgba colour, int peakAlpha);
// A rounded, outlined panel.
void Panel(Canvas& c, int x, int y, int w, int h, Rgba fill, Rgba rim, Rgba outline);

}  // namespace art
