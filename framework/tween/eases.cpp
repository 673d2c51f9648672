/*
 * Each ease turns the time into a fraction or an angle, shapes it with a power or a cosine, then
 * scales by c and shifts by b; no state is kept between calls.
 */
#include "framework/tween/eases.h"

#include <cmath>

float LinearEase::Ease(float t, float b, float c, float d) {
    if (d <= 0.0f) return b + c;
    return c * t / d + b;
}

float CubicEaseIn::Ease(float t, float b, float c, float d) {
    if (d <= 0.0f) return b + c;
    float u = t / d;
    return c * u * u * u + b;
}

float CubicEaseOut::Ease(float t, float b, float c, float d) {
    if (d <= 0.0f) return b + c;
    // u runs from -1 to 0, so its cube plus 1 climbs from 0 to 1, fastest at first.
    float u = t / d - 1.0f;
    return c * (u * u * u + 1.0f) + b;
}

float CubicEaseInOut::Ease(float t, float b, float c, float d) {
    if (d <= 0.0f) return b + c;
    float u = t / (d * 0.5f);
    if (u < 1.0f) return c * 0.5f * u * u * u + b;
    // Moves 1..2 to -1..0; at the joint the bracket is 1, so both halves meet at b + c / 2.
    u -= 2.0f;
    return c * 0.5f * (u * u * u + 2.0f) + b;
}

float QuadraticEaseInOut::Ease(float t, float b, float c, float d) {
    if (d <= 0.0f) return b + c;
    float u = t / (d * 0.5f);
    if (u < 1.0f) return c * 0.5f * u * u + b;
    float v = u - 1.0f;
    // The bracket goes from -1 at the middle to -2 at the end, giving b + c / 2 and then b + c.
    return b - c * 0.5f * (v * (v - 2.0f) - 1.0f);
}

float SineEaseInOut::Ease(float t, float b, float c, float d) {
    if (d <= 0.0f) return b + c;
    float angle = t * 180.0f / d;
    return b - c * 0.5f * (std::cos(angle * kDegreesToRadians) - 1.0f);
}
