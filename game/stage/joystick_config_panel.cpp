/*
 * Owns the menus of both players and ties them to the player data: Show lays them out by who can
 * play, Hide drops pending waits, and the device event is routed to the menu of the player it
 * carries.
 */
#include "game/stage/joystick_config_panel.h"

#include <memory>

#include "framework/app/events.h"
#include "framework/app/game.h"
#include "game/data/game_globals.h"
#include "game/stage/device_assignment.h"
#include "game/stage/joystick_config_menu.h"

namespace {

// Half a menu's width: two menus 240 wide, centred at -120 and 120, meet in the middle.
constexpr float kSideBySideX = 120;

}  // namespace

JoystickConfigPanel* JoystickConfigPanel::New() {
    Panel::New(nullptr);
    auto first = std::make_unique<JoystickConfigMenu>();
    first->New(player1Data.get(), this);
    player1Menu = AddChild(std::move(first));
    auto second = std::make_unique<JoystickConfigMenu>();
    // Without an owner this menu gets no "EXIT" row, and cancelling does nothing in it.
    second->New(player2Data.get(), nullptr);
    player2Menu = AddChild(std::move(second));
    AddListener(this, Game::Instance(), kPlayerDeviceChangedEvent);
    return this;
}

void JoystickConfigPanel::Show(bool instant) {
    const bool both = player2Data && player2Data->inputMapping && gameMode != kGameModeSingle;
    if (both) {
        player1Menu->position.Set(-kSideBySideX, 0);
        player2Menu->position.Set(kSideBySideX, 0);
    } else {
        player1Menu->position.Set(0, 0);
    }
    player2Menu->enabled = both;
    player2Menu->visible = both;
    Panel::Show(instant);
}

void JoystickConfigPanel::Hide(bool instant) {
    // Reset before closing, so that the panel does not reopen in the middle of a key wait.
    if (player1Menu) player1Menu->ResetSelection();
    if (player2Menu) player2Menu->ResetSelection();
    Panel::Hide(instant);
}

void JoystickConfigPanel::OnEvent(Object* source, int eventId, Object* data) {
    if (eventId != kPlayerDeviceChangedEvent) return;
    // Whatever is not player 1 is taken to be player 2.
    JoystickConfigMenu* menu = data == player1Data.get() ? player1Menu : player2Menu;
    if (menu) menu->RefreshDevice();
}

void JoystickConfigPanel::Free() {
    Panel::Free();
    player1Menu = nullptr;
    player2Menu = nullptr;
    RemoveListener(this);
}
