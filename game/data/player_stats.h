// Player 1's statistics: item uses per item type and match counters per mode.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "framework/app/object.h"

// Adds one to a saved counter; a counter read back at its largest value stays
// there instead of overflowing.
inline void CountOne(std::int32_t& counter) {
    if (counter < std::numeric_limits<std::int32_t>::max()) ++counter;
}

// The counters of one game mode, seen from player 1. Losses are what is left of
// matches after victories and draws.
class MatchStats : public Object {
  public:
    std::int32_t matches = 0;
    std::int32_t victories = 0;
    std::int32_t draws = 0;
};

class PlayerStats : public Object {
  public:
    static constexpr int kItemTypeCount = 8;
    static constexpr int kGameModeCount = 4;

    PlayerStats();

    // Uses per item type 0..7.
    std::vector<std::int32_t> itemUses;
    // Per game mode 0..3.
    std::vector<MatchStats> matchStats;
};
