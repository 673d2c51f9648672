// Axis-aligned boxes with an overlap test that also says how far, and which
// way, the tested box must move to leave the other.
#pragma once

#include "framework/app/object.h"
#include "framework/display/vector.h"

class Rectangle : public Object {
  public:
    float halfWidth = 0;
    float halfHeight = 0;
    Vector centre;

    Rectangle() = default;
    Rectangle(float x, float y, float w, float h) { New(x, y, w, h); }

    // Centre (0, 0), no size.
    Rectangle* New();
    // Centre (x, y), size w x h.
    Rectangle* New(float x, float y, float w, float h);

    // True when the boxes overlap (touching is not overlapping). push (when
    // given) receives the displacement that separates this box from other,
    // along the axis of the smaller overlap (y on a tie); depth (when given)
    // receives the overlap on both axes.
    virtual bool Overlaps(const Rectangle& other, Vector* push, Vector* depth);
};
