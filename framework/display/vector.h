// A 2D point or offset with the named float properties "x" and "y".
#pragma once

#include <string>

#include "framework/app/interfaces.h"
#include "platform/platform.h"

class Vector : public Object, public ObjectWithFloatProperties {
  public:
    float x = 0;
    float y = 0;

    constexpr Vector() = default;
    constexpr Vector(float ax, float ay) : x(ax), y(ay) {}
    // Objects are handed around by reference; copying the value is explicit (Set).
    Vector(const Vector&) = default;
    Vector& operator=(const Vector&) = default;

    Vector* New(float ax, float ay);
    Vector* New();
    void Set(float ax, float ay) {
        x = ax;
        y = ay;
    }
    float Length() const;
    // (x, y) := (ix*x + jx*y + tx, iy*x + jy*y + ty).
    void Transform(const Mat2D& m);

    bool SetFloatProperty(const std::string& name, float value) override;
};
