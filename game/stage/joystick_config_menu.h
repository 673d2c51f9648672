// One player's input configuration: a black option menu with the device row,
// the eight action rows with their bound keys, "DEFAULT SETTINGS" and, when
// the menu has an owner panel, "EXIT". Choosing the device row or an action
// row shows the "PRESS ANY KEY" box; the next key hit becomes the device or
// the action's key. A player without a device always waits for one.
#pragma once

#include "framework/menu/menu_with_options.h"

class InputMenuOption;
class Panel;
class PlayerData;
class PressAnyKeyWarning;

class JoystickConfigMenu : public MenuWithOptions {
  public:
    // Row indices; action row r stands for action slot r - 1.
    static constexpr int kDeviceRow = 0;
    static constexpr int kFirstActionRow = 1;
    static constexpr int kDefaultsRow = 9;
    static constexpr int kExitRow = 10;
    static constexpr float kMenuWidth = 240;
    static constexpr float kMenuHeight = 320;

    // The panel that "EXIT" closes; only a menu with an owner has that row.
    Panel* ownerPanel = nullptr;
    // A child drawn over the rows; while visible the menu waits for a device
    // or a key instead of taking menu input.
    PressAnyKeyWarning* keyWait = nullptr;

    // The player lives for the run; a new menu starts on the "UP" row.
    JoystickConfigMenu* New(PlayerData* menuPlayer, Panel* owner);

    // Each tick while the panel is open: navigation, or waiting for a key.
    void Update(int ms) override;
    void OnOptionSelected(int index) override;
    void OnCancel(int index) override;

    // The bound key names into the action rows ("NONE" on all without a device).
    void RefreshKeyNames();
    // A new badge for the player's current device, then the key names.
    void RefreshDevice();
    // The device row selected, not waiting.
    void ResetSelection();

    bool IsWaiting() const;
    PlayerData* GetPlayer() const { return playerData; }
    // The row of action slot 0..7; null outside.
    InputMenuOption* ActionRow(int slot) const;

    void Free() override;

  private:
    PlayerData* playerData = nullptr;  // not owned

    void WaitForDevice();
    void WaitForKey(int slot);
};
