/*
 * Plays keys, pad buttons and stick moves into a headless backend and checks what the named input
 * devices report. Devices read keys and buttons from the backend at the moment they are asked, but
 * a stick move turns into a direction only in UpdateInputHardware. A hit lasts until the backend's
 * next Tick, while a held key stays down until it is released. The devices sit in one shared list,
 * and its order decides which device a search for a hit reports first.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/input/input_devices.h"
#include "framework/input/input_joystick.h"
#include "framework/input/input_keyboard.h"
#include "framework/input/input_mapping.h"
#include "platform/headless/headless_backend.h"

namespace {

// One expected key of a device; its place in the table matters as much as its name and code.
struct Row {
    std::string name;
    int code;
};

// Written out in full, in numbers, so that a wrong row, a wrong order or a
// wrong named code (platform/platform.h) shows.
const std::vector<Row> kKeyboardTable = {
    {"TAB", 9},        {"ENTER", 13},     {"ESC", 27},       {"SPACE", 32},     {"SHIFT", 16},
    {"CTRL", 17},      {"F1", 112},       {"F2", 113},       {"F3", 114},       {"F4", 115},
    {"F5", 116},       {"F6", 117},       {"F7", 118},       {"F8", 119},       {"F9", 120},
    {"F10", 121},      {"F11", 122},      {"F12", 123},      {"0", 48},         {"1", 49},
    {"2", 50},         {"3", 51},         {"4", 52},         {"5", 53},         {"6", 54},
    {"7", 55},         {"8", 56},         {"9", 57},         {"A", 65},         {"B", 66},
    {"C", 67},         {"D", 68},         {"E", 69},         {"F", 70},         {"G", 71},
    {"H", 72},         {"I", 73},         {"J", 74},         {"K", 75},         {"L", 76},
    {"M", 77},         {"N", 78},         {"O", 79},         {"P", 80},         {"Q", 81},
    {"R", 82},         {"S", 83},         {"T", 84},         {"U", 85},         {"V", 86},
    {"W", 87},         {"X", 88},         {"Y", 89},         {"Z", 90},         {"~", 192},
    {"-", 189},        {"=", 187},        {"[", 219},        {"]", 221},        {"\\", 220},
    {";", 186},        {"\"", 222},       {",", 188},        {".", 190},        {"/", 191},
    {"BACKSPACE", 8},  {"PAGEUP", 33},    {"PAGEDOWN", 34},  {"END", 35},       {"HOME", 36},
    {"LEFT", 37},      {"UP", 38},        {"RIGHT", 39},     {"DOWN", 40},      {"INS", 45},
    {"DEL", 46},       {"NUMPAD 0", 96},  {"NUMPAD 1", 97},  {"NUMPAD 2", 98},  {"NUMPAD 3", 99},
    {"NUMPAD 4", 100}, {"NUMPAD 5", 101}, {"NUMPAD 6", 102}, {"NUMPAD 7", 103}, {"NUMPAD 8", 104},
    {"NUMPAD 9", 105}, {"NUMPAD *", 106}, {"NUMPAD +", 107}, {"NUMPAD -", 109}, {"NUMPAD .", 110},
    {"NUMPAD /", 111}, {"LFT CLICK", 1},  {"RGT CLICK", 2},  {"MID CLICK", 3},
};

// Rows do not follow the codes: LEFT comes first with code 8. The four direction rows are also
// what the stick sets.
const std::vector<Row> kJoystickTable = {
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

void ExpectTable(InputHardware& device, const std::vector<Row>& table) {
    // Stops the helper when the sizes differ, since the loop indexes the device's keys by the
    // table's length. It leaves only this function, not the calling test.
    ASSERT_EQ(device.Keys().size(), table.size());
    // Catches a name listed twice in the table, for which FindKey could return only one of the
    // entries.
    std::set<std::string> names;
    for (size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(table[i].name);
        EXPECT_EQ(device.Keys()[i].name, table[i].name);
        EXPECT_EQ(device.Keys()[i].code, table[i].code);
        // The lines above check the order of the rows; this checks the separate path that goes by
        // name.
        const InputEntry* entry = device.FindKey(table[i].name);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->code, table[i].code);
        names.insert(table[i].name);
    }
    EXPECT_EQ(names.size(), table.size());
}

// The game's devices, registered in the game's order.
class InputDevicesTest : public ::testing::Test {
  protected:
    // The four joysticks go in before the keyboard, and the tests of DeviceWithKeyHit rely on that
    // order. Ports count from 0 and names from 1, so port 0 is "JOYSTICK 1".
    void SetUp() override {
        for (int port = 0; port < 4; ++port) {
            RegisterInputHardware(std::make_unique<InputHardwareJoystick>(port));
        }
        // The list takes ownership and hands back a plain pointer, good until the list is
        // released.
        keyboard = RegisterInputHardware(std::make_unique<InputKeyboard>("KEYBOARD + MOUSE"));
        pad = static_cast<InputHardwareJoystick*>(FindInputHardware("JOYSTICK 1"));
    }
    // The list is shared beyond this fixture, so it is emptied here; otherwise the next test would
    // meet these devices. keyboard and pad must not be used after this.
    void TearDown() override { ReleaseInputHardware(); }

    // The end of one update tick, then the next tick's device refresh.
    void NextTick() {
        // Old hits end first, and then the refresh reads the axes, so a fresh stick hit is there
        // when the test looks.
        backend.Tick();
        UpdateInputHardware();
    }

    // A member, so it exists before SetUp registers the devices and outlasts their release in
    // TearDown.
    HeadlessBackend backend;
    InputHardware* keyboard = nullptr;
    InputHardwareJoystick* pad = nullptr;
};

}  // namespace

TEST_F(InputDevicesTest, KeyboardHasEveryNamedKeyInTableOrder) {
    EXPECT_EQ(keyboard->GetKind(), "keyboard");
    ExpectTable(*keyboard, kKeyboardTable);
    EXPECT_EQ(keyboard->FindKey("ALT"), nullptr);
}

TEST_F(InputDevicesTest, JoysticksHaveEveryNamedButtonInTableOrder) {
    for (int port = 0; port < 4; ++port) {
        std::string name = "JOYSTICK " + std::to_string(port + 1);
        SCOPED_TRACE(name);
        // Gives null both for a missing device and for one of another class.
        auto* joystick = dynamic_cast<InputHardwareJoystick*>(FindInputHardware(name));
        ASSERT_NE(joystick, nullptr);
        EXPECT_EQ(joystick->GetPort(), port);
        EXPECT_EQ(joystick->GetKind(), "joystick");
        ExpectTable(*joystick, kJoystickTable);
    }
    // Names must match in case, and there is no fifth port.
    EXPECT_EQ(FindInputHardware("joystick 1"), nullptr);
    EXPECT_EQ(FindInputHardware("JOYSTICK 5"), nullptr);
}

TEST_F(InputDevicesTest, HitsLastOneTickWhileHeldKeysStayDown) {
    // No update is needed: the keyboard sees the press, and counts one hit, at once.
    backend.PressKey(kKeyNumpadDivide);
    EXPECT_TRUE(keyboard->IsKeyDown("NUMPAD /"));
    EXPECT_EQ(keyboard->GetKeyHits("NUMPAD /"), 1);
    NextTick();
    EXPECT_TRUE(keyboard->IsKeyDown("NUMPAD /"));
    EXPECT_EQ(keyboard->GetKeyHits("NUMPAD /"), 0);
    backend.ReleaseKey(kKeyNumpadDivide);
    EXPECT_FALSE(keyboard->IsKeyDown("NUMPAD /"));

    backend.TapKey(kMouseRight);  // down and up within one tick still counts
    EXPECT_FALSE(keyboard->IsKeyDown("RGT CLICK"));
    EXPECT_EQ(keyboard->GetKeyHits("RGT CLICK"), 1);
}

TEST_F(InputDevicesTest, UnknownNamesAndCodesGiveNothing) {
    // The backend holds the key, but the device knows only the keys in its table, so neither a
    // search nor a name finds it.
    backend.PressKey(kKeyAlt);  // alt has no row
    EXPECT_EQ(keyboard->GetHitKeyName(), "");
    EXPECT_FALSE(keyboard->IsKeyDown("ALT"));
    EXPECT_EQ(keyboard->GetKeyHits("ALT"), 0);
    // Codes that have no row, negative and very large ones among them, read as up and without
    // hits.
    for (int code : {0, -1, 512, 100000}) {
        EXPECT_FALSE(keyboard->IsCodeDown(code));
        EXPECT_EQ(keyboard->GetCodeHits(code), 0);
    }
}

TEST_F(InputDevicesTest, FirstHitKeyFollowsTableOrder) {
    // W is pressed first, but A stands earlier in the table and is the one reported.
    backend.PressKey('W');
    backend.PressKey('A');
    EXPECT_EQ(keyboard->GetHitKeyName(), "A");
    NextTick();
    EXPECT_EQ(keyboard->GetHitKeyName(), "");
}

struct StickCase {
    float x, y;
    const char* held;  // the one direction held, or ""
};

// Positive y is UP and positive x is RIGHT. A value of 0.99 is not enough, and neither is a
// diagonal of 0.5 on both axes.
TEST_F(InputDevicesTest, StickCountsOnlyAtFullDeflection) {
    const StickCase cases[] = {
        {0.0f, 0.99f, ""},     {0.0f, 1.0f, "UP"},    {0.0f, -0.99f, ""},
        {0.0f, -1.0f, "DOWN"}, {-0.99f, 0.0f, ""},    {-1.0f, 0.0f, "LEFT"},
        {0.99f, 0.0f, ""},     {1.0f, 0.0f, "RIGHT"}, {0.5f, 0.5f, ""},
    };
    for (const StickCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        // Centres the stick for a tick between cases, so that each full push is a new one and
        // counts as a hit.
        backend.SetPadAxes(0, 0, 0);
        NextTick();
        backend.SetPadAxes(0, c.x, c.y);
        NextTick();
        for (const char* direction : {"UP", "DOWN", "LEFT", "RIGHT"}) {
            // Made a std::string so that the text is compared and not the two pointers.
            bool expected = std::string(direction) == c.held;
            EXPECT_EQ(pad->IsKeyDown(direction), expected) << direction;
            EXPECT_EQ(pad->GetKeyHits(direction), expected ? 1 : 0) << direction;
        }
        EXPECT_EQ(pad->GetHitKeyName(), c.held);
        // Still held on the next ticks, but hit only once.
        NextTick();
        NextTick();
        // Skips the cases with an empty name, in which no direction is held.
        if (*c.held) {
            EXPECT_TRUE(pad->IsKeyDown(c.held));
            EXPECT_EQ(pad->GetKeyHits(c.held), 0);
        }
    }
}

TEST_F(InputDevicesTest, PadButtonAndStickTogetherCountOnce) {
    // Code 9 is UP in the table, the same key that the stick gives with y at 1.
    backend.PressPadButton(0, 9);
    backend.SetPadAxes(0, 0, 1.0f);
    // Refreshes without a Tick, which would end the button's hit before it could be counted
    // together with the stick.
    UpdateInputHardware();
    EXPECT_EQ(pad->GetKeyHits("UP"), 1);
    EXPECT_TRUE(pad->IsKeyDown("UP"));
    // The pad button alone keeps UP held once the stick is back.
    backend.SetPadAxes(0, 0, 0);
    NextTick();
    EXPECT_TRUE(pad->IsKeyDown("UP"));
    // Seen at once, since the button state needs no refresh.
    backend.ReleasePadButton(0, 9);
    EXPECT_FALSE(pad->IsKeyDown("UP"));
}

TEST_F(InputDevicesTest, EachPortReadsItsOwnJoystick) {
    // Port 1 is "JOYSTICK 2" and button 0 is its A; the stick below belongs to port 2, which is
    // "JOYSTICK 3". The first pad must notice neither.
    backend.PressPadButton(1, 0);
    backend.SetPadAxes(2, 1.0f, 0);
    UpdateInputHardware();
    EXPECT_EQ(pad->GetHitKeyName(), "");
    EXPECT_EQ(FindInputHardware("JOYSTICK 2")->GetHitKeyName(), "A");
    EXPECT_TRUE(FindInputHardware("JOYSTICK 3")->IsKeyDown("RIGHT"));
    EXPECT_FALSE(FindInputHardware("JOYSTICK 4")->IsKeyDown("RIGHT"));
}

TEST_F(InputDevicesTest, DeviceWithKeyHitWalksTheListInOrder) {
    // Without any hit the answer is an empty name.
    EXPECT_EQ(DeviceWithKeyHit(nullptr), "");
    backend.PressKey(' ');
    EXPECT_EQ(DeviceWithKeyHit(nullptr), "KEYBOARD + MOUSE");
    // Joysticks stand before the keyboard in the list, and port 1 before port 3, so "JOYSTICK 2"
    // wins although it was pressed last.
    backend.PressPadButton(3, 7);
    backend.PressPadButton(1, 7);
    EXPECT_EQ(DeviceWithKeyHit(nullptr), "JOYSTICK 2");
}

TEST_F(InputDevicesTest, DeviceWithKeyHitPassesOverTheOtherPlayersKeys) {
    InputMapping player1(keyboard);
    const char* keys[] = {"W", "S", "A", "D", "ENTER", "SPACE", "CTRL", "Q"};
    // These are the keys player 1 already uses, so a hit on one of them must not offer the
    // keyboard to someone else.
    for (int slot = 0; slot < 8; ++slot) player1.SetButton(slot, keys[slot]);

    backend.PressKey('W');
    EXPECT_EQ(DeviceWithKeyHit(&player1), "");
    // With no mapping to pass over, the same hit counts.
    EXPECT_EQ(DeviceWithKeyHit(nullptr), "KEYBOARD + MOUSE");
    // Only the first hit key counts: W comes before UP in the table.
    backend.PressKey(kKeyUp);
    EXPECT_EQ(DeviceWithKeyHit(&player1), "");
    // Ends the hit on W. UP was not released, yet pressing it again below counts as a new hit and
    // is now the first in the table.
    NextTick();
    backend.PressKey(kKeyUp);
    EXPECT_EQ(DeviceWithKeyHit(&player1), "KEYBOARD + MOUSE");
}

TEST(InputDeviceListTest, NothingBeforeTheListExists) {
    HeadlessBackend backend;
    // Empties the list in case something is left in it; the calls below must then cope with having
    // no devices.
    ReleaseInputHardware();
    backend.PressKey('W');
    UpdateInputHardware();
    EXPECT_FALSE(InputDevicesExist());
    EXPECT_EQ(FindInputHardware("KEYBOARD + MOUSE"), nullptr);
    EXPECT_EQ(DeviceWithKeyHit(nullptr), "");
}

TEST(InputHardwareTest, ANameAddedTwiceFindsItsLaterEntry) {
    InputHardware device("PLAIN", "other");
    device.AddKey("K", 5);
    device.AddKey("K", 6);
    // The lookup by name moves to the later entry, while the list keeps both rows.
    EXPECT_EQ(device.FindKey("K")->code, 6);
    EXPECT_EQ(device.Keys().size(), 2u);
    EXPECT_FALSE(device.IsKeyDown("K"));  // the base device holds nothing
}
