// A colour of three ints with the named float properties "r", "g" and "b".
// Components are stored as given (not clamped); drawing clamps them.
#pragma once

#include <string>

#include "framework/app/interfaces.h"

class RGB : public Object, public ObjectWithFloatProperties {
  public:
    int r = 0;
    int g = 0;
    int b = 0;

    constexpr RGB() = default;
    constexpr RGB(int ar, int ag, int ab) : r(ar), g(ag), b(ab) {}
    RGB(const RGB&) = default;
    RGB& operator=(const RGB&) = default;

    RGB* New(int ar, int ag, int ab);
    void Set(int ar, int ag, int ab) {
        r = ar;
        g = ag;
        b = ab;
    }

    // The value is truncated toward zero.
    bool SetFloatProperty(const std::string& name, float value) override;
};
