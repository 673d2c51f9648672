/*
 * Loads a state file with the game's own ReadSaveData and copies the wanted values out of the
 * global game data into plain results. Both readers share one helper that replaces the global
 * options, stats and player data and resets them at the end, so game data a caller had set up
 * there does not survive a call.
 */
#include "tests/game/data/stored_keys.h"

#include <filesystem>
#include <memory>

#include "game/data/game_globals.h"
#include "game/data/player_stats.h"
#include "game/data/saved_data.h"
#include "platform/headless/headless_backend.h"

// A slot number that drifts from the game's stops the build here, instead of letting tests compare
// the wrong key.
static_assert(kStoredUpSlot == kActionUp && kStoredDownSlot == kActionDown &&
              kStoredNextItemSlot == kActionNextItem && kStoredSlotCount == kActionCount);
static_assert(kStoredSingleMode == kGameModeSingle &&
              kStoredModeCount == PlayerStats::kGameModeCount);

namespace {

// Reads the state file into fresh game data, hands it to `take`, then drops
// it; false when the state does not decode.
template <typename Take>
bool ReadIntoGameData(const std::string& statePath, Take take) {
    HeadlessBackend backend;
    backend.printLog = false;
    backend.SetStatePath(statePath);
    globalOptions = std::make_unique<GlobalOptions>();
    playerStats = std::make_unique<PlayerStats>();
    player1Data = std::make_unique<PlayerData>();
    player2Data = std::make_unique<PlayerData>();
    ReadSaveData();
    // Taken before `take` runs, so only problems reported up to the end of the load count; a
    // single line makes the result false.
    const bool decoded = backend.problemLines.empty();
    // Must come before the reset, as `take` copies from the globals; it runs even when decoding
    // failed.
    take();
    ResetGameGlobals();
    return decoded;
}

}  // namespace

StoredKeys ReadStoredKeys(const std::string& statePath) {
    StoredKeys out;
    out.decoded = ReadIntoGameData(statePath, [&] {
        const auto entry = player1Data->deviceMappings.find("keyboard");
        // Without a "keyboard" entry the keys stay as StoredKeys constructs them, and `decoded`
        // can still be true.
        if (entry != player1Data->deviceMappings.end()) out.keys = entry->second.keys;
    });
    return out;
}

StoredMatches ReadStoredMatches(const std::string& statePath) {
    StoredMatches out;
    // A missing file returns the result as constructed and leaves the globals untouched.
    if (!std::filesystem::exists(statePath)) return out;
    out.decoded = ReadIntoGameData(statePath, [&] {
        for (int mode = 0; mode < kStoredModeCount; ++mode) {
            const MatchStats& m = playerStats->matchStats[static_cast<std::size_t>(mode)];
            out.modes[static_cast<std::size_t>(mode)] = {m.matches, m.victories, m.draws};
        }
    });
    return out;
}
