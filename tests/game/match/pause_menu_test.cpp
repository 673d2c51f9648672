// The pause menu: its titles, its five choices through player 1's keys only,
// the map check box and the stage requests.
#include "game/match/pause_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/app/random.h"
#include "framework/input/input_keyboard.h"
#include "framework/text/label.h"
#include "game/stage/stage_ids.h"
#include "hud_fixture.h"

namespace {

using hud_test::HudTest;

// Drives a real PauseMenuPanel with simulated key taps. Both players share one keyboard object and
// differ only in their key mappings, so a test picks the player by whose mapping supplies the key.
class PauseMenuTest : public HudTest {
  protected:
    InputKeyboard keyboard{"KEYBOARD + MOUSE"};
    std::unique_ptr<PauseMenuPanel> panel;
    PauseMenu* menu = nullptr;

    void SetUp() override {
        HudTest::SetUp();
        // Both players on the keyboard: player 1 on W S A D, player 2 on the arrows.
        player1Data->SetInputDevice(&keyboard);
        player2Data->SetInputDevice(&keyboard);
        panel = std::make_unique<PauseMenuPanel>();
        panel->New();
        // Borrowed from the panel's children: it is valid only until TearDown resets the panel.
        menu = dynamic_cast<PauseMenu*>(panel->GetChildByName("MENU_OPTIONS"));
        ASSERT_NE(menu, nullptr);
    }
    void TearDown() override {
        // The panel goes first, while what HudTest::SetUp prepared is still in place.
        panel->Free();
        panel.reset();
        HudTest::TearDown();
    }
    // Taps the key bound to an action of a player, then runs one update.
    void Press(PlayerData* player, int action) {
        const InputEntry* key = keyboard.FindKey(player->inputMapping->GetKeyName(action));
        // A failed assertion here leaves only Press, not the calling test, which then goes on
        // without the tap.
        ASSERT_NE(key, nullptr);
        backend.TapKey(key->code);
        panel->Update(16);
        backend.ClearPresses();
    }
    void Run(int ms) {
        // Time passes in whole updates of 16 ms, rounded up: Run(400) makes 25 updates, Run(100)
        // would make 7, or 112 ms.
        for (int t = 0; t < ms; t += 16) panel->Update(16);
    }
    std::string Title() {
        return dynamic_cast<Label*>(menu->GetChildByName("TITLE_LABEL"))->GetText();
    }
};

TEST_F(PauseMenuTest, BuildsClosedWithFiveOptionsAndResumeSelected) {
    EXPECT_FALSE(panel->visible);
    EXPECT_FALSE(panel->enabled);
    EXPECT_EQ(menu->position.x, 0);
    EXPECT_EQ(menu->position.y, 20);
    EXPECT_EQ(menu->panel, panel.get());
    EXPECT_EQ(menu->Width(), 240);
    EXPECT_EQ(menu->Height(), 200);
    const char* texts[] = {"RESUME GAME", "CHANGE CHARACTERS", "   ENABLE MAP", "INPUT OPTIONS",
                           "BACK TO TITLE"};
    ASSERT_EQ(menu->OptionCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(dynamic_cast<Label*>(menu->GetOption(i))->GetText(), texts[i]);
        // The options stand 30 apart around the menu's own origin: -40, -10, 20, 50, 80.
        EXPECT_EQ(menu->GetOption(i)->position.y, -40 + 30 * i);
    }
    EXPECT_EQ(menu->GetSelectedIndex(), 0);
}

TEST_F(PauseMenuTest, EveryOpeningDrawsOneOfTheSixTitles) {
    for (std::int32_t seed : {1, 77, 1234, 99999, -5}) {
        SetRandomSeed(seed);
        // Predicts the title by making the same draw that Show will make. The seed is then set
        // again, so this holds only while the title is the first draw in Show. A draw of 0.55
        // gives 3.3, cut to index 3.
        const int expected = static_cast<int>(RandomUnit() * 6);
        SetRandomSeed(seed);
        // The panel is not closed between seeds, so Show must pick a new title on an open panel
        // too. With true it stands at full height without any update.
        panel->Show(true);
        EXPECT_EQ(Title(), PauseMenu::kTitles[expected]) << seed;
        EXPECT_EQ(panel->scale.y, 1);
    }
    for (const char* title : PauseMenu::kTitles) {
        EXPECT_LE(std::string(title).size(), 20u);
        EXPECT_EQ(std::string(title), [&] {
            std::string upper = title;
            std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
            return upper;
        }());
    }
    EXPECT_EQ(std::string(PauseMenu::kTitles[3]).size(), 18u);
}

TEST_F(PauseMenuTest, ResumeAndCancelCloseThePanelAfterItsAnimation) {
    for (int action : {kActionAccept, kActionStart, kActionCancel}) {
        // With false the panel opens from height 0 and needs updates to grow. Each later pass also
        // shows that a closed panel can be opened again.
        panel->Show(false);
        EXPECT_EQ(panel->scale.y, 0);
        Run(400);  // opened
        EXPECT_EQ(panel->scale.y, 1);
        Press(player1Data.get(), action);
        EXPECT_TRUE(panel->visible) << "the closing animation runs while the panel shows";
        // Press has already run one 16 ms update of the closing animation; these 25 more outlast
        // it.
        Run(400);
        EXPECT_FALSE(panel->visible) << action;
        EXPECT_FALSE(panel->enabled);
    }
    EXPECT_TRUE(game.requests.empty());
}

TEST_F(PauseMenuTest, OnlyPlayer1MovesAndSelects) {
    panel->Show(true);
    for (int action : {kActionDown, kActionUp, kActionAccept, kActionStart, kActionCancel})
        Press(player2Data.get(), action);
    EXPECT_EQ(menu->GetSelectedIndex(), 0);
    EXPECT_TRUE(panel->visible);
    // Visibility alone would not reveal a reaction, since a closing panel stays visible for a
    // while; its height would already have left 1.
    EXPECT_EQ(panel->scale.y, 1);
    Press(player1Data.get(), kActionDown);
    EXPECT_EQ(menu->GetSelectedIndex(), 1);
    // From index 1 the first press leads to 0, the second past the top to the last option, 4.
    Press(player1Data.get(), kActionUp);
    Press(player1Data.get(), kActionUp);  // wraps around
    EXPECT_EQ(menu->GetSelectedIndex(), 4);
}

TEST_F(PauseMenuTest, EnableMapTogglesTheOptionAndTheCheckBoxFollows) {
    globalOptions->showMiniMap = true;
    panel->Show(true);
    EXPECT_TRUE(menu->mapCheck->visible) << "right after opening";
    menu->SelectIndex(PauseMenu::kEnableMap);
    Press(player1Data.get(), kActionAccept);
    EXPECT_FALSE(globalOptions->showMiniMap);
    // Press ran the update that toggles the option; the check box may follow one update later.
    panel->Update(16);
    EXPECT_FALSE(menu->mapCheck->visible);
    Press(player1Data.get(), kActionAccept);
    EXPECT_TRUE(globalOptions->showMiniMap);
    panel->Update(16);
    EXPECT_TRUE(menu->mapCheck->visible);
    // Unlike RESUME GAME, this choice leaves the menu open, which is why the second ACCEPT could
    // switch the map back on.
    EXPECT_TRUE(panel->visible);
}

TEST_F(PauseMenuTest, ChangeCharactersAndBackToTitleRequestTheirStages) {
    panel->Show(true);
    menu->SelectIndex(PauseMenu::kChangeCharacters);
    Press(player1Data.get(), kActionAccept);
    menu->SelectIndex(PauseMenu::kBackToTitle);
    Press(player1Data.get(), kActionStart);
    // The list keeps the order of the requests, and ACCEPT and START both count as choosing.
    EXPECT_EQ(game.requests, (std::vector<int>{kStageCharSelectSingle, kStageTitle}));
    // Without player 1's device nothing reacts.
    player1Data->inputMapping.reset();
    menu->SelectIndex(PauseMenu::kBackToTitle);
    // Press cannot be used here, as it looks the key up in the mapping that was just reset, so the
    // key is tapped by name.
    backend.TapKey(keyboard.FindKey("ENTER")->code);
    panel->Update(16);
    EXPECT_EQ(game.requests.size(), 2u);
}

// Whatever the mode of the match, CHANGE CHARACTERS leads to the select
// against the computer.
TEST_F(PauseMenuTest, ChangeCharactersLeadsToTheSelectAgainstTheComputerInEveryMode) {
    for (int mode : {kGameModeSingle, kGameModeTwoPlayers}) {
        gameMode = mode;
        // Emptied for each mode, so that the comparison below demands exactly one request per
        // pass.
        game.requests.clear();
        panel->Show(true);
        menu->SelectIndex(PauseMenu::kChangeCharacters);
        Press(player1Data.get(), kActionAccept);
        EXPECT_EQ(game.requests, std::vector<int>{kStageCharSelectSingle}) << "mode " << mode;
    }
}

}  // namespace
