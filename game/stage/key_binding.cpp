#include "game/stage/key_binding.h"

#include "game/data/game_globals.h"
#include "game/stage/device_assignment.h"

bool AssignKey(int playerNumber, int slot, const std::string& keyName) {
    PlayerData* me = playerNumber == 1 ? player1Data.get() : player2Data.get();
    PlayerData* other = playerNumber == 1 ? player2Data.get() : player1Data.get();
    const int otherNumber = playerNumber == 1 ? 2 : 1;
    if (!me || !me->inputMapping) return false;

    const InputMapping* mine = me->inputMapping.get();
    const InputMapping* theirs = other ? other->inputMapping.get() : nullptr;
    const bool shared = theirs && theirs->GetDeviceName() == mine->GetDeviceName() &&
                        theirs->IndexOfKey(keyName) >= 0;
    if (shared) {
        // Two players at once cannot both steer with one key.
        if (gameMode == kGameModeTwoPlayers) return false;
        // Outside a two-player game the other player gives the device up and is
        // asked for a new one when it matters.
        AssignDevice(otherNumber, "");
    }
    me->inputMapping->SetButton(slot, keyName);
    me->StoreDeviceMapping();
    return true;
}
