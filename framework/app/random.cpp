/*
 * Steps one shared seed, so each draw depends on every draw since it was last set.
 */
#include "framework/app/random.h"

std::int32_t randomSeed = kStartRandomSeed;

float RandomUnit() {
    // Unsigned arithmetic: the 32-bit wrap is defined behaviour.
    std::uint32_t s = static_cast<std::uint32_t>(randomSeed) * 1664525u + 1013904223u;
    randomSeed = static_cast<std::int32_t>(s);
    // 24 bits fit a float exactly, so the largest result, 16777215/16777216, does not round up to
    // 1.
    return static_cast<float>((s >> 8) & 0xFFFFFFu) / 16777216.0f;
}

float RandomBetween(float low, float high) {
    return low + (high - low) * RandomUnit();
}

void SetRandomSeed(std::int32_t seed) {
    randomSeed = seed;
}

std::int32_t RandomSeed() {
    return randomSeed;
}

void ResetRandomSeed() {
    randomSeed = kStartRandomSeed;
}
