/*
 * Measures the overlap of two boxes on each axis and pushes along the shallower one.
 */
#include "framework/collision/rectangle.h"

#include <cmath>

namespace {
float Sign(float v) {
    return static_cast<float>((v > 0) - (v < 0));
}
}  // namespace

Rectangle* Rectangle::New() {
    centre.Set(0, 0);
    halfWidth = 0;
    halfHeight = 0;
    return this;
}

Rectangle* Rectangle::New(float x, float y, float w, float h) {
    centre.Set(x, y);
    halfWidth = w * 0.5f;
    halfHeight = h * 0.5f;
    return this;
}

bool Rectangle::Overlaps(const Rectangle& other, Vector* push, Vector* depth) {
    // Cleared before the early returns, because the box engine adds push to its probe even after a
    // miss; depth keeps its old value then.
    if (push) push->Set(0, 0);
    float ox = (halfWidth + other.halfWidth) - std::fabs(centre.x - other.centre.x);
    if (!(ox > 0)) return false;
    float oy = (halfHeight + other.halfHeight) - std::fabs(centre.y - other.centre.y);
    if (!(oy > 0)) return false;
    if (depth) depth->Set(ox, oy);
    if (push) {
        // With overlaps 3 and 10 and this box to the left, push is (-3, 0).
        if (ox < oy)
            push->x = Sign(centre.x - other.centre.x) * ox;
        else
            push->y = Sign(centre.y - other.centre.y) * oy;
    }
    return true;
}
