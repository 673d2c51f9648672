// One of the two players: device and key bindings per device kind, colour,
// chosen character and the counters of the current match.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "framework/app/object.h"
#include "framework/display/rgb.h"
#include "framework/input/device_input_mapping.h"
#include "framework/input/input_hardware.h"
#include "framework/input/input_mapping.h"
#include "framework/menu/menu_player.h"

class CharProfile;
class PlayerStageData;

class PlayerData : public Object, public MenuPlayer {
  public:
    // Counts the player: the first one made is player 1, the second player 2.
    PlayerData();

    // The option menus follow the player's current mapping.
    InputMapping* GetMenuInputMapping() override { return inputMapping.get(); }

    std::int32_t GetPlayerNumber() const { return playerNumber; }
    void ResetMatchCounters();
    // Binds the player to a device and restores the keys last used on that kind
    // of device, or the defaults. A null device changes nothing.
    void SetInputDevice(InputHardware* device);
    // The default keys of the device kind, then StoreDeviceMapping.
    void SetDefaultMapping();
    // Copies the current eight key names under the device kind.
    void StoreDeviceMapping();
    // SetDefaultMapping, then the device assignment shows the player's device.
    void ResetMapping();

    // The per-match data; owned by the match, cleared at every stage creation.
    PlayerStageData* stageData = nullptr;
    // Keyed by device kind ("keyboard", "joystick"), so all joysticks share one.
    std::map<std::string, DeviceInputMapping> deviceMappings;
    std::int32_t playerNumber = 0;
    RGB color;
    // Null while the player has no device.
    std::unique_ptr<InputMapping> inputMapping;
    std::int32_t gems = 0;
    std::int32_t score = 0;
    std::int32_t treasures = 0;
    std::int32_t itemBoxes = 0;
    // A profile of the roster, which owns it.
    CharProfile* character = nullptr;
};

// Called by ResetMapping with the player's number; the device assignment sets it
// so that the game data does not depend on the stages.
using ShowPlayerDeviceFunction = void (*)(std::int32_t playerNumber);
extern ShowPlayerDeviceFunction showPlayerDeviceHook;
