/*
 * Both eases multiply a sine by a power of two, and answer the exact start and end before the
 * formula so that no remainder of the swing shows there.
 */
#include "framework/tween/elastic_eases.h"

#include <cmath>

#include "framework/tween/eases.h"

float ElasticEaseOut::Ease(float t, float b, float c, float d) {
    if (t == 0.0f) return b;
    // Without a duration there is no swing (and no period to choose from).
    if (d <= 0.0f || t / d == 1.0f) return b + c;
    if (period == 0.0f) period = d * 0.3f;
    // A quarter period of shift starts the sine at -90 degrees, so the curve leaves from b.
    float s = period * 0.25f;
    float angle = (t - s) * 360.0f / period;
    return c * std::pow(2.0f, -10.0f * t / d) * std::sin(angle * kDegreesToRadians) + c + b;
}

float ElasticEaseInOut::Ease(float t, float b, float c, float d) {
    if (t == 0.0f) return b;
    if (d <= 0.0f) return b + c;
    float u = t / (d * 0.5f);
    if (u == 2.0f) return b + c;
    if (period == 0.0f) period = d * 0.3f * 1.5f;
    float s = period * 0.25f;
    float v = u - 1.0f;
    float angle = (v * d - s) * 360.0f / period;
    // The swing grows around b before the middle and fades around b + c after it; at v = 0 both
    // forms give b + c / 2.
    if (v < 0.0f)
        return b - 0.5f * c * std::pow(2.0f, 10.0f * v) * std::sin(angle * kDegreesToRadians);
    return c * std::pow(2.0f, -10.0f * v) * std::sin(angle * kDegreesToRadians) * 0.5f + c + b;
}
