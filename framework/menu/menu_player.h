// Whose input drives an option menu. The game's player record provides it, so
// the menu follows the player's mapping even when the player gets a device
// only after the menu was built.
#pragma once

class InputMapping;

class MenuPlayer {
  public:
    virtual ~MenuPlayer() = default;
    // The player's mapping; null while the player has no device.
    virtual InputMapping* GetMenuInputMapping() = 0;
};
