// Handing input devices to the players. Devices are named by their display
// name; "" means no device. Two players may share the keyboard with the mouse,
// never one joystick. Every change shows the player's device badge in the
// player's toast and fires kPlayerDeviceChangedEvent.
#pragma once

#include <memory>
#include <string>

#include "framework/display/gdo_with_size.h"

// The display name of the keyboard with the mouse.
inline constexpr const char* kKeyboardDeviceName = "KEYBOARD + MOUSE";

// Source: the application object; data: the PlayerData whose device or key
// bindings were (re)set.
inline constexpr int kPlayerDeviceChangedEvent = 1010;

// The badge's icon tiles in "inputicons.png" (64 x 32 each).
inline constexpr int kKeyboardIconTile = 2;
inline constexpr int kJoystickIconTile = 3;

// Gives the named device to player 1 (player == 1) or player 2 (any other
// value); a name no device has leaves the player without one. False when the
// other player holds that joystick (nothing changes then).
bool AssignDevice(int player, const std::string& deviceName);
// Shows the player's current device in the player's toast, then fires
// kPlayerDeviceChangedEvent.
void ShowPlayerDevice(int player);
// The 200 x 32 badge of a device: its icon and name, or "NO DEVICE" for "".
std::unique_ptr<GDOWithSize> DeviceIcon(const std::string& deviceName);
