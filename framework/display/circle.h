// A bounding circle of a display object, in window pixels.
#pragma once

#include "framework/display/vector.h"

class Circle {
  public:
    Vector centre;
    float radius = 0;

    Circle* New(float x, float y, float r);
    // True when the two circles overlap (touching does not count).
    bool Intersects(float x, float y, float r) const;
    // The culling test against the current view (the screen rectangle while
    // clipping is on, else the whole window).
    bool IsOnScreen() const;
};
