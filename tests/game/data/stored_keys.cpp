#include "tests/game/data/stored_keys.h"

#include <memory>

#include "game/data/game_globals.h"
#include "game/data/saved_data.h"
#include "platform/headless/headless_backend.h"

static_assert(kStoredUpSlot == kActionUp && kStoredDownSlot == kActionDown &&
              kStoredNextItemSlot == kActionNextItem && kStoredSlotCount == kActionCount);

StoredKeys ReadStoredKeys(const std::string& statePath) {
    StoredKeys out;
    HeadlessBackend backend;
    backend.printLog = false;
    backend.SetStatePath(statePath);
    globalOptions = std::make_unique<GlobalOptions>();
    playerStats = std::make_unique<PlayerStats>();
    player1Data = std::make_unique<PlayerData>();
    player2Data = std::make_unique<PlayerData>();
    ReadSaveData();
    out.decoded = backend.problemLines.empty();
    const auto entry = player1Data->deviceMappings.find("keyboard");
    if (entry != player1Data->deviceMappings.end()) out.keys = entry->second.keys;
    ResetGameGlobals();
    return out;
}
