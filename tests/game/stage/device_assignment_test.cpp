// Handing devices to the players on a running extended stage: the shared
// keyboard in each game mode, keyboard conflicts, a held joystick, no device.
#include <gtest/gtest.h>

#include "framework/display/sprite.h"
#include "framework/display/widgets/toast_popup.h"
#include "framework/input/input_devices.h"
#include "framework/text/label.h"
#include "game/data/game_globals.h"
#include "game/stage/device_assignment.h"
#include "game/stage/joystick_config_panel.h"
#include "game/stage/stage_ids.h"
#include "tests/game/app/app_fixture.h"

namespace {

constexpr int kKeySpace = 32;
constexpr int kKeyW = 87;
constexpr int kKeyUpArrow = 38;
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
