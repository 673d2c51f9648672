/*
 * Gives a 2D point its length, float properties set by name, and a matrix transform that changes
 * it in place.
 */
#include "framework/display/vector.h"

#include <cmath>

Vector* Vector::New(float ax, float ay) {
    Set(ax, ay);
    return this;
}

Vector* Vector::New() {
    return New(0, 0);
}

float Vector::Length() const {
    return std::sqrt(x * x + y * y);
}

void Vector::Transform(const Mat2D& m) {
    // Both results are worked out before either is stored, because the second still needs the old
    // x.
    const float nx = m.ix * x + m.jx * y + m.tx;
    const float ny = m.iy * x + m.jy * y + m.ty;
    x = nx;
    y = ny;
}

bool Vector::SetFloatProperty(const std::string& name, float value) {
    if (name == "x") {
        x = value;
        return true;
    }
    if (name == "y") {
        y = value;
        return true;
    }
    return false;
}
