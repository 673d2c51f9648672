#include "framework/display/circle.h"

#include <cmath>

#include "framework/app/screen.h"
#include "platform/platform.h"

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
    return Intersects(cx, cy, std::sqrt(hw * hw + hh * hh));
}
