/*
 * Merges two sources for one port: the pad buttons reported by the platform and four directions
 * derived from the stick axes. Update turns the axes into held and hit flags, and the two code
 * queries combine those flags with the platform's answer. The queries read stored stick state, so
 * Update has to run once per tick before them.
 */
#include "framework/input/input_joystick.h"

#include <algorithm>
#include <string>

#include "platform/platform.h"

namespace {

struct ButtonRow {
    const char* name;
    int button;
};

constexpr ButtonRow kButtonRows[] = {
    {"LEFT", 8},
    {"UP", 9},
    {"RIGHT", 10},
    {"DOWN", 11},
    {"A", 0},
    {"B", 1},
    {"X", 2},
    {"Y", 3},
    {"L", 4},
    {"R", 5},
    {"BACK", 6},
    {"START", 7},
    {"MENU", 14},
    {"RSTICK BTTN", 13},
    {"LSTICK BTTN", 12},
};

}  // namespace

InputHardwareJoystick::InputHardwareJoystick(int port)
    : InputHardware("JOYSTICK " + std::to_string(port + 1), "joystick"), port(port) {
    for (const ButtonRow& row : kButtonRows) AddKey(row.name, row.button);
}

// The cases repeat the button numbers of the UP, DOWN, LEFT and RIGHT rows in kButtonRows, so a
// change to one of those rows is needed here too.
int InputHardwareJoystick::DirectionOfButton(int code) {
    switch (code) {
        case 9:
            return 0;
        case 11:
            return 1;
        case 8:
            return 2;
        case 10:
            return 3;
        default:
            return -1;
    }
}

void InputHardwareJoystick::Update() {
    float y = PadAxisY(port);
    float x = PadAxisX(port);
    SetDirectionState(0, y >= 1.0f);
    SetDirectionState(1, y <= -1.0f);
    SetDirectionState(2, x <= -1.0f);
    SetDirectionState(3, x >= 1.0f);
}

void InputHardwareJoystick::SetDirectionState(int index, bool pressed) {
    if (index < 0 || index > 3) return;
    auto i = static_cast<size_t>(index);
    // The old state is read before it is cleared, because a hit is the change from 0 to 1: a stick
    // held for three ticks gives hits 1, 0, 0.
    int wasHeld = directionHeld[i];
    directionHits[i] = 0;
    directionHeld[i] = 0;
    if (pressed) {
        directionHeld[i] = 1;
        if (wasHeld == 0) directionHits[i] = 1;
    }
}

int InputHardwareJoystick::GetCodeHits(int code) {
    int hits = PadButtonPresses(code, port);
    int direction = DirectionOfButton(code);
    // The pad and the stick pressed in one tick count once, not twice.
    if (direction >= 0) hits = std::max(hits, directionHits[static_cast<size_t>(direction)]);
    return hits;
}

bool InputHardwareJoystick::IsCodeDown(int code) {
    bool down = PadButtonHeld(code, port);
    int direction = DirectionOfButton(code);
    if (direction >= 0) down = down || directionHeld[static_cast<size_t>(direction)] != 0;
    return down;
}
