// The keyboard together with the three mouse buttons, as one device.
#pragma once

#include <string>

#include "framework/input/input_hardware.h"

class InputKeyboard : public InputHardware {
  public:
    // Adds the 94 named keys; the game passes "KEYBOARD + MOUSE".
    explicit InputKeyboard(std::string name);

    int GetCodeHits(int code) override;
    bool IsCodeDown(int code) override;
};
