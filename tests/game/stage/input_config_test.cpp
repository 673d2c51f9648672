#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/app/events.h"
#include "framework/display/packed_image.h"
#include "framework/display/sprite.h"
#include "framework/display/texture_registry.h"
#include "framework/display/tile_set.h"
#include "framework/display/widgets/press_any_key_warning.h"
#include "framework/input/input_devices.h"
#include "framework/input/input_joystick.h"
#include "framework/input/input_keyboard.h"
#include "framework/text/label.h"
#include "game/app/game_setup.h"
#include "game/data/game_globals.h"
#include "game/stage/device_assignment.h"
#include "game/stage/input_menu_option.h"
#include "game/stage/joystick_config_menu.h"
#include "game/stage/joystick_config_panel.h"
#include "game/stage/key_binding.h"
#include "platform/headless/headless_backend.h"
#include "tests/support/fresh_globals.h"

namespace {

// A letter key's code is its capital letter.
constexpr int kKeyS = 'S', kKeyL = 'L';
const std::string kKeyboard = "KEYBOARD + MOUSE";

// The game's devices (four joystick ports, then the keyboard), both players
// and the fonts and images of the built data folder; player 1 on the keyboard
// with its defaults.
class InputConfigTest : public ::testing::Test {
  protected:
    FreshGameGlobals fresh;
    HeadlessBackend backend;
    JoystickConfigPanel panel;

    void SetUp() override {
        usePackedImages = true;
        backend.SetDataFolder(std::string(QUARN_BUILD_DIR) + "/bin/data");
        InitGameGlobals();
        ASSERT_TRUE(AssignDevice(1, kKeyboard));
        gameMode = kGameModeNone;
    }
    void TearDown() override {
        panel.Free();
        ReleaseGameGlobals();
        usePackedImages = false;
    }

    void Open() {
        panel.New();
        panel.Show(true);
    }
    // One tick with the panel open: the keys are tapped, the panel reads them once.
    void Tick(std::initializer_list<int> keys = {}) {
        for (int key : keys) backend.TapKey(key);
        UpdateInputHardware();
        panel.Update(16);
        backend.ClearPresses();
    }
    // The picture of a device row's icon; null when the row shows no icon.
    static ImageHandle* IconImage(JoystickConfigMenu* menu) {
        GDO* row = menu->GetOption(JoystickConfigMenu::kDeviceRow);
        auto* icon = row ? dynamic_cast<Sprite*>(row->GetChild(0)) : nullptr;
        auto* tiles = icon ? dynamic_cast<TileSet*>(icon->tiles.get()) : nullptr;
        return tiles && tiles->texture ? &tiles->texture->image : nullptr;
    }
    static std::string KeyShown(JoystickConfigMenu* menu, int slot) {
        return menu->ActionRow(slot)->keyLabel->GetText();
    }
};

TEST_F(InputConfigTest, NewPanelIsClosedAndListensForDeviceChanges) {
    const int before = ListenerEntryCount();
    panel.New();
    EXPECT_FALSE(panel.visible);
    EXPECT_FALSE(panel.enabled);
    EXPECT_EQ(ListenerEntryCount(), before + 1);
    ASSERT_NE(panel.player1Menu, nullptr);
    ASSERT_NE(panel.player2Menu, nullptr);
    EXPECT_EQ(panel.GetChild(0), panel.player1Menu);
    EXPECT_EQ(panel.GetChild(1), panel.player2Menu);
    // Only player 1's menu has "EXIT"; both start on "UP".
    EXPECT_EQ(panel.player1Menu->OptionCount(), 11);
    EXPECT_EQ(panel.player2Menu->OptionCount(), 10);
    EXPECT_EQ(panel.player1Menu->GetSelectedIndex(), 1);
    EXPECT_EQ(panel.player2Menu->GetSelectedIndex(), 1);
    EXPECT_FALSE(panel.player1Menu->IsWaiting());
    EXPECT_EQ(KeyShown(panel.player1Menu, kActionUp), "W");
    // Without a device every action reads "NONE".
    for (int slot = 0; slot < kActionCount; ++slot)
        EXPECT_EQ(KeyShown(panel.player2Menu, slot), "NONE");
    panel.Free();
    EXPECT_EQ(ListenerEntryCount(), before);
}

TEST_F(InputConfigTest, ChosenActionTakesTheNextKeyAndSwapsWithItsOldSlot) {
    Open();
    JoystickConfigMenu* menu = panel.player1Menu;
    Tick({kKeyEnter});  // ACCEPT on "UP"
    EXPECT_TRUE(menu->IsWaiting());
    Tick();
    EXPECT_TRUE(menu->IsWaiting());
    Tick({kKeyL});
    EXPECT_FALSE(menu->IsWaiting());
    EXPECT_EQ(player1Data->inputMapping->GetKeyName(kActionUp), "L");
    EXPECT_EQ(KeyShown(menu, kActionUp), "L");
    EXPECT_EQ(player1Data->deviceMappings.at("keyboard").keys[kActionUp], "L");

    // "LEFT" takes the key of "UP"; "UP" takes the old key of "LEFT".
    Tick({kKeyS});
    Tick({kKeyS});
    ASSERT_EQ(menu->GetSelectedIndex(), 1 + kActionLeft);
    Tick({kKeyEnter});
    Tick({kKeyL});
    EXPECT_EQ(KeyShown(menu, kActionLeft), "L");
    EXPECT_EQ(KeyShown(menu, kActionUp), "A");

    // While waiting, the menu's own keys are keys like any other.
    Tick({kKeyEnter});
    Tick({kKeyEsc});
    EXPECT_EQ(KeyShown(menu, kActionLeft), "ESC");
    Tick({kKeyEnter});
    Tick({kKeyCtrl});  // CANCEL's own key
    EXPECT_EQ(KeyShown(menu, kActionLeft), "CTRL");
    EXPECT_EQ(KeyShown(menu, kActionCancel), "ESC");
    // Mouse buttons are keys of the keyboard device.
    Tick({kKeyEnter});
    Tick({kMouseRight});
    EXPECT_EQ(KeyShown(menu, kActionLeft), "RGT CLICK");
}

TEST_F(InputConfigTest, CancelJumpsToExitAndAcceptThereClosesThePanel) {
    Open();
    Tick({kKeyCtrl});
    EXPECT_EQ(panel.player1Menu->GetSelectedIndex(), JoystickConfigMenu::kExitRow);
    EXPECT_TRUE(panel.visible);
    Tick({kKeyEnter});
    for (int i = 0; i < 30 && panel.enabled; ++i) Tick();
    EXPECT_FALSE(panel.visible);
    EXPECT_FALSE(panel.enabled);
    // Opened again, both menus start on the device row.
    panel.Show(true);
    EXPECT_EQ(panel.player1Menu->GetSelectedIndex(), JoystickConfigMenu::kDeviceRow);
    EXPECT_EQ(panel.player2Menu->GetSelectedIndex(), JoystickConfigMenu::kDeviceRow);
}

TEST_F(InputConfigTest, SharedKeyboardKeyIsRefusedOnlyInTwoPlayerMode) {
    struct Case {
        int mode;
        bool bound;
    };
    for (Case c : {Case{kGameModeTwoPlayers, false}, Case{kGameModeSingle, true},
                   Case{kGameModeNone, true}}) {
        SCOPED_TRACE(c.mode);
        gameMode = c.mode;
        ASSERT_TRUE(AssignDevice(2, kKeyboard));
        player1Data->SetDefaultMapping();
        // Player 2 binds the up arrow; player 1 asks for it.
        EXPECT_EQ(AssignKey(1, kActionUp, "UP"), c.bound);
        EXPECT_EQ(player1Data->inputMapping->GetKeyName(kActionUp), c.bound ? "UP" : "W");
        EXPECT_EQ(static_cast<bool>(player2Data->inputMapping), !c.bound);
    }
    // A key nobody else binds is always taken.
    gameMode = kGameModeTwoPlayers;
    ASSERT_TRUE(AssignDevice(2, kKeyboard));
    EXPECT_TRUE(AssignKey(1, kActionUp, "L"));
}

TEST_F(InputConfigTest, JoystickPlayerBindsPadButtonsInItsOwnMenu) {
    gameMode = kGameModeTwoPlayers;
    backend.SetPadConnected(0, true);
    ASSERT_TRUE(AssignDevice(2, "JOYSTICK 1"));
    Open();
    ASSERT_TRUE(panel.player2Menu->visible);
    auto tapPad = [&](int button) {
        backend.PressPadButton(0, button);
        backend.ReleasePadButton(0, button);
        Tick();
    };
    tapPad(0);  // "A", player 2's ACCEPT, on "UP"
    EXPECT_TRUE(panel.player2Menu->IsWaiting());
    EXPECT_FALSE(panel.player1Menu->IsWaiting());
    tapPad(4);  // "L"
    EXPECT_FALSE(panel.player2Menu->IsWaiting());
    EXPECT_EQ(KeyShown(panel.player2Menu, kActionUp), "L");
    EXPECT_EQ(player2Data->deviceMappings.at("joystick").keys[kActionUp], "L");
    EXPECT_EQ(KeyShown(panel.player1Menu, kActionUp), "W");
}

TEST_F(InputConfigTest, RefusedKeyKeepsTheBoxUp) {
    gameMode = kGameModeTwoPlayers;
    ASSERT_TRUE(AssignDevice(2, kKeyboard));
    Open();
    Tick({kKeyEnter});
    Tick({kKeyUp});  // player 2's UP
    EXPECT_TRUE(panel.player1Menu->IsWaiting());
    EXPECT_EQ(KeyShown(panel.player1Menu, kActionUp), "W");
    Tick({kKeyL});
    EXPECT_FALSE(panel.player1Menu->IsWaiting());
    EXPECT_EQ(KeyShown(panel.player1Menu, kActionUp), "L");
}

TEST_F(InputConfigTest, EmptySlotShowsNone) {
    // A device set again starts with every slot unbound.
    player1Data->inputMapping->SetDevice(player1Data->inputMapping->GetDevice());
    panel.New();
    for (int slot = 0; slot < kActionCount; ++slot)
        EXPECT_EQ(KeyShown(panel.player1Menu, slot), "<NONE>");
}

TEST_F(InputConfigTest, DefaultSettingsResetsBothPlayersWhenTheirKeysClash) {
    gameMode = kGameModeNone;
    ASSERT_TRUE(AssignDevice(2, kKeyboard));
    // Player 2 took one of player 1's default keys: player 1's defaults clash.
    player1Data->inputMapping->SetButton(kActionUp, "L");
    player2Data->inputMapping->SetButton(kActionUp, "W");
    Open();
    ASSERT_EQ(KeyShown(panel.player1Menu, kActionUp), "L");
    ASSERT_EQ(KeyShown(panel.player2Menu, kActionUp), "W");
    panel.player1Menu->SelectIndex(JoystickConfigMenu::kDefaultsRow);
    Tick({kKeyEnter});
    EXPECT_EQ(player1Data->inputMapping->GetKeyName(kActionUp), "W");
    EXPECT_EQ(player2Data->inputMapping->GetKeyName(kActionUp), "UP");
    EXPECT_FALSE(PlayerMappingsConflict());
    // Each reset announces the device, and both menus show the new keys.
    EXPECT_EQ(KeyShown(panel.player1Menu, kActionUp), "W");
    EXPECT_EQ(KeyShown(panel.player2Menu, kActionUp), "UP");

    // Without a clash only the chosen player is reset.
    player1Data->inputMapping->SetButton(kActionUp, "L");
    player2Data->inputMapping->SetButton(kActionUp, "J");
    panel.player2Menu->SelectIndex(JoystickConfigMenu::kDefaultsRow);
    Tick({kKeyInsert});  // player 2's START
    EXPECT_EQ(player2Data->inputMapping->GetKeyName(kActionUp), "UP");
    EXPECT_EQ(player1Data->inputMapping->GetKeyName(kActionUp), "L");
}

TEST_F(InputConfigTest, ShowPlacesPlayerTwoOnlyWithADeviceOutsideSinglePlayer) {
    struct Case {
        int mode;
        bool device;
        bool both;
    };
    panel.New();
    for (Case c : {Case{kGameModeNone, true, true}, Case{kGameModeTwoPlayers, true, true},
                   Case{kGameModeSingle, true, false}, Case{kGameModeNone, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.device);
        gameMode = c.mode;
        if (c.device)
            player2Data->SetInputDevice(FindInputHardware("JOYSTICK 1"));
        else
            player2Data->inputMapping.reset();
        panel.Show(true);
        EXPECT_EQ(panel.player2Menu->visible, c.both);
        EXPECT_EQ(panel.player2Menu->enabled, c.both);
        EXPECT_EQ(panel.player1Menu->position.x, c.both ? -120.0f : 0.0f);
        if (c.both) {
            EXPECT_EQ(panel.player2Menu->position.x, 120.0f);
        }
        panel.Hide(true);
    }
}

TEST_F(InputConfigTest, PlayerWhoLostTheSharedKeyboardWaitsForADevice) {
    // On the title, player 1 takes player 2's up arrow, and with it the keyboard.
    ASSERT_TRUE(AssignDevice(2, kKeyboard));
    Open();
    JoystickConfigMenu* menu = panel.player2Menu;
    ASSERT_TRUE(menu->visible);
    Tick({kKeyEnter});
    Tick({kKeyUp});
    EXPECT_EQ(player1Data->inputMapping->GetKeyName(kActionUp), "UP");
    ASSERT_FALSE(player2Data->inputMapping);
    Tick();
    EXPECT_TRUE(menu->IsWaiting());
    EXPECT_EQ(menu->GetSelectedIndex(), JoystickConfigMenu::kDeviceRow);
    EXPECT_FALSE(menu->GetOption(JoystickConfigMenu::kDeviceRow)->visible);
    // Player 1's own keys do not count; any other key gives player 2 the keyboard.
    Tick({kKeyS});
    EXPECT_FALSE(player2Data->inputMapping);
    Tick({kKeyL});
    ASSERT_TRUE(player2Data->inputMapping);
    EXPECT_EQ(player2Data->inputMapping->GetDeviceName(), kKeyboard);
    EXPECT_FALSE(menu->IsWaiting());
    Tick();
    EXPECT_TRUE(menu->GetOption(JoystickConfigMenu::kDeviceRow)->visible);
    EXPECT_EQ(KeyShown(menu, kActionDown), "DOWN");
}

TEST_F(InputConfigTest, RefreshedDeviceRowKeepsTheSharedIconPicture) {
    // The badges of both menus and of the toasts share one icon texture.
    ASSERT_TRUE(AssignDevice(2, "JOYSTICK 1"));
    panel.New();
    ASSERT_NE(IconImage(panel.player1Menu), nullptr);
    EXPECT_TRUE(static_cast<bool>(*IconImage(panel.player1Menu)));
    ASSERT_TRUE(AssignDevice(2, "JOYSTICK 2"));
    ASSERT_TRUE(AssignDevice(1, "JOYSTICK 3"));
    ASSERT_NE(IconImage(panel.player1Menu), nullptr);
    EXPECT_TRUE(static_cast<bool>(*IconImage(panel.player1Menu)));
    ASSERT_NE(IconImage(panel.player2Menu), nullptr);
    EXPECT_TRUE(static_cast<bool>(*IconImage(panel.player2Menu)));
}

}  // namespace
