// The one list of input devices, created with the game data and kept for the
// whole run: the four joystick ports, then the keyboard with the mouse.
#pragma once

#include <memory>
#include <string>

#include "framework/input/input_hardware.h"

class InputMapping;

// Appends a device (creating the list on first use); the list owns it.
InputHardware* RegisterInputHardware(std::unique_ptr<InputHardware> device);
// Update of every device, in list order; nothing before the list exists.
void UpdateInputHardware();
// The first device of that exact name; null when none or before the list exists.
InputHardware* FindInputHardware(const std::string& name);
// The name of the first device, in list order, whose first hit key (in table
// order) is not one of mapping's own keys on that same device; "" when none.
const std::string& DeviceWithKeyHit(const InputMapping* mapping);
// True once the list has been created.
bool InputDevicesExist();
// Drops the list and its devices (the end of a run, or between tests).
void ReleaseInputHardware();
