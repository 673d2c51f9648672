/*
 * Follows a player's key bindings from device to saved set and back. SetInputDevice creates the
 * live inputMapping, fills it from the saved set of that device's kind or else from the defaults,
 * and stores the result in deviceMappings. StoreDeviceMapping copies later changes back there. The
 * players are globals numbered in the order they are made, and the tests also cover clashes
 * between both mappings, the reset calls and the counter limit.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "framework/input/input_joystick.h"
#include "framework/input/input_keyboard.h"
#include "game/data/game_globals.h"
#include "game/data/player_stats.h"
#include "platform/headless/headless_backend.h"
#include "tests/support/fresh_globals.h"

namespace {

using Keys = std::array<const char*, 8>;
// Slot order is up, down, left, right, followed by the four action buttons, with start in slot 4.
// The two keyboard sets have no key in common, so both players can share one keyboard.
const Keys kPlayer1Keyboard = {"W", "S", "A", "D", "ENTER", "SPACE", "CTRL", "Q"};
const Keys kPlayer2Keyboard = {"UP",  "DOWN",      "LEFT",      "RIGHT",
                               "INS", "LFT CLICK", "RGT CLICK", "MID CLICK"};
const Keys kJoystick = {"UP", "DOWN", "LEFT", "RIGHT", "Y", "A", "B", "X"};

void ExpectKeys(const PlayerData& player, const Keys& keys) {
    // A fatal failure here leaves just this helper, before the null mapping is dereferenced; the
    // calling test carries on.
    ASSERT_TRUE(player.inputMapping);
    for (int slot = 0; slot < 8; ++slot) {
        EXPECT_EQ(player.inputMapping->GetKeyName(slot), keys[static_cast<size_t>(slot)])
            << "slot " << slot;
    }
}

// Looks at the saved set of a device kind rather than at the live mapping, so it can tell whether
// a binding was really stored.
void ExpectStored(const PlayerData& player, const std::string& kind, const Keys& keys) {
    auto it = player.deviceMappings.find(kind);
    ASSERT_NE(it, player.deviceMappings.end()) << kind;
    for (int slot = 0; slot < 8; ++slot) {
        EXPECT_EQ(it->second.keys[static_cast<size_t>(slot)], keys[static_cast<size_t>(slot)])
            << "slot " << slot;
    }
}

// Both players made as the game makes them, player 1 first.
class PlayerDataTest : public ::testing::Test {
  protected:
    FreshGameGlobals fresh;
    void SetUp() override {
        // Each construction takes the next number from playerCounter, so this order makes
        // player1Data number 1 and gives it the first set of keyboard defaults.
        player1Data = std::make_unique<PlayerData>();
        player2Data = std::make_unique<PlayerData>();
    }

    HeadlessBackend backend;
    InputKeyboard keyboard{"KEYBOARD + MOUSE"};
    InputHardwareJoystick pad1{0};
    // Joystick indexes start at 0 while the device names start at 1: index 2 is "JOYSTICK 3".
    InputHardwareJoystick pad3{2};
};

}  // namespace

TEST_F(PlayerDataTest, FreshPlayersAndGlobals) {
    EXPECT_EQ(player1Data->GetPlayerNumber(), 1);
    EXPECT_EQ(player2Data->GetPlayerNumber(), 2);
    EXPECT_EQ(playerCounter, 2);
    EXPECT_FALSE(player1Data->inputMapping);
    EXPECT_TRUE(player1Data->deviceMappings.empty());
    EXPECT_EQ(player1Data->character, nullptr);
    EXPECT_EQ(gameMode, kGameModeSingle);
    EXPECT_FALSE(GlobalOptions().showMiniMap);

    PlayerStats stats;
    ASSERT_EQ(stats.itemUses.size(), 8u);
    for (int uses : stats.itemUses) EXPECT_EQ(uses, 0);
    ASSERT_EQ(stats.matchStats.size(), 4u);
    for (const MatchStats& m : stats.matchStats) {
        EXPECT_EQ(m.matches + m.victories + m.draws, 0);
    }
}

TEST_F(PlayerDataTest, KeyboardDefaultsDependOnThePlayer) {
    player1Data->SetInputDevice(&keyboard);
    player2Data->SetInputDevice(&keyboard);
    ExpectKeys(*player1Data, kPlayer1Keyboard);
    ExpectKeys(*player2Data, kPlayer2Keyboard);
    // Choosing a device already stores its bindings, without a call to StoreDeviceMapping.
    ExpectStored(*player1Data, "keyboard", kPlayer1Keyboard);
    ExpectStored(*player2Data, "keyboard", kPlayer2Keyboard);
    EXPECT_FALSE(PlayerMappingsConflict());
}

TEST_F(PlayerDataTest, JoysticksShareOneSavedSetPerPlayer) {
    player1Data->SetInputDevice(&pad1);
    ExpectKeys(*player1Data, kJoystick);
    player1Data->inputMapping->SetButton(kActionStart, "START");
    // Saves the changed start button before the keyboard takes over the live mapping; the later
    // switch to pad3 reads it back.
    player1Data->StoreDeviceMapping();

    player1Data->SetInputDevice(&keyboard);
    ExpectKeys(*player1Data, kPlayer1Keyboard);
    player1Data->SetInputDevice(&pad3);  // another port: the same joystick set
    EXPECT_EQ(player1Data->inputMapping->GetDeviceName(), "JOYSTICK 3");
    ExpectKeys(*player1Data, {"UP", "DOWN", "LEFT", "RIGHT", "START", "A", "B", "X"});
    // Sets are filed by device kind, so two pads and a keyboard leave two entries, not three.
    EXPECT_EQ(player1Data->deviceMappings.size(), 2u);
}

TEST_F(PlayerDataTest, UnknownSavedNamesLeaveTheirSlotsUnbound) {
    DeviceInputMapping saved;
    // "FOO" is no key of the keyboard and "<NONE>" means unbound on purpose. Both leave their slot
    // empty rather than falling back to the default key for that slot.
    saved.keys = {"W", "S", "FOO", "D", "<NONE>", "SPACE", "CTRL", "Q"};
    player1Data->deviceMappings["keyboard"] = saved;
    player1Data->SetInputDevice(&keyboard);
    ExpectKeys(*player1Data, {"W", "S", "<NONE>", "D", "<NONE>", "SPACE", "CTRL", "Q"});
    player1Data->StoreDeviceMapping();
    ExpectStored(*player1Data, "keyboard",
                 {"W", "S", "<NONE>", "D", "<NONE>", "SPACE", "CTRL", "Q"});
}

// Binding in the default order swaps keys that stood elsewhere, and still ends
// with exactly the defaults.
TEST_F(PlayerDataTest, DefaultsWinOverAnyEarlierBinding) {
    player1Data->SetInputDevice(&keyboard);
    InputMapping& mapping = *player1Data->inputMapping;
    // The same eight keys as the defaults, each in a wrong slot, so every default is held
    // elsewhere at the start: W belongs in slot 0 but stands in slot 2.
    const Keys scrambled = {"Q", "ENTER", "W", "CTRL", "D", "A", "S", "SPACE"};
    for (int slot = 0; slot < 8; ++slot)
        mapping.SetButton(slot, scrambled[static_cast<size_t>(slot)]);
    player1Data->SetDefaultMapping();
    ExpectKeys(*player1Data, kPlayer1Keyboard);
}

TEST_F(PlayerDataTest, WithoutDeviceOrMappingNothingChanges) {
    // With no device there is no mapping to create, and the two calls after it have to cope with
    // the null inputMapping.
    player1Data->SetInputDevice(nullptr);
    player1Data->SetDefaultMapping();
    player1Data->StoreDeviceMapping();
    EXPECT_FALSE(player1Data->inputMapping);
    EXPECT_TRUE(player1Data->deviceMappings.empty());

    player1Data->SetInputDevice(&keyboard);
    // A null device is ignored once a mapping exists; the keyboard stays attached.
    player1Data->SetInputDevice(nullptr);
    EXPECT_EQ(player1Data->inputMapping->GetDevice(), &keyboard);

    InputHardware other("OTHER", "wheel");
    // The device does have a W, yet no default binds it, because defaults are chosen by device
    // kind. The eight unbound slots are stored all the same.
    other.AddKey("W", 1);
    player2Data->SetInputDevice(&other);  // no defaults for this kind
    EXPECT_EQ(player2Data->inputMapping->GetKeyName(0), "<NONE>");
    ExpectStored(*player2Data, "wheel",
                 {"<NONE>", "<NONE>", "<NONE>", "<NONE>", "<NONE>", "<NONE>", "<NONE>", "<NONE>"});
}

TEST_F(PlayerDataTest, MappingsConflictOnlyWhenBothHaveOne) {
    EXPECT_FALSE(PlayerMappingsConflict());
    player1Data->SetInputDevice(&keyboard);
    EXPECT_FALSE(PlayerMappingsConflict());
    player2Data->SetInputDevice(&keyboard);
    // W is also player 1's up key on the same keyboard, and one shared key is enough for a
    // conflict.
    player2Data->inputMapping->SetButton(kActionUp, "W");
    EXPECT_TRUE(PlayerMappingsConflict());
    player2Data->inputMapping->SetDevice(nullptr);  // a mapping without device is safe
    EXPECT_FALSE(PlayerMappingsConflict());
    // Both default sets contain a key called "A", but on different devices, so equal names alone
    // are no conflict.
    player2Data->SetInputDevice(&pad1);
    EXPECT_FALSE(PlayerMappingsConflict());
}

TEST_F(PlayerDataTest, ResetMappingRestoresDefaultsAndShowsTheDevice) {
    // Static, so that the lambda can write to it without a capture.
    static int shown = 0;
    showPlayerDeviceHook = [](std::int32_t number) { shown = number; };
    player2Data->SetInputDevice(&keyboard);
    player2Data->inputMapping->SetButton(kActionUp, "E");
    player2Data->ResetMapping();
    // The hook is global and is cleared before the checks, so it does not stay set for later
    // tests.
    showPlayerDeviceHook = nullptr;
    ExpectKeys(*player2Data, kPlayer2Keyboard);
    ExpectStored(*player2Data, "keyboard", kPlayer2Keyboard);
    EXPECT_EQ(shown, 2);
}

TEST_F(PlayerDataTest, ResetMatchCounters) {
    player1Data->gems = 3;
    player1Data->score = 40;
    player1Data->treasures = 1;
    player1Data->itemBoxes = 2;
    player1Data->ResetMatchCounters();
    EXPECT_EQ(
        player1Data->gems + player1Data->score + player1Data->treasures + player1Data->itemBoxes,
        0);
}

// A saved counter may be read back at its largest value; counting on from there
// must not overflow.
TEST(PlayerStatsTest, CountersStopAtTheirLargestValue) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    const struct {
        // Counts up by one below the limit, 41 to 42, and holds at the limit, where one more would
        // be signed overflow and so undefined behavior.
        std::int32_t before, after;
    } cases[] = {{0, 1}, {41, 42}, {kMax - 1, kMax}, {kMax, kMax}};
    for (const auto& c : cases) {
        std::int32_t counter = c.before;
        CountOne(counter);
        EXPECT_EQ(counter, c.after) << c.before;
    }
}
