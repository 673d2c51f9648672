// The input configuration that every extended stage carries in its overlay:
// player 1's menu, and player 2's beside it while player 2 has a device
// outside single-player mode. Player 1's "EXIT" closes it. It follows device
// and binding changes made elsewhere through the player-device event.
#pragma once

#include "framework/app/interfaces.h"
#include "framework/display/widgets/panel.h"

class JoystickConfigMenu;

class JoystickConfigPanel : public Panel, public EventListener {
  public:
    // Both children of the panel, player 1's first.
    JoystickConfigMenu* player1Menu = nullptr;  // closes the panel with "EXIT"
    JoystickConfigMenu* player2Menu = nullptr;

    // Closed, with both menus, listening for the player-device event.
    JoystickConfigPanel* New();

    // Places the menus (side by side, or player 1's alone in the middle), then opens.
    void Show(bool instant) override;
    // Both menus back on the device row, not waiting, then closes.
    void Hide(bool instant) override;
    // Refreshes the menu of the player the event names.
    void OnEvent(Object* source, int eventId, Object* data) override;
    // The subtree, then the listener entry.
    void Free() override;
};
