/*
 * Builds the key table of the keyboard and mouse device from fixed rows and counted ranges, then
 * answers code queries from the platform. The order of the constructor's additions is the order in
 * which GetHitKeyName searches, so of two keys hit in one tick the earlier addition is reported.
 */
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
    {"TAB", kKeyTab},     {"ENTER", kKeyEnter}, {"ESC", kKeyEsc},
    {"SPACE", kKeySpace}, {"SHIFT", kKeyShift}, {"CTRL", kKeyCtrl},
};
constexpr KeyRow kPunctuationRows[] = {
    {"~", kKeyGrave},        {"-", kKeyMinus},      {"=", kKeyEquals},    {"[", kKeyLeftBracket},
    {"]", kKeyRightBracket}, {"\\", kKeyBackslash}, {";", kKeySemicolon}, {"\"", kKeyQuote},
    {",", kKeyComma},        {".", kKeyPeriod},     {"/", kKeySlash},
};
constexpr KeyRow kNavigationRows[] = {
    {"BACKSPACE", kKeyBackspace},
    {"PAGEUP", kKeyPageUp},
    {"PAGEDOWN", kKeyPageDown},
    {"END", kKeyEnd},
    {"HOME", kKeyHome},
    {"LEFT", kKeyLeft},
    {"UP", kKeyUp},
    {"RIGHT", kKeyRight},
    {"DOWN", kKeyDown},
    {"INS", kKeyInsert},
    {"DEL", kKeyDelete},
};
constexpr KeyRow kKeypadRows[] = {
    {"NUMPAD *", kKeyNumpadMultiply}, {"NUMPAD +", kKeyNumpadAdd},
    {"NUMPAD -", kKeyNumpadSubtract}, {"NUMPAD .", kKeyNumpadDecimal},
    {"NUMPAD /", kKeyNumpadDivide},
};
constexpr KeyRow kMouseRows[] = {
    {"LFT CLICK", kMouseLeft}, {"RGT CLICK", kMouseRight}, {"MID CLICK", kMouseMiddle}};

// Codes outside this range read as not pressed and are not passed to the platform. The mouse codes
// go through the same test.
bool IsKeyCode(int code) {
    return code >= 1 && code <= kLastKeyCode;
}

}  // namespace

InputKeyboard::InputKeyboard(std::string name) : InputHardware(std::move(name), "keyboard") {
    for (const KeyRow& row : kSpecialRows) AddKey(row.name, row.code);
    // Names count from 1 but offsets from 0, so F12 gets kKeyF1 + 11. This and the other counted
    // loops rely on consecutive platform codes.
    for (int i = 1; i <= 12; ++i) AddKey("F" + std::to_string(i), kKeyF1 + i - 1);
    for (int i = 0; i <= 9; ++i) AddKey(std::string(1, static_cast<char>('0' + i)), kKey0 + i);
    for (int i = 0; i < 26; ++i) AddKey(std::string(1, static_cast<char>('A' + i)), kKeyA + i);
    for (const KeyRow& row : kPunctuationRows) AddKey(row.name, row.code);
    for (const KeyRow& row : kNavigationRows) AddKey(row.name, row.code);
    // The prefix keeps these names apart from the digits added above; a plain "7" here would take
    // over the index entry of the main row's 7.
    for (int i = 0; i <= 9; ++i) AddKey("NUMPAD " + std::to_string(i), kKeyNumpad0 + i);
    for (const KeyRow& row : kKeypadRows) AddKey(row.name, row.code);
    // Added last, so a click is reported as the hit key only when no keyboard key was hit in that
    // tick.
    for (const KeyRow& row : kMouseRows) AddKey(row.name, row.code);
}

int InputKeyboard::GetCodeHits(int code) {
    return IsKeyCode(code) ? KeyPresses(code) : 0;
}

bool InputKeyboard::IsCodeDown(int code) {
    return IsKeyCode(code) && KeyHeld(code);
}
