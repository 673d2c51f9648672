// Key, mouse and pad mappings of the windowed backend (no window needed).
#include "platform/gl/input_map.h"

#include <gtest/gtest.h>

#include "platform/common/input_tables.h"

namespace {

TEST(KeyMap, GlfwTokensGiveTheGameCodes) {
    // GLFW token values as in glfw3.h.
    const std::pair<int, int> cases[] = {
        {258, 9},   {257, 13},   {335, 13},  {256, 27},  {32, 32},   {340, 16},  {344, 16},
        {341, 17},  {345, 17},   {290, 112}, {301, 123}, {48, 48},   {57, 57},   {65, 65},
        {90, 90},   {96, 192},   {45, 189},  {61, 187},  {91, 219},  {93, 221},  {92, 220},
        {59, 186},  {39, 222},   {44, 188},  {46, 190},  {47, 191},  {259, 8},   {266, 33},
        {267, 34},  {269, 35},   {268, 36},  {263, 37},  {265, 38},  {262, 39},  {264, 40},
        {260, 45},  {261, 46},   {320, 96},  {329, 105}, {332, 106}, {334, 107}, {333, 109},
        {330, 110}, {331, 111},  {342, 0},   {346, 0},   {280, 0},   {302, 0},   {336, 0},
        {-1, 0},    {100000, 0},
    };
    for (const auto& [glfw, code] : cases) EXPECT_EQ(KeyCodeForGlfwKey(glfw), code) << glfw;
    EXPECT_EQ(KeyCodeForGlfwMouseButton(0), 1);
    EXPECT_EQ(KeyCodeForGlfwMouseButton(1), 2);
    EXPECT_EQ(KeyCodeForGlfwMouseButton(2), 3);
    EXPECT_EQ(KeyCodeForGlfwMouseButton(3), 0);
}

TEST(KeyMap, RepeatIsNoPressAndBothShiftsMergeIntoOneCode) {
    constexpr int kRelease = 0, kPress = 1, kRepeat = 2;
    constexpr int kLeftShift = 340, kRightShift = 344, kW = 87, kKpEnter = 335;
    InputTables table;
    KeyboardTracker keys;
    keys.OnKey(kW, kPress, table);
    keys.OnKey(kW, kRepeat, table);
    keys.OnKey(kW, kRepeat, table);
    EXPECT_EQ(table.Presses(87), 1);
    keys.OnKey(kLeftShift, kPress, table);
    keys.OnKey(kRightShift, kPress, table);
    EXPECT_EQ(table.Presses(16), 2);  // one per physical press
    keys.OnKey(kLeftShift, kRelease, table);
    EXPECT_TRUE(table.Held(16));  // the right one is still down
    keys.OnKey(kRightShift, kRelease, table);
    EXPECT_FALSE(table.Held(16));
    keys.OnKey(kKpEnter, kPress, table);
    EXPECT_EQ(table.Presses(13), 1);
    keys.OnKey(-1, kPress, table);   // an unknown key changes nothing
    keys.OnKey(342, kPress, table);  // nor does alt
    EXPECT_EQ(table.Presses(0), 0);
}

TEST(PadMap, GamepadButtonsAndStickInTheGameNumbering) {
    // GLFW gamepad button order -> the game's pad button.
    const int gameButtonOf[15] = {0, 1, 2, 3, 4, 5, 6, 7, 14, 12, 13, 9, 10, 11, 8};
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
    const std::pair<float, float> sat[] = {
        {0.89f, 0.89f}, {0.9f, 1.0f}, {-0.9f, -1.0f}, {-1.0f, -1.0f}, {0, 0}};
    for (const auto& [in, out] : sat) EXPECT_EQ(SaturateStickAxis(in), out) << in;
}

TEST(PadMap, PlainJoysticksUseRawButtonsHatAndFirstAxes) {
    unsigned char buttons[20] = {};
    buttons[2] = 1;
    buttons[17] = 1;                  // beyond the 15 named buttons: ignored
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
    PadState empty = PadFromJoystick(nullptr, 0, nullptr, 0, nullptr, 0);
    EXPECT_EQ(empty.x, 0.0f);
}

}  // namespace
