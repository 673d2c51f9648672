// The two calls of the input configuration into the device assignment: the
// device row's badge and giving a player a device by name.
//
// Stand-ins until the device assignment is on main; they are replaced by its
// DeviceIcon and AssignDevice.
#pragma once

#include <memory>
#include <string>

class GDO;

// The badge of the device row for a device name ("" for no device).
std::unique_ptr<GDO> DeviceRowBadge(const std::string& deviceName);
// Gives the named device to player 1 or 2 ("" takes it away); false when refused.
bool AssignPlayerDevice(int playerNumber, const std::string& deviceName);
