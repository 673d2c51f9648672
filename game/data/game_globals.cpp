/*
 * Defines the shared game data and puts it back to its starting state in one call, hooks and saved
 * document included.
 */
#include "game/data/game_globals.h"

#include "game/data/lock_info_panel.h"
#include "game/data/saved_data.h"

std::unique_ptr<GlobalOptions> globalOptions;
std::unique_ptr<PlayerStats> playerStats;
std::unique_ptr<PlayerData> player1Data;
std::unique_ptr<PlayerData> player2Data;
std::int32_t playerCounter = 0;
std::int32_t gameMode = kGameModeSingle;

void ResetGameGlobals() {
    player1Data.reset();
    player2Data.reset();
    globalOptions.reset();
    playerStats.reset();
    ReleaseSaveData();
    showPlayerDeviceHook = nullptr;
    itemNameHook = nullptr;
    itemIconHook = nullptr;
    // PlayerData numbers itself from this counter, so the next one made is player 1 again.
    playerCounter = 0;
    gameMode = kGameModeSingle;
}

bool PlayerMappingsConflict() {
    if (!player1Data || !player2Data) return false;
    // A player without a mapping cannot conflict.
    if (!player1Data->inputMapping || !player2Data->inputMapping) return false;
    return player2Data->inputMapping->ConflictsWith(player1Data->inputMapping.get());
}
