// GLFW tokens to the game's key codes, and gamepads to its pad buttons. Plain
// ints in and out, so the tables can be checked without a window.
#pragma once

#include <array>

// The key code (Windows virtual-key numbering) of a GLFW key token; 0 when the
// key has no code. Both shifts give kKeyShift, both controls kKeyCtrl.
int KeyCodeForGlfwKey(int glfwKey);
// 1, 2, 3 for the left, right and middle button; 0 for the others.
int KeyCodeForGlfwMouseButton(int glfwButton);

class InputTables;

// Feeds GLFW key events into the key table: auto-repeat is not a press; shift
// and control each merge two physical keys, held while either is down, one
// press per physical press.
class KeyboardTracker {
  public:
    void OnKey(int glfwKey, int glfwAction, InputTables& table);

  private:
    void Merged(bool& mine, bool other, int code, bool down, InputTables& table);
    bool leftShift_ = false, rightShift_ = false, leftCtrl_ = false, rightCtrl_ = false;
};

// One port's polled state in the game's pad numbering.
struct PadState {
    std::array<bool, 15> buttons{};
    float x = 0;  // right positive
    float y = 0;  // UP positive
};

// Full travel reads exactly +-1: the stick saturates at |v| >= 0.9.
float SaturateStickAxis(float v);

// From GLFW's gamepad state: 15 buttons and 6 axes in GLFW's order.
PadState PadFromGamepad(const unsigned char* buttons, const float* axes);
// From a joystick without a gamepad mapping: raw buttons, hat 0, axes 0 and 1.
PadState PadFromJoystick(const unsigned char* buttons, int buttonCount, const unsigned char* hats,
                         int hatCount, const float* axes, int axisCount);
