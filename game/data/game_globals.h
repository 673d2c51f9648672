// The game data that outlives every stage. The application creates the objects
// once, at the first stage creation.
#pragma once

#include <cstdint>
#include <memory>

#include "game/data/global_options.h"
#include "game/data/player_data.h"
#include "game/data/player_stats.h"

// -1 none (the title is shown), 0 single player against the computer, 1 two
// players; 2 and 3 exist only as indices of the match statistics.
enum GameMode : std::int32_t {
    kGameModeNone = -1,
    kGameModeSingle = 0,
    kGameModeTwoPlayers = 1,
    kGameModeIdolRace = 2,
    kGameModeCaptureFlag = 3,
};

extern std::unique_ptr<GlobalOptions> globalOptions;
extern std::unique_ptr<PlayerStats> playerStats;
extern std::unique_ptr<PlayerData> player1Data;
extern std::unique_ptr<PlayerData> player2Data;
// The number of PlayerData made so far.
extern std::int32_t playerCounter;
extern std::int32_t gameMode;

// Drops the players, the options, the statistics, the saved document and the
// device-badge and item hooks, and puts the player counter and the mode back to their start.
void ResetGameGlobals();

// Both players have a mapping and player 2's collides with player 1's.
bool PlayerMappingsConflict();
