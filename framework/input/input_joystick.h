// One joystick port: 15 named pad buttons, with the first stick standing in for
// the directional pad at full deflection.
#pragma once

#include <array>

#include "framework/input/input_hardware.h"

class InputHardwareJoystick : public InputHardware {
  public:
    // Named "JOYSTICK 1" for port 0, and so on. The device exists whether or
    // not a joystick is plugged in.
    explicit InputHardwareJoystick(int port);

    // Reads the stick once per tick: a direction is held only at +-1.0, and its
    // hit lasts the one tick in which it became held.
    void Update() override;
    int GetCodeHits(int code) override;
    bool IsCodeDown(int code) override;
    // index 0 up, 1 down, 2 left, 3 right.
    void SetDirectionState(int index, bool pressed);

    int GetPort() const { return port; }

  private:
    // The stick direction (0..3) a directional-pad button stands for, or -1.
    static int DirectionOfButton(int code);

    int port = 0;
    std::array<int, 4> directionHits{};
    std::array<int, 4> directionHeld{};
};
