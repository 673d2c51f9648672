// Held states and press counts of every key code, and the pad sticks.
#pragma once

#include <array>

#include "platform/platform.h"

constexpr int kKeyCodeCount = kLastKeyCode + 1;
constexpr int kPadPorts = 4;  // the game's joystick ports
constexpr int kPadButtons = kPadButtonsPerPort;

class InputTables {
  public:
    bool Held(int code) const;
    int Presses(int code) const;
    void Down(int code);  // held, press count + 1
    void Up(int code);
    // A pad poll: a press when down now and up at the previous poll.
    void SetPolled(int code, bool down);
    void ClearPresses();
    void ClearAll();

    void SetPadAxes(int port, float x, float y);
    float PadX(int port) const;
    float PadY(int port) const;

  private:
    static bool Valid(int code) { return code >= 1 && code < kKeyCodeCount; }
    std::array<bool, kKeyCodeCount> held_{};
    std::array<int, kKeyCodeCount> presses_{};
    std::array<std::array<float, 2>, kPadPorts> axes_{};
};
