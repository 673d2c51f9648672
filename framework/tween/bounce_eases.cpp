#include "framework/tween/bounce_eases.h"

float BounceEaseOut::Ease(float t, float b, float c, float d) {
    if (d <= 0.0f) return b + c;
    // The breakpoints and centres are these seven-digit decimals, not exact
    // fractions of 2.75: the end value is reached only to within a hair.
    constexpr float k = 7.5625f;
    float u = t / d;
    if (u < 0.3636363f) return c * k * u * u + b;
    if (u < 0.7272727f) {
        u -= 0.5454545f;
        return c * (k * u * u + 0.75f) + b;
    }
    if (u < 0.9090909f) {
        u -= 0.8181818f;
        return c * (k * u * u + 0.9375f) + b;
    }
    u -= 0.9545454f;
    return c * (k * u * u + 0.984375f) + b;
}

float BounceEaseIn::Ease(float t, float b, float c, float d) {
    if (d <= 0.0f) return b + c;
    return c - out.Ease(d - t, 0.0f, c, d) + b;
}

float BounceEaseInOut::Ease(float t, float b, float c, float d) {
    if (d <= 0.0f) return b + c;
    if (t < d * 0.5f) return in.Ease(t * 2.0f, 0.0f, c, d) * 0.5f + b;
    return out.Ease(t * 2.0f - d, 0.0f, c, d) * 0.5f + c * 0.5f + b;
}
