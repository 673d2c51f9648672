// The closed-form eases: t elapsed time, b start value, c change, d duration.
// Every constant is single precision, and so is the arithmetic.
//
// A duration of 0 or less would divide by zero; every ease then gives the end
// value b + c, as if the whole time had passed.
#pragma once

#include <numbers>

#include "framework/app/interfaces.h"

// A straight line from b to b + c.
class LinearEase : public EaseFunction {
  public:
    float Ease(float t, float b, float c, float d) override;
};

class CubicEaseIn : public EaseFunction {
  public:
    float Ease(float t, float b, float c, float d) override;
};

class CubicEaseOut : public EaseFunction {
  public:
    float Ease(float t, float b, float c, float d) override;
};

class CubicEaseInOut : public EaseFunction {
  public:
    float Ease(float t, float b, float c, float d) override;
};

class QuadraticEaseInOut : public EaseFunction {
  public:
    float Ease(float t, float b, float c, float d) override;
};

class SineEaseInOut : public EaseFunction {
  public:
    float Ease(float t, float b, float c, float d) override;
};

// Degrees to radians, the factor the curves use.
inline constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;
