// Handing devices to the players on a running extended stage: the shared
// keyboard in each game mode, keyboard conflicts, a held joystick, no device.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "framework/display/sprite.h"
#include "framework/display/widgets/toast_popup.h"
#include "framework/input/input_devices.h"
#include "framework/text/label.h"
#include "framework/xml/base64.h"
#include "game/data/game_globals.h"
#include "game/data/saved_data.h"
#include "game/stage/device_assignment.h"
#include "game/stage/joystick_config_panel.h"
#include "game/stage/key_binding.h"
#include "game/stage/stage_ids.h"
#include "tests/game/app/app_fixture.h"

namespace {

constexpr int kKeySpace = 32;
constexpr int kKeyW = 87;
constexpr int kKeyUpArrow = 38;
constexpr int kKeyDownArrow = 40;
const std::string kJoystick1 = "JOYSTICK 1";

using Keys = std::array<std::string, 8>;
const Keys kPlayer1Keys = {"W", "S", "A", "D", "ENTER", "SPACE", "CTRL", "Q"};
const Keys kPlayer2Keys = {"UP",  "DOWN",      "LEFT",      "RIGHT",
                           "INS", "LFT CLICK", "RGT CLICK", "MID CLICK"};

Keys KeysOf(const PlayerData& player) {
    Keys keys;
    for (int slot = 0; slot < 8; ++slot)
        keys[static_cast<size_t>(slot)] = player.inputMapping->GetKeyName(slot);
    return keys;
}

class DeviceEvents : public EventListener {
  public:
    std::vector<Object*> players;
    void OnEvent(Object* source, int eventId, Object* data) override { players.push_back(data); }
};

class DeviceAssignmentTest : public AppTest {
  protected:
    ProbeExtendedStage* title = nullptr;
    DeviceEvents events;

    void SetUp() override {
        AppTest::SetUp();
        game->stages = [this](int id) -> std::unique_ptr<Stage> {
            auto s = std::make_unique<ProbeExtendedStage>();
            s->New(1);
            title = s.get();
            return s;
        };
        Start();
        game->JumpToTitle();
        ASSERT_TRUE(StepUntilRunning());
        AddListener(&events, game.get(), kPlayerDeviceChangedEvent);
    }
    void Tap(int key) {
        backend.TapKey(key);
        backend.Step(16);
    }
    // The label of the badge a toast shows.
    static Label* BadgeLabel(ToastPopup* toast) {
        if (!toast->content) return nullptr;
        GDO* badge = toast->content;
        return dynamic_cast<Label*>(badge->GetChild(badge->ChildCount() - 1));
    }
};

TEST_F(DeviceAssignmentTest, SharedKeyboardInEachMode) {
    for (int mode : {kGameModeSingle, kGameModeTwoPlayers}) {
        SCOPED_TRACE(mode);
        player1Data->inputMapping.reset();
        player2Data->inputMapping.reset();
        events.players.clear();
        gameMode = mode;

        Tap(kKeySpace);
        ASSERT_TRUE(player1Data->inputMapping);
        EXPECT_EQ(player1Data->inputMapping->GetDeviceName(), kKeyboardDeviceName);
        EXPECT_EQ(KeysOf(*player1Data), kPlayer1Keys);
        EXPECT_EQ(events.players, std::vector<Object*>{player1Data.get()});
        ASSERT_NE(BadgeLabel(title->player1Toast), nullptr);
        EXPECT_EQ(BadgeLabel(title->player1Toast)->GetText(),
                  ColorCode(190, 190, 190) + kKeyboardDeviceName);

        Tap(kKeyW);  // player 1's own key gives player 2 nothing
        EXPECT_FALSE(player2Data->inputMapping);
        Tap(kKeyUpArrow);
        if (mode == kGameModeTwoPlayers) {
            ASSERT_TRUE(player2Data->inputMapping);
            EXPECT_EQ(player2Data->inputMapping->GetDeviceName(), kKeyboardDeviceName);
            EXPECT_EQ(KeysOf(*player2Data), kPlayer2Keys);
            EXPECT_TRUE(title->player2Toast->visible);
            EXPECT_EQ(events.players.size(), 2u);
        } else {
            EXPECT_FALSE(player2Data->inputMapping);  // the computer plays player 2
            EXPECT_EQ(events.players.size(), 1u);
        }
    }
}

TEST_F(DeviceAssignmentTest, KeyboardPlayersWhoseKeysCollideBothGetTheirDefaults) {
    gameMode = kGameModeTwoPlayers;
    Keys saved2 = kPlayer2Keys;
    saved2[0] = "W";  // collides with player 1's UP
    for (int slot = 0; slot < 8; ++slot)
        player2Data->deviceMappings["keyboard"].keys[static_cast<size_t>(slot)] =
            saved2[static_cast<size_t>(slot)];
    ASSERT_TRUE(AssignDevice(1, kKeyboardDeviceName));
    events.players.clear();
    ASSERT_TRUE(AssignDevice(2, kKeyboardDeviceName));
    EXPECT_EQ(KeysOf(*player1Data), kPlayer1Keys);
    EXPECT_EQ(KeysOf(*player2Data), kPlayer2Keys);
    EXPECT_EQ(player2Data->deviceMappings["keyboard"].keys[0], "UP");  // the defaults are kept
    EXPECT_EQ(events.players, (std::vector<Object*>{player2Data.get(), player1Data.get()}));
    EXPECT_TRUE(title->player1Toast->visible && title->player2Toast->visible);
    EXPECT_TRUE(title->inputConfigPanel->visible);  // so that both can check their keys
}

// One player sits on the keyboard with a changed key; the other joins on it
// with keys that clash. Both end on exactly their defaults, also the one who
// was seated, in memory and in the stored state.
struct ClashCase {
    const char* name;
    int seated;       // already on the keyboard
    int changedSlot;  // the seated player's key changed since joining
    const char* changedKey;
    int joiner;
    Keys joinerSaved;  // the joiner's keyboard keys from an earlier run; empty: none
    int joinKey;       // the key hit that gives the joiner the keyboard
};
void PrintTo(const ClashCase& c, std::ostream* os) {
    *os << c.name;
}

class KeyboardClashTest : public DeviceAssignmentTest,
                          public ::testing::WithParamInterface<ClashCase> {};

// The "mapping" element the stored text holds for a player on the keyboard only.
std::string StoredKeyboardMapping(int player, const Keys& keys) {
    std::string text =
        "<mapping player=\"" + std::to_string(player) + "\"><input device=\"keyboard\">";
    for (int slot = 0; slot < 8; ++slot)
        text += "<key id=\"" + std::to_string(slot) + "\">" + keys[static_cast<size_t>(slot)] +
                "</key>";
    return text + "</input></mapping>";
}

TEST_P(KeyboardClashTest, BothPlayersEndOnTheirDefaults) {
    const ClashCase& c = GetParam();
    gameMode = kGameModeTwoPlayers;
    PlayerData& seated = c.seated == 1 ? *player1Data : *player2Data;
    PlayerData& joiner = c.joiner == 1 ? *player1Data : *player2Data;
    if (!c.joinerSaved[0].empty()) joiner.deviceMappings["keyboard"].keys = c.joinerSaved;
    // By name, as the input configuration does, so player 2 can sit down first.
    ASSERT_TRUE(AssignDevice(c.seated, kKeyboardDeviceName));
    ASSERT_TRUE(AssignKey(c.seated, c.changedSlot, c.changedKey));
    ASSERT_EQ(seated.inputMapping->GetKeyName(c.changedSlot), c.changedKey);
    events.players.clear();

    Tap(c.joinKey);
    ASSERT_TRUE(joiner.inputMapping);
    ASSERT_EQ(joiner.inputMapping->GetDeviceName(), kKeyboardDeviceName);
    EXPECT_EQ(KeysOf(*player1Data), kPlayer1Keys);
    EXPECT_EQ(KeysOf(*player2Data), kPlayer2Keys);
    EXPECT_FALSE(player1Data->inputMapping->ConflictsWith(player2Data->inputMapping.get()));
    EXPECT_EQ(player1Data->deviceMappings["keyboard"].keys, kPlayer1Keys);
    EXPECT_EQ(player2Data->deviceMappings["keyboard"].keys, kPlayer2Keys);
    EXPECT_EQ(events.players, (std::vector<Object*>{&joiner, &seated}));
    EXPECT_TRUE(title->inputConfigPanel->visible);

    WriteSaveData();
    const std::string plain =
        UnscrambleWithKey(Base64ToString(backend.storedText), kSaveScrambleKey);
    EXPECT_NE(plain.find(StoredKeyboardMapping(1, kPlayer1Keys)), std::string::npos) << plain;
    EXPECT_NE(plain.find(StoredKeyboardMapping(2, kPlayer2Keys)), std::string::npos) << plain;
}

Keys WithKey(Keys keys, int slot, const char* key) {
    keys[static_cast<size_t>(slot)] = key;
    return keys;
}

INSTANTIATE_TEST_SUITE_P(
    Orders, KeyboardClashTest,
    ::testing::Values(
        // Player 1 moved UP onto player 2's up arrow; player 2 joins with the down arrow.
        ClashCase{"PlayerTwoJoins", 1, kActionUp, "UP", 2, Keys{}, kKeyDownArrow},
        // Player 2 moved START / PAUSE to P; player 1's keys saved in an earlier
        // run have UP on the up arrow.
        ClashCase{"PlayerOneJoins", 2, kActionStart, "P", 1, WithKey(kPlayer1Keys, kActionUp, "UP"),
                  kKeySpace}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeviceAssignmentTest, AHeldJoystickIsRefusedAndNoNameMeansNoDevice) {
    ASSERT_TRUE(AssignDevice(1, kJoystick1));
    events.players.clear();
    EXPECT_FALSE(AssignDevice(2, kJoystick1));
    EXPECT_FALSE(player2Data->inputMapping);
    EXPECT_TRUE(events.players.empty());
    ASSERT_TRUE(AssignDevice(2, "JOYSTICK 2"));
    EXPECT_EQ(player2Data->inputMapping->GetDeviceName(), "JOYSTICK 2");

    ASSERT_TRUE(AssignDevice(1, ""));
    EXPECT_FALSE(player1Data->inputMapping);
    Label* label = BadgeLabel(title->player1Toast);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), ColorCode(190, 190, 190) + "NO DEVICE");
    EXPECT_EQ(label->hAlign, 0);
    EXPECT_EQ(label->position.x, 0.0f);
    EXPECT_EQ(title->player1Toast->content->ChildCount(), 1);  // no icon
}

TEST_F(DeviceAssignmentTest, BadgesShowTheIconOfTheDeviceKind) {
    for (const auto& [name, tile] : {std::pair{std::string(kKeyboardDeviceName), kKeyboardIconTile},
                                     {kJoystick1, kJoystickIconTile}}) {
        auto badge = DeviceIcon(name);
        EXPECT_EQ(badge->width, 200.0f);
        EXPECT_EQ(badge->height, 32.0f);
        ASSERT_EQ(badge->ChildCount(), 2);
        auto* icon = dynamic_cast<Sprite*>(badge->GetChild(0));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->CurrentTile(), tile) << name;
        EXPECT_EQ(icon->position.x, -66.0f);
        auto* label = dynamic_cast<Label*>(badge->GetChild(1));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->hAlign, -1);
        EXPECT_EQ(label->position.x, 35.0f);
        EXPECT_EQ(label->position.y, -2.0f);
        badge->Free();
    }
}

TEST_F(DeviceAssignmentTest, ResettingAMappingShowsTheDevice) {
    ASSERT_TRUE(AssignDevice(1, kKeyboardDeviceName));
    player1Data->inputMapping->SetButton(0, "Z");
    events.players.clear();
    player1Data->ResetMapping();
    EXPECT_EQ(KeysOf(*player1Data), kPlayer1Keys);
    EXPECT_EQ(events.players, std::vector<Object*>{player1Data.get()});
}

}  // namespace
