/*
 * Keeps held states and press counts in separate arrays indexed by key code, so clearing the
 * counts leaves held keys held. Codes and ports out of range are ignored on writing and read as
 * false or zero.
 */
#include "platform/common/input_tables.h"

#include <climits>

bool InputTables::Held(int code) const {
    return Valid(code) && held_[code];
}

int InputTables::Presses(int code) const {
    return Valid(code) ? presses_[code] : 0;
}

// Counts each call, even when the key is already held.
void InputTables::Down(int code) {
    if (!Valid(code)) return;
    held_[code] = true;
    if (presses_[code] < INT_MAX) ++presses_[code];
}

void InputTables::Up(int code) {
    if (Valid(code)) held_[code] = false;
}

void InputTables::SetPolled(int code, bool down) {
    if (!Valid(code)) return;
    // Must run before held_ is overwritten: polls of down, down, up, down count two presses.
    if (down && !held_[code] && presses_[code] < INT_MAX) ++presses_[code];
    held_[code] = down;
}

void InputTables::ClearPresses() {
    presses_.fill(0);
}

void InputTables::ClearAll() {
    held_.fill(false);
    presses_.fill(0);
    for (auto& a : axes_) a = {0.0f, 0.0f};
}

void InputTables::SetPadAxes(int port, float x, float y) {
    if (port < 0 || port >= kPadPorts) return;
    axes_[port] = {x, y};
}

float InputTables::PadX(int port) const {
    return (port >= 0 && port < kPadPorts) ? axes_[port][0] : 0.0f;
}

float InputTables::PadY(int port) const {
    return (port >= 0 && port < kPadPorts) ? axes_[port][1] : 0.0f;
}
