// Binding one key to one action of a player, with the rules for two players
// who share the keyboard.
#pragma once

#include <string>

// Binds keyName to action slot of player 1 (playerNumber 1) or player 2 (any
// other number); false when the binding is refused and nothing changed.
// A key the other player binds on the same device is refused in two-player
// mode; elsewhere the other player loses that device instead. A key that
// another slot of the same player holds swaps with this slot's old key. The
// binding is stored under the device kind, so it is saved.
bool AssignKey(int playerNumber, int slot, const std::string& keyName);
