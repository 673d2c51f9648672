// The eight key names a player last used on one kind of device, as kept per
// player and stored in the saved data ("<NONE>" for an unbound slot).
#pragma once

#include <array>
#include <string>

#include "framework/app/object.h"
#include "framework/input/input_mapping.h"

class DeviceInputMapping : public Object {
  public:
    std::array<std::string, kActionCount> keys;
};
