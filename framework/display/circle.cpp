#include "framework/display/circle.h"

#include <cmath>

#include "framework/app/screen.h"
#include "platform/platform.h"

namespace {
// The radius of the circle around the view. The view changes rarely (once per
// window drawn), so the root is kept for the last half sizes asked.
float ViewRadius(float hw, float hh) {
    static float lastHw = 0, lastHh = 0, lastRadius = 0;
    if (hw != lastHw || hh != lastHh) {
        lastHw = hw;
        lastHh = hh;
        lastRadius = std::sqrt(hw * hw + hh * hh);
    }
    return lastRadius;
}
}  // namespace

Circle* Circle::New(float x, float y, float r) {
    centre.Set(x, y);
    radius = r;
    return this;
}

bool Circle::Intersects(float x, float y, float r) const {
    const float dx = centre.x - x;
    const float dy = centre.y - y;
    const float reach = radius + r;
    return dx * dx + dy * dy < reach * reach;
}

bool Circle::IsOnScreen() const {
    float x = 0, y = 0, w = 0, h = 0;
    if (clippingOn) {
        x = screenRect.x;
        y = screenRect.y;
        w = screenRect.width;
        h = screenRect.height;
    } else {
        w = static_cast<float>(ScreenWidth());
        h = static_cast<float>(ScreenHeight());
    }
    const float hw = w / 2;
    const float hh = h / 2;
    const float cx = x + hw;
    const float cy = y + hh;
    // Wholly beside the view on one axis (touching counts as inside).
    if (cx - hw > centre.x + radius || centre.x - radius > cx + hw) return false;
    if (cy - hh > centre.y + radius || centre.y - radius > cy + hh) return false;
    // Near a corner: the circle must also reach the circle around the view.
    return Intersects(cx, cy, ViewRadius(hw, hh));
}
