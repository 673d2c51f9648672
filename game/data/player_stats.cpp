/*
 * Gives both tables their full size at construction, so saving and loading can index them
 * directly.
 */
#include "game/data/player_stats.h"

PlayerStats::PlayerStats()
    : itemUses(kItemTypeCount, 0), matchStats(static_cast<std::size_t>(kGameModeCount)) {}
