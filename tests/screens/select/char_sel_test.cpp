// The character select through the game's own stage switch: both flows, the
// countdown, the lock display of a locked roster entry and the profile card.
#include <gtest/gtest.h>

#include "framework/display/sprite.h"
#include "framework/display/static_image.h"
#include "framework/display/texture_registry.h"
#include "framework/display/widgets/panel.h"
#include "framework/text/label.h"
#include "framework/tween/tween.h"
#include "game/data/content_lock.h"
#include "game/stage/device_assignment.h"
#include "screens/select/noise_portrait.h"
#include "screens/select/profile_card.h"
#include "tests/screens/select/select_fixture.h"

namespace {

constexpr int kCurrentSlot = 2;  // the roulette's middle face

constexpr int Letter(char c) {
    return kKeyA + (c - 'A');
}
// Player 1's default keyboard keys.
constexpr int kP1Up = Letter('W');
constexpr int kP1Down = Letter('S');
constexpr int kP1Accept = kKeySpace;
constexpr int kP1Start = kKeyEnter;
constexpr int kP1Cancel = kKeyCtrl;
constexpr int kP1NextItem = Letter('Q');
// Player 2's on the same keyboard and mouse.
constexpr int kP2Up = kKeyUp;
constexpr int kP2Accept = kMouseLeft;
constexpr int kP2Cancel = kMouseRight;

std::string NameShown(CharSelStage* select, int i) {
    auto* label =
        dynamic_cast<Label*>(select->GetRoot()->GetChildByName("CharName_" + PlayerPrefix(i)));
    return label ? label->GetText() : "<none>";
}

GDO* PortraitNoise(CharSelStage* select, int i) {
    GDO* pic = select->playerCards[static_cast<size_t>(i)]->GetChildByName("PROFILE_PIC");
    return pic ? pic->GetChildByName(kNoiseSpriteName) : nullptr;
}

std::string CardField(CharSelStage* select, int i, const char* field) {
    auto* label = dynamic_cast<Label*>(
        select->bioCards[static_cast<size_t>(i)]->content->GetChildByName(field));
    return label ? label->GetText() : "<none>";
}

TEST_F(CharSelTest, SceneStartsOnEachPlayersOwnEntry) {
    Open(kStageCharSelectSingle);
    EXPECT_EQ(Roulette(0).GetIndex(), 0);
    EXPECT_EQ(Roulette(1).GetIndex(), 1);
    EXPECT_EQ(Roulette(0).position.x, -55.0f);
    EXPECT_EQ(Roulette(1).position.x, 55.0f);
    // Slots top to bottom around entry 0: 1, 2, 0, 1, 2.
    const int expected[] = {1, 2, 0, 1, 2};
    for (int k = 0; k < CharRoulette::kSlotCount; ++k) {
        EXPECT_EQ(Roulette(0).slots[static_cast<size_t>(k)]->texture,
                  Roulette(0).faces[static_cast<size_t>(expected[k])])
            << "slot " << k;
        EXPECT_FALSE(Roulette(0).slots[static_cast<size_t>(k)]->GetChildByName("LOCK")->visible);
    }
    ASSERT_GT(Roulette(0).slots[0]->Height(), 0.0f) << "data folder not built";
    EXPECT_EQ(NameShown(select, 0), "JILL ETTE");
    EXPECT_EQ(NameShown(select, 1), "CAP'N VAN DERDECKEN");
    EXPECT_EQ(CardField(select, 1, "CHAR_JOB"), "Pirate");
    // Each portrait touches its own screen edge; player 1's is mirrored.
    const float w = select->playerCards[0]->GetChildByName("PROFILE_PIC")->Width();
    EXPECT_EQ(select->playerCards[0]->position.x, w / 2 - 320);
    EXPECT_EQ(select->playerCards[1]->position.x, 320 - w / 2);
    EXPECT_EQ(select->playerCards[0]->GetChildByName("PROFILE_PIC")->scale.x, -1.0f);
    EXPECT_FALSE(select->bioCards[0]->visible || select->bioCards[1]->visible);
    EXPECT_FALSE(PortraitNoise(select, 0)->visible);
}

TEST_F(CharSelTest, SinglePlayerChoosesBothCharactersAndStartsTheMatch) {
    Open(kStageCharSelectSingle);
    // CANCEL before the first lock goes back to the title.
    Tap(kP1Cancel);
    EXPECT_EQ(quarn->requests, std::vector<int>{kStageTitle});
    quarn->requests.clear();

    // DOWN goes to the previous entry, the portrait coming up from below.
    backend.PressKey(kP1Down);
    Wait(200);
    EXPECT_GT(select->playerCards[0]->position.y, 0.0f);
    backend.ReleaseKey(kP1Down);
    Wait(400);
    EXPECT_EQ(Roulette(0).GetIndex(), 2);
    EXPECT_EQ(select->playerCards[0]->position.y, 0.0f);
    EXPECT_EQ(NameShown(select, 0), "MASTER THIEF");

    Tap(kP1Accept);
    EXPECT_TRUE(Roulette(0).IsSelectionLocked());
    // Now player 1's keys turn the computer's roulette; UP goes to the next entry.
    backend.PressKey(kP1Up);
    Wait(200);
    EXPECT_LT(select->playerCards[1]->position.y, 0.0f);
    backend.ReleaseKey(kP1Up);
    Wait(400);
    EXPECT_EQ(Roulette(1).GetIndex(), 2);
    EXPECT_EQ(Roulette(0).GetIndex(), 2);
    EXPECT_EQ(NameShown(select, 1), "MASTER THIEF");

    // CANCEL there takes back player 1's own choice, not the title.
    Tap(kP1Cancel);
    EXPECT_FALSE(Roulette(0).IsSelectionLocked());
    EXPECT_TRUE(quarn->requests.empty());
    Tap(kP1Start);  // START locks as ACCEPT does
    ASSERT_TRUE(Roulette(0).IsSelectionLocked());
    Hold(kP1Down, 100);
    EXPECT_EQ(Roulette(1).GetIndex(), 1);
    Tap(kP1Accept);
    EXPECT_TRUE(Roulette(1).IsSelectionLocked());

    Wait(1400);
    EXPECT_TRUE(quarn->requests.empty());
    Wait(200);
    EXPECT_EQ(quarn->requests, std::vector<int>{kStageMatch});
    EXPECT_EQ(player1Data->character, GetCharProfile(2));
    EXPECT_EQ(player2Data->character, GetCharProfile(1));
    // Every entry is open: no lock panel ever came up.
    EXPECT_EQ(select->ShownLockPanel(0), nullptr);
    EXPECT_EQ(select->ShownLockPanel(1), nullptr);

    // The next visit starts on the characters chosen this time.
    game->ChangeStage(kStageCharSelectSingle);
    ASSERT_TRUE(StepUntilRunning());
    select = dynamic_cast<CharSelStage*>(game->GetStage());
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(Roulette(0).GetIndex(), 2);
    EXPECT_EQ(Roulette(1).GetIndex(), 1);
}

TEST_F(CharSelTest, TwoPlayersChooseAtOnceAndAnUnlockRestartsTheCountdown) {
    Open(kStageCharSelectTwoPlayers);
    player2Data->SetInputDevice(FindInputHardware(kKeyboardDeviceName));
    // Player 2's CANCEL on an open choice does nothing.
    Tap(kP2Cancel);
    EXPECT_TRUE(quarn->requests.empty());

    backend.PressKey(kP1Up);
    backend.PressKey(kP2Up);
    backend.Step(16);
    backend.ReleaseKey(kP1Up);
    backend.ReleaseKey(kP2Up);
    Wait(400);
    EXPECT_EQ(Roulette(0).GetIndex(), 1);
    EXPECT_EQ(Roulette(1).GetIndex(), 2);

    // ACCEPT and START in one tick lock once.
    backend.TapKey(kP1Accept);
    backend.TapKey(kP1Start);
    backend.TapKey(kP2Accept);
    backend.Step(16);
    ASSERT_TRUE(Roulette(0).IsSelectionLocked() && Roulette(1).IsSelectionLocked());
    Wait(800);
    EXPECT_LT(select->countdown, 800);
    Tap(kP2Cancel);
    EXPECT_FALSE(Roulette(1).IsSelectionLocked());
    EXPECT_EQ(select->countdown, CharSelStage::kCountdownMs);
    Tap(kP2Accept);
    Wait(1400);
    EXPECT_TRUE(quarn->requests.empty());
    Wait(200);
    EXPECT_EQ(quarn->requests, std::vector<int>{kStageMatch});
    EXPECT_EQ(player1Data->character, GetCharProfile(1));
    EXPECT_EQ(player2Data->character, GetCharProfile(2));
}

TEST_F(CharSelTest, TheMatchStartsWithTheChosenCharacters) {
    Open(kStageCharSelectSingle);
    quarn->forward = true;
    Tap(kP1Accept);
    Tap(kP1Accept);
    ASSERT_TRUE(StepUntil([this] { return game->GetStageId() == kStageMatch; }, 300));
    EXPECT_EQ(player1Data->character, GetCharProfile(0));
    EXPECT_EQ(player2Data->character, GetCharProfile(1));
    EXPECT_EQ(gameMode, kGameModeSingle);
}

TEST_F(CharSelTest, ALockedEntryShowsItsLockAndCannotBeChosen) {
    InitCharProfiles();
    GetCharProfile(1)->lock = std::make_unique<ContentLock>(kLockNotImplemented);
    Open(kStageCharSelectSingle);
    // Player 1 turns to the locked entry.
    EXPECT_FALSE(Roulette(0).slots[kCurrentSlot]->GetChildByName("LOCK")->visible);
    Hold(kP1Up, 100);
    ASSERT_EQ(Roulette(0).GetIndex(), 1);
    EXPECT_TRUE(Roulette(0).slots[kCurrentSlot]->GetChildByName("LOCK")->visible);
    EXPECT_TRUE(PortraitNoise(select, 0)->visible);
    EXPECT_EQ(NameShown(select, 0), CharSelStage::kLockedName);
    EXPECT_EQ(CardField(select, 0, "CHAR_BIO"), ProfileCard::kUnknownProfile);
    Panel* panel = select->ShownLockPanel(0);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel, Roulette(0).CurrentLockPanel());
    EXPECT_FALSE(panel->IsShown());

    // ACCEPT opens the panel instead of locking; CANCEL closes it, not the screen.
    Tap(kP1Accept);
    EXPECT_FALSE(Roulette(0).IsSelectionLocked());
    EXPECT_TRUE(panel->IsShown());
    Tap(kP1Cancel);
    Wait(500);
    EXPECT_FALSE(panel->IsShown());
    EXPECT_TRUE(quarn->requests.empty());

    // Moving on closes an open panel and takes it away once it is closed.
    Tap(kP1Accept);
    ASSERT_TRUE(panel->IsShown());
    Hold(kP1Up, 100);
    EXPECT_EQ(Roulette(0).GetIndex(), 2);
    Wait(500);
    EXPECT_EQ(select->ShownLockPanel(0), nullptr);
    EXPECT_FALSE(PortraitNoise(select, 0)->visible);
    EXPECT_EQ(NameShown(select, 0), "MASTER THIEF");
    EXPECT_NE(Roulette(0).lockPanels[1], nullptr);  // back in the roulette's keeping
}

TEST_F(CharSelTest, NextItemTogglesTheCardUntilTheChoiceIsLocked) {
    Open(kStageCharSelectSingle);
    ProfileCard* card = select->bioCards[0];
    EXPECT_EQ(card->RestX(), -220.0f);
    Tap(kP1NextItem);
    EXPECT_TRUE(card->visible);
    EXPECT_LT(card->position.x, card->RestX());  // coming in from beyond the left edge
    Wait(320);
    EXPECT_EQ(card->position.x, card->RestX());
    Tap(kP1NextItem);
    Wait(320);
    EXPECT_FALSE(card->visible);

    // Locking slides a shown card out; NEXT ITEM then does nothing.
    Tap(kP1NextItem);
    Wait(320);
    Tap(kP1Accept);
    EXPECT_TRUE(card->outTween->IsRunning());
    Wait(320);
    EXPECT_FALSE(card->visible);
    Tap(kP1NextItem);
    Wait(100);
    EXPECT_FALSE(card->visible);
}

TEST_F(CharSelTest, LeavingFreesWhatTheStageBuiltAndKeepsNothingShared) {
    Open(kStageCharSelectSingle);
    // Both players on the same entry: the roulettes share its textures.
    Roulette(1).RefreshLocks(0);
    game->ChangeStage(kStageCharSelectSingle);
    ASSERT_TRUE(StepUntilRunning());
    const int listeners = ListenerEntryCount();
    const int textures = RegisteredTextureCount();
    game->ChangeStage(kStageCharSelectSingle);
    ASSERT_TRUE(StepUntilRunning());
    EXPECT_EQ(ListenerEntryCount(), listeners);
    EXPECT_EQ(RegisteredTextureCount(), textures);
    // The faces were freed with the old stage; the new one loaded its own.
    select = dynamic_cast<CharSelStage*>(game->GetStage());
    ASSERT_NE(select, nullptr);
    EXPECT_TRUE(Roulette(0).faces[0]->GetImage());
    EXPECT_TRUE(Roulette(1).faces[0]->GetImage());
}

}  // namespace
