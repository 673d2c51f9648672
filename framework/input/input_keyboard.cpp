#include "framework/input/input_keyboard.h"

#include <utility>

#include "platform/platform.h"

namespace {

struct KeyRow {
    const char* name;
    int code;
};

// In the order the input configuration finds hit keys in.
constexpr KeyRow kSpecialRows[] = {
    {"TAB", 9}, {"ENTER", 13}, {"ESC", 27}, {"SPACE", 32}, {"SHIFT", 16}, {"CTRL", 17},
};
constexpr KeyRow kPunctuationRows[] = {
    {"~", 192}, {"-", 189},  {"=", 187}, {"[", 219}, {"]", 221}, {"\\", 220},
    {";", 186}, {"\"", 222}, {",", 188}, {".", 190}, {"/", 191},
};
constexpr KeyRow kNavigationRows[] = {
    {"BACKSPACE", 8}, {"PAGEUP", 33}, {"PAGEDOWN", 34}, {"END", 35}, {"HOME", 36}, {"LEFT", 37},
    {"UP", 38},       {"RIGHT", 39},  {"DOWN", 40},     {"INS", 45}, {"DEL", 46},
};
constexpr KeyRow kKeypadRows[] = {
    {"NUMPAD *", 106}, {"NUMPAD +", 107}, {"NUMPAD -", 109}, {"NUMPAD .", 110}, {"NUMPAD /", 111},
};
constexpr KeyRow kMouseRows[] = {{"LFT CLICK", 1}, {"RGT CLICK", 2}, {"MID CLICK", 3}};

bool IsKeyCode(int code) {
    return code >= 1 && code <= 511;
}

}  // namespace

InputKeyboard::InputKeyboard(std::string name) : InputHardware(std::move(name), "keyboard") {
    for (const KeyRow& row : kSpecialRows) AddKey(row.name, row.code);
    for (int i = 1; i <= 12; ++i) AddKey("F" + std::to_string(i), 111 + i);
    for (int i = 0; i <= 9; ++i) AddKey(std::string(1, static_cast<char>('0' + i)), 48 + i);
    for (int i = 0; i < 26; ++i) AddKey(std::string(1, static_cast<char>('A' + i)), 65 + i);
    for (const KeyRow& row : kPunctuationRows) AddKey(row.name, row.code);
    for (const KeyRow& row : kNavigationRows) AddKey(row.name, row.code);
    for (int i = 0; i <= 9; ++i) AddKey("NUMPAD " + std::to_string(i), 96 + i);
    for (const KeyRow& row : kKeypadRows) AddKey(row.name, row.code);
    for (const KeyRow& row : kMouseRows) AddKey(row.name, row.code);
}

int InputKeyboard::GetCodeHits(int code) {
    return IsKeyCode(code) ? KeyPresses(code) : 0;
}

bool InputKeyboard::IsCodeDown(int code) {
    return IsKeyCode(code) && KeyHeld(code);
}
