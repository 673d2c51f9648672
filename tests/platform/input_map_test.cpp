// Key, mouse and pad mappings of the windowed backend (no window needed).
#include "platform/gl/input_map.h"

#include <gtest/gtest.h>

#include "platform/common/input_tables.h"

namespace {

// Feeds made-up GLFW tokens, button arrays, axes and hat bits to the mapping functions and
// compares the results with the game's own codes. The key tests start with the stateless lookups,
// then send press, repeat and release events through a KeyboardTracker into an InputTables, which
// counts presses and keeps held state per game code. The pad tests build a fresh PadState from
// each set of arrays, so nothing carries over between them.
TEST(KeyMap, GlfwTokensGiveTheGameCodes) {
    // GLFW token values as in glfw3.h.
    const std::pair<int, int> cases[] = {
        {258, kKeyTab},
        {257, kKeyEnter},
        {335, kKeyEnter},
        {256, kKeyEsc},
        {32, kKeySpace},
        {340, kKeyShift},
        {344, kKeyShift},
        {341, kKeyCtrl},
        {345, kKeyCtrl},
        {290, kKeyF1},
        {301, kKeyF1 + 11},
        {48, kKey0},
        {57, kKey0 + 9},
        {65, kKeyA},
        {90, kKeyA + 25},
        {96, kKeyGrave},
        {45, kKeyMinus},
        {61, kKeyEquals},
        {91, kKeyLeftBracket},
        {93, kKeyRightBracket},
        {92, kKeyBackslash},
        {59, kKeySemicolon},
        {39, kKeyQuote},
        {44, kKeyComma},
        {46, kKeyPeriod},
        {47, kKeySlash},
        {259, kKeyBackspace},
        {266, kKeyPageUp},
        {267, kKeyPageDown},
        {269, kKeyEnd},
        {268, kKeyHome},
        {263, kKeyLeft},
        {265, kKeyUp},
        {262, kKeyRight},
        {264, kKeyDown},
        {260, kKeyInsert},
        {261, kKeyDelete},
        {320, kKeyNumpad0},
        {329, kKeyNumpad0 + 9},
        {332, kKeyNumpadMultiply},
        {334, kKeyNumpadAdd},
        {333, kKeyNumpadSubtract},
        {330, kKeyNumpadDecimal},
        {331, kKeyNumpadDivide},
        {342, 0},  // left alt
        {346, 0},  // right alt
        {280, 0},  // caps lock
        {302, 0},  // F13
        {336, 0},  // keypad =
        {-1, 0},
        {100000, 0},
    };
    // Code 0 means that the game has no use for the key. It is also the answer for -1, GLFW's
    // unknown key, and for 100000, which is beyond the last GLFW token.
    for (const auto& [glfw, code] : cases) EXPECT_EQ(KeyCodeForGlfwKey(glfw), code) << glfw;
    EXPECT_EQ(KeyCodeForGlfwMouseButton(0), kMouseLeft);
    EXPECT_EQ(KeyCodeForGlfwMouseButton(1), kMouseRight);
    EXPECT_EQ(KeyCodeForGlfwMouseButton(2), kMouseMiddle);
    EXPECT_EQ(KeyCodeForGlfwMouseButton(3), 0);
}

// Two physical keys share one game code, so a release may only clear the held state once the other
// key is up as well.
TEST(KeyMap, RepeatIsNoPressAndBothShiftsMergeIntoOneCode) {
    constexpr int kRelease = 0, kPress = 1, kRepeat = 2;
    constexpr int kLeftShift = 340, kRightShift = 344, kW = 87, kKpEnter = 335;  // GLFW tokens
    InputTables table;
    KeyboardTracker keys;
    keys.OnKey(kW, kPress, table);
    keys.OnKey(kW, kRepeat, table);
    keys.OnKey(kW, kRepeat, table);
    EXPECT_EQ(table.Presses('W'), 1);
    keys.OnKey(kLeftShift, kPress, table);
    keys.OnKey(kRightShift, kPress, table);
    EXPECT_EQ(table.Presses(kKeyShift), 2);  // one per physical press
    keys.OnKey(kLeftShift, kRelease, table);
    EXPECT_TRUE(table.Held(kKeyShift));  // the right one is still down
    keys.OnKey(kRightShift, kRelease, table);
    EXPECT_FALSE(table.Held(kKeyShift));
    keys.OnKey(kKpEnter, kPress, table);
    EXPECT_EQ(table.Presses(kKeyEnter), 1);
    keys.OnKey(-1, kPress, table);   // an unknown key changes nothing
    keys.OnKey(342, kPress, table);  // nor does alt
    // Unmapped keys translate to 0, so a tracker that recorded them would show up as presses of
    // code 0.
    EXPECT_EQ(table.Presses(0), 0);
}

TEST(PadMap, GamepadButtonsAndStickInTheGameNumbering) {
    // GLFW gamepad button order -> the game's pad button.
    const int gameButtonOf[15] = {0, 1, 2, 3, 4, 5, 6, 7, 14, 12, 13, 9, 10, 11, 8};
    // One button is pressed at a time and all 15 outputs are checked, so a swapped or doubled
    // mapping shows: g = 8 must set buttons[14] and nothing else.
    for (int g = 0; g < 15; ++g) {
        unsigned char buttons[15] = {};
        buttons[g] = 1;
        const float axes[6] = {};
        PadState p = PadFromGamepad(buttons, axes);
        for (int b = 0; b < 15; ++b) EXPECT_EQ(p.buttons[b], b == gameButtonOf[g]) << g << " " << b;
    }
    const unsigned char none[15] = {};
    const float axes[6] = {0.95f, 0.5f, 0, 0, 0, 0};
    PadState p = PadFromGamepad(none, axes);
    EXPECT_EQ(p.x, 1.0f);   // saturated at full travel
    EXPECT_EQ(p.y, -0.5f);  // GLFW's down is the game's negative
    // The threshold of 0.9 is inclusive and works in both directions; 0.89 passes through
    // unchanged.
    const std::pair<float, float> sat[] = {
        {0.89f, 0.89f}, {0.9f, 1.0f}, {-0.9f, -1.0f}, {-1.0f, -1.0f}, {0, 0}};
    for (const auto& [in, out] : sat) EXPECT_EQ(SaturateStickAxis(in), out) << in;
}

TEST(PadMap, PlainJoysticksUseRawButtonsHatAndFirstAxes) {
    unsigned char buttons[20] = {};
    buttons[2] = 1;
    buttons[17] = 1;                  // beyond the 15 named buttons: ignored
    // GLFW's hat bits are up 1, right 2, down 4 and left 8. They land on the numbers the gamepad's
    // directional buttons get: left 8, up 9, right 10, down 11.
    const unsigned char hat = 1 | 8;  // up and left
    const float axes[2] = {-1.0f, -1.0f};
    PadState p = PadFromJoystick(buttons, 20, &hat, 1, axes, 2);
    EXPECT_TRUE(p.buttons[2]);
    EXPECT_TRUE(p.buttons[8]);  // left
    EXPECT_TRUE(p.buttons[9]);  // up
    EXPECT_FALSE(p.buttons[10]);
    EXPECT_FALSE(p.buttons[11]);
    EXPECT_EQ(p.x, -1.0f);
    EXPECT_EQ(p.y, 1.0f);
    // Null arrays come with zero counts and must give a centred stick without being read.
    PadState empty = PadFromJoystick(nullptr, 0, nullptr, 0, nullptr, 0);
    EXPECT_EQ(empty.x, 0.0f);
}

}  // namespace
