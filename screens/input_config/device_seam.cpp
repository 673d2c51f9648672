/*
 * Gives the device row a blank badge of fixed size and sets or clears a player's input mapping by
 * device name.
 */
#include "screens/input_config/device_seam.h"

#include "framework/display/gdo_with_size.h"
#include "framework/input/input_devices.h"
#include "game/data/game_globals.h"

std::unique_ptr<GDO> DeviceRowBadge(const std::string& deviceName) {
    auto badge = std::make_unique<GDOWithSize>();
    badge->New(200, 32);
    return badge;
}

bool AssignPlayerDevice(int playerNumber, const std::string& deviceName) {
    // Any number other than 1 means player 2.
    PlayerData* me = playerNumber == 1 ? player1Data.get() : player2Data.get();
    if (!me) return false;
    InputHardware* device = FindInputHardware(deviceName);
    if (!device) {
        // A name that matches no hardware clears the mapping and still returns true; false means
        // the player does not exist.
        me->inputMapping.reset();
        return true;
    }
    me->SetInputDevice(device);
    return true;
}
