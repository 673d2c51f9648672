/*
 * Loads a state file through ReadSaveData on a temporary headless backend and copies the counters
 * out of the global playerStats.
 */
#include "tests/screens/results/stored_matches.h"

#include <filesystem>
#include <memory>

#include "game/data/game_globals.h"
#include "game/data/player_stats.h"
#include "game/data/saved_data.h"
#include "platform/headless/headless_backend.h"

// The header repeats these values by hand, so a drift from the game's own breaks the build.
static_assert(kStoredSingleMode == kGameModeSingle &&
              kStoredModeCount == PlayerStats::kGameModeCount);

StoredMatches ReadStoredMatches(const std::string& statePath) {
    StoredMatches out;
    if (!std::filesystem::exists(statePath)) return out;
    HeadlessBackend backend;
    backend.printLog = false;
    backend.SetStatePath(statePath);
    // Replaces the caller's globals, so counters from an earlier read cannot carry over.
    globalOptions = std::make_unique<GlobalOptions>();
    playerStats = std::make_unique<PlayerStats>();
    player1Data = std::make_unique<PlayerData>();
    player2Data = std::make_unique<PlayerData>();
    ReadSaveData();
    // A single problem line makes this false, yet the counters below are still copied.
    out.decoded = backend.problemLines.empty();
    for (int mode = 0; mode < kStoredModeCount; ++mode) {
        const MatchStats& m = playerStats->matchStats[static_cast<std::size_t>(mode)];
        out.modes[static_cast<std::size_t>(mode)] = {m.matches, m.victories, m.draws};
    }
    ResetGameGlobals();
    return out;
}
