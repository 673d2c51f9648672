/*
 * Keeps a player's live inputMapping and the keys remembered per device kind in step.
 * SetInputDevice copies remembered keys into the mapping or falls back on SetDefaultMapping, which
 * stores what it set, so the next device of that kind finds an entry.
 */
#include "game/data/player_data.h"

#include "game/data/game_globals.h"

ShowPlayerDeviceFunction showPlayerDeviceHook = nullptr;

namespace {

// Default keys per slot 0..7.
constexpr const char* kKeyboardPlayer1[kActionCount] = {"W",     "S",     "A",    "D",
                                                        "ENTER", "SPACE", "CTRL", "Q"};
constexpr const char* kKeyboardPlayer2[kActionCount] = {
    "UP", "DOWN", "LEFT", "RIGHT", "INS", "LFT CLICK", "RGT CLICK", "MID CLICK"};
constexpr const char* kJoystick[kActionCount] = {"UP", "DOWN", "LEFT", "RIGHT", "Y", "A", "B", "X"};
// START / PAUSE is bound last.
constexpr int kDefaultOrder[kActionCount] = {0, 1, 2, 3, 5, 6, 7, 4};

}  // namespace

PlayerData::PlayerData() {
    // Counted up before it is read, so the first player gets 1.
    ++playerCounter;
    playerNumber = playerCounter;
}

void PlayerData::ResetMatchCounters() {
    gems = 0;
    score = 0;
    treasures = 0;
    itemBoxes = 0;
}

void PlayerData::SetInputDevice(InputHardware* device) {
    if (!device) return;
    // Looked up under the new device's kind. The keys of the device being left are not stored
    // here, so StoreDeviceMapping has to run after a rebinding.
    auto saved = deviceMappings.find(device->GetKind());
    if (!inputMapping) inputMapping = std::make_unique<InputMapping>();
    // SetDefaultMapping asks the mapping for its device kind, so the device has to be set first.
    inputMapping->SetDevice(device);
    if (saved == deviceMappings.end()) {
        SetDefaultMapping();
        return;
    }
    // A saved name the device does not know (such as "<NONE>") leaves its slot empty.
    for (int slot = 0; slot < kActionCount; ++slot) {
        inputMapping->SetButton(slot, saved->second.keys[static_cast<size_t>(slot)]);
    }
}

void PlayerData::SetDefaultMapping() {
    if (!inputMapping) return;
    const std::string& kind = inputMapping->GetDeviceKind();
    const char* const* names = nullptr;
    if (kind == "keyboard") {
        // The two keyboard sets have no name in common, so the players' defaults do not collide.
        names = playerNumber == 2 ? kKeyboardPlayer2 : kKeyboardPlayer1;
    } else if (kind == "joystick") {
        names = kJoystick;
    }
    if (names) {
        for (int slot : kDefaultOrder) inputMapping->SetButton(slot, names[slot]);
    }
    // Runs for an unknown kind too, which then stores the names the mapping already has.
    StoreDeviceMapping();
}

void PlayerData::StoreDeviceMapping() {
    if (!inputMapping) return;
    DeviceInputMapping& entry = deviceMappings[inputMapping->GetDeviceKind()];
    for (int slot = 0; slot < kActionCount; ++slot) {
        entry.keys[static_cast<size_t>(slot)] = inputMapping->GetKeyName(slot);
    }
}

void PlayerData::ResetMapping() {
    SetDefaultMapping();
    if (showPlayerDeviceHook) showPlayerDeviceHook(playerNumber);
}
