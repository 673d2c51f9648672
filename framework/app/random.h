// The one random generator of the game: a 32-bit linear congruential sequence,
// so that a seed always gives the same maze and the same draws.
#pragma once

#include <cstdint>

constexpr std::int32_t kStartRandomSeed = 1234;
// The seed; kStartRandomSeed at start, set from the clock at every stage creation.
extern std::int32_t randomSeed;

// Advances the seed and gives bits 8 to 31 of the new seed over 2^24: [0, 1).
float RandomUnit();
// low + (high - low) * RandomUnit(), one draw, in single precision.
float RandomBetween(float low, float high);

void SetRandomSeed(std::int32_t seed);
// Back to kStartRandomSeed.
void ResetRandomSeed();
std::int32_t RandomSeed();
