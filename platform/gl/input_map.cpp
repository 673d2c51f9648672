/*
 * Translates GLFW keys, mouse buttons and pads into the game's key codes and pad states. Keys pass
 * through KeyboardTracker, which lets the left and right Shift or Ctrl act as one key, then
 * through a lookup table into the input tables. Pads are converted on demand by one of two
 * functions that fill the same 15 button slots and one stick. A code of 0 means that a key or
 * button has no counterpart, and callers drop it.
 */
#include "platform/gl/input_map.h"

#include <GLFW/glfw3.h>

#include <cmath>

#include "platform/common/input_tables.h"

namespace {

// Indexed by GLFW key, with 0 for keys not set below. GLFW numbers letters, digits, function keys
// and keypad digits in unbroken runs, so each run is filled by a loop that relies on the game's
// codes being consecutive too.
struct KeyTable {
    std::array<short, GLFW_KEY_LAST + 1> codes{};
    KeyTable() {
        auto set = [&](int key, int code) { codes[key] = static_cast<short>(code); };
        set(GLFW_KEY_TAB, kKeyTab);
        set(GLFW_KEY_ENTER, kKeyEnter);
        set(GLFW_KEY_KP_ENTER, kKeyEnter);  // the keypad's Enter is the same key code
        set(GLFW_KEY_ESCAPE, kKeyEsc);
        set(GLFW_KEY_SPACE, kKeySpace);
        set(GLFW_KEY_LEFT_SHIFT, kKeyShift);
        set(GLFW_KEY_RIGHT_SHIFT, kKeyShift);
        set(GLFW_KEY_LEFT_CONTROL, kKeyCtrl);
        set(GLFW_KEY_RIGHT_CONTROL, kKeyCtrl);
        for (int i = 0; i < 12; ++i) set(GLFW_KEY_F1 + i, kKeyF1 + i);
        for (int i = 0; i <= 9; ++i) set(GLFW_KEY_0 + i, kKey0 + i);
        for (int i = 0; i < 26; ++i) set(GLFW_KEY_A + i, kKeyA + i);
        set(GLFW_KEY_GRAVE_ACCENT, kKeyGrave);
        set(GLFW_KEY_MINUS, kKeyMinus);
        set(GLFW_KEY_EQUAL, kKeyEquals);
        set(GLFW_KEY_LEFT_BRACKET, kKeyLeftBracket);
        set(GLFW_KEY_RIGHT_BRACKET, kKeyRightBracket);
        set(GLFW_KEY_BACKSLASH, kKeyBackslash);
        set(GLFW_KEY_SEMICOLON, kKeySemicolon);
        set(GLFW_KEY_APOSTROPHE, kKeyQuote);
        set(GLFW_KEY_COMMA, kKeyComma);
        set(GLFW_KEY_PERIOD, kKeyPeriod);
        set(GLFW_KEY_SLASH, kKeySlash);
        set(GLFW_KEY_BACKSPACE, kKeyBackspace);
        set(GLFW_KEY_PAGE_UP, kKeyPageUp);
        set(GLFW_KEY_PAGE_DOWN, kKeyPageDown);
        set(GLFW_KEY_END, kKeyEnd);
        set(GLFW_KEY_HOME, kKeyHome);
        set(GLFW_KEY_LEFT, kKeyLeft);
        set(GLFW_KEY_UP, kKeyUp);
        set(GLFW_KEY_RIGHT, kKeyRight);
        set(GLFW_KEY_DOWN, kKeyDown);
        set(GLFW_KEY_INSERT, kKeyInsert);
        set(GLFW_KEY_DELETE, kKeyDelete);
        // The keypad digits whatever the Num Lock state.
        for (int i = 0; i <= 9; ++i) set(GLFW_KEY_KP_0 + i, kKeyNumpad0 + i);
        set(GLFW_KEY_KP_MULTIPLY, kKeyNumpadMultiply);
        set(GLFW_KEY_KP_ADD, kKeyNumpadAdd);
        set(GLFW_KEY_KP_SUBTRACT, kKeyNumpadSubtract);
        set(GLFW_KEY_KP_DECIMAL, kKeyNumpadDecimal);
        set(GLFW_KEY_KP_DIVIDE, kKeyNumpadDivide);
    }
};

// Does no range check: the index must lie within the button array.
bool Down(const unsigned char* buttons, int i) {
    return buttons[i] == GLFW_PRESS;
}

}  // namespace

int KeyCodeForGlfwKey(int glfwKey) {
    // Built on the first call and shared by later ones.
    static const KeyTable table;
    // GLFW reports keys it does not know as -1, which would index before the table.
    if (glfwKey < 0 || glfwKey > GLFW_KEY_LAST) return 0;
    return table.codes[glfwKey];
}

int KeyCodeForGlfwMouseButton(int glfwButton) {
    switch (glfwButton) {
        case GLFW_MOUSE_BUTTON_LEFT:
            return kMouseLeft;
        case GLFW_MOUSE_BUTTON_RIGHT:
            return kMouseRight;
        case GLFW_MOUSE_BUTTON_MIDDLE:
            return kMouseMiddle;
        default:
            return 0;
    }
}

// Sends Up only once both sides are released. Left down, right down, left up keeps the code held;
// right up then ends it. The second key still sends its own Down, since just its own flag is
// tested there.
void KeyboardTracker::Merged(bool& mine, bool other, int code, bool down, InputTables& table) {
    if (down) {
        if (!mine) table.Down(code);
        mine = true;
    } else {
        mine = false;
        if (!other) table.Up(code);
    }
}

void KeyboardTracker::OnKey(int glfwKey, int glfwAction, InputTables& table) {
    // Repeats would otherwise fall through as releases, since anything but a press is treated as
    // one below.
    if (glfwAction != GLFW_PRESS && glfwAction != GLFW_RELEASE) return;  // auto-repeat
    const bool down = glfwAction == GLFW_PRESS;
    // These four skip the table path below, where releasing one side would end the code while the
    // other is still held.
    switch (glfwKey) {
        case GLFW_KEY_LEFT_SHIFT:
            return Merged(leftShift_, rightShift_, kKeyShift, down, table);
        case GLFW_KEY_RIGHT_SHIFT:
            return Merged(rightShift_, leftShift_, kKeyShift, down, table);
        case GLFW_KEY_LEFT_CONTROL:
            return Merged(leftCtrl_, rightCtrl_, kKeyCtrl, down, table);
        case GLFW_KEY_RIGHT_CONTROL:
            return Merged(rightCtrl_, leftCtrl_, kKeyCtrl, down, table);
        default:
            break;
    }
    const int code = KeyCodeForGlfwKey(glfwKey);
    if (!code) return;
    down ? table.Down(code) : table.Up(code);
}

// Sticks often stop short of their full range, so 0.9 and beyond count as full: 0.95 gives 1,
// while 0.89 stays 0.89. NaN and infinities become centred. There is no dead zone here.
float SaturateStickAxis(float v) {
    if (!std::isfinite(v)) return 0.0f;
    if (v >= 0.9f) return 1.0f;
    if (v <= -0.9f) return -1.0f;
    return v;
}

// The slot order is the one PollPads passes to PadButtonCode, with the directional pad in slots 8
// to 11 as left, up, right, down. Both arrays must have GLFW's full gamepad length. The right
// stick and the triggers are not read.
PadState PadFromGamepad(const unsigned char* buttons, const float* axes) {
    PadState p;
    p.buttons[0] = Down(buttons, GLFW_GAMEPAD_BUTTON_A);
    p.buttons[1] = Down(buttons, GLFW_GAMEPAD_BUTTON_B);
    p.buttons[2] = Down(buttons, GLFW_GAMEPAD_BUTTON_X);
    p.buttons[3] = Down(buttons, GLFW_GAMEPAD_BUTTON_Y);
    p.buttons[4] = Down(buttons, GLFW_GAMEPAD_BUTTON_LEFT_BUMPER);
    p.buttons[5] = Down(buttons, GLFW_GAMEPAD_BUTTON_RIGHT_BUMPER);
    p.buttons[6] = Down(buttons, GLFW_GAMEPAD_BUTTON_BACK);
    p.buttons[7] = Down(buttons, GLFW_GAMEPAD_BUTTON_START);
    p.buttons[8] = Down(buttons, GLFW_GAMEPAD_BUTTON_DPAD_LEFT);
    p.buttons[9] = Down(buttons, GLFW_GAMEPAD_BUTTON_DPAD_UP);
    p.buttons[10] = Down(buttons, GLFW_GAMEPAD_BUTTON_DPAD_RIGHT);
    p.buttons[11] = Down(buttons, GLFW_GAMEPAD_BUTTON_DPAD_DOWN);
    p.buttons[12] = Down(buttons, GLFW_GAMEPAD_BUTTON_LEFT_THUMB);
    p.buttons[13] = Down(buttons, GLFW_GAMEPAD_BUTTON_RIGHT_THUMB);
    p.buttons[14] = Down(buttons, GLFW_GAMEPAD_BUTTON_GUIDE);
    p.x = SaturateStickAxis(axes[GLFW_GAMEPAD_AXIS_LEFT_X]);
    // GLFW's stick Y grows downward; the game's grows upward.
    p.y = SaturateStickAxis(-axes[GLFW_GAMEPAD_AXIS_LEFT_Y]);
    return p;
}

// For pads without a GLFW mapping: buttons keep the device's own order, and those past the
// fifteenth are ignored. Null arrays and short counts are accepted, leaving the slots concerned at
// their defaults.
PadState PadFromJoystick(const unsigned char* buttons, int buttonCount, const unsigned char* hats,
                         int hatCount, const float* axes, int axisCount) {
    PadState p;
    for (int i = 0; buttons && i < buttonCount && i < 15; ++i) p.buttons[i] = Down(buttons, i);
    if (hats && hatCount > 0) {
        const unsigned char h = hats[0];
        // Merged with or, so a centred hat does not release a raw button in the same slot. A
        // diagonal sets two bits and so presses two directions.
        p.buttons[8] = p.buttons[8] || (h & GLFW_HAT_LEFT);
        p.buttons[9] = p.buttons[9] || (h & GLFW_HAT_UP);
        p.buttons[10] = p.buttons[10] || (h & GLFW_HAT_RIGHT);
        p.buttons[11] = p.buttons[11] || (h & GLFW_HAT_DOWN);
    }
    if (axes && axisCount >= 1) p.x = SaturateStickAxis(axes[0]);
    // Negated as for gamepads, so up is positive on either path; a device with a single axis
    // leaves y untouched.
    if (axes && axisCount >= 2) p.y = SaturateStickAxis(-axes[1]);
    return p;
}
