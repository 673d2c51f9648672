// The character select through the game's own stage switch: both flows, the
// countdown, the lock display of a locked roster entry, the profile card, the
// cursor's turn on a lock, the portraits' slide and the stone masks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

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

struct LockCase {
    const char* name;
    int player;
    int accept;
};
void PrintTo(const LockCase& c, std::ostream* os) {
    *os << c.name;
}

class CursorLockTest : public CharSelTest, public ::testing::WithParamInterface<LockCase> {};

// On a lock the cursor stops pulsing at its own size and turns to -180 degrees
// in 800 ms; the other player's cursor pulses on.
TEST_P(CursorLockTest, ALockTurnsTheCursorToMinus180AndStopsItsPulseAtScaleOne) {
    const LockCase& c = GetParam();
    Open(kStageCharSelectTwoPlayers);
    player2Data->SetInputDevice(FindInputHardware(kKeyboardDeviceName));
    StaticImage* cursor = select->cursors[static_cast<size_t>(c.player)];
    StaticImage* other = select->cursors[static_cast<size_t>(1 - c.player)];
    // Lock while the pulse has the cursor clearly off its own size.
    ASSERT_TRUE(StepUntil([&] { return std::abs(cursor->scale.x - 1.0f) > 0.02f; }));
    EXPECT_EQ(cursor->rotation, 0.0f);

    backend.TapKey(c.accept);
    backend.Step(16);  // the lock, and the turn's first 16 ms
    ASSERT_TRUE(Roulette(c.player).IsSelectionLocked());
    std::vector<float> otherScales;
    for (int elapsed = 16; elapsed <= 1600; elapsed += 16) {
        EXPECT_EQ(cursor->scale.x, 1.0f) << elapsed;
        EXPECT_EQ(cursor->scale.y, 1.0f) << elapsed;
        if (elapsed == 400) {
            EXPECT_NEAR(cursor->rotation, -90.0f, 0.01f);  // half-way in
        } else if (elapsed == 800) {
            EXPECT_EQ(cursor->rotation, -180.0f);
        }
        otherScales.push_back(other->scale.x);
        backend.Step(16);
    }
    EXPECT_EQ(cursor->rotation, -180.0f);
    const auto [low, high] = std::minmax_element(otherScales.begin(), otherScales.end());
    EXPECT_LT(*low, 0.96f);
    EXPECT_GT(*high, 1.04f);
}

INSTANTIATE_TEST_SUITE_P(Players, CursorLockTest,
                         ::testing::Values(LockCase{"PlayerOne", 0, kP1Accept},
                                           LockCase{"PlayerTwo", 1, kP2Accept}),
                         [](const auto& info) { return std::string(info.param.name); });

struct MoveCase {
    const char* name;
    int key;
    int entry;      // the entry it turns to from entry 0
    float outSide;  // where the old portrait goes: -1 above, +1 below
};
void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}

class PortraitSlideTest : public CharSelTest, public ::testing::WithParamInterface<MoveCase> {};

// The old portrait leaves by one portrait height on its side while the new
// one comes in from the other, after 120 ms and over 250 ms.
TEST_P(PortraitSlideTest, TheOutgoingPortraitSlidesOutOnItsSide) {
    const MoveCase& c = GetParam();
    Open(kStageCharSelectSingle);
    GDO* card = select->playerCards[0];
    auto* pic = dynamic_cast<StaticImage*>(card->GetChildByName("PROFILE_PIC"));
    ASSERT_NE(pic, nullptr);
    const float h = pic->Height();
    ASSERT_GT(h, 0.0f);
    const TexturePtr before = pic->texture;
    EXPECT_EQ(card->GetChildByName("OTHER"), nullptr);

    backend.PressKey(c.key);
    backend.Step(16);
    backend.ReleaseKey(c.key);
    ASSERT_EQ(Roulette(0).GetIndex(), c.entry);
    auto* out = dynamic_cast<StaticImage*>(card->GetChildByName("OTHER"));
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->texture, before);
    EXPECT_EQ(pic->texture, Roulette(0).portraits[static_cast<size_t>(c.entry)]);
    EXPECT_EQ(out->position.y, c.outSide * h);
    // At first the old portrait still stands where the new one will end.
    EXPECT_EQ(card->position.y, -c.outSide * h);
    EXPECT_EQ(card->position.y + out->position.y, 0.0f);

    Wait(224);  // 120 ms of delay and 120 of the slide
    const float midway = card->position.y + out->position.y;
    EXPECT_GT(midway * c.outSide, 0.0f);
    EXPECT_LT(midway * c.outSide, h);

    Wait(400);
    EXPECT_EQ(card->position.y, 0.0f);
    EXPECT_EQ(out->position.y, c.outSide * h);
}

INSTANTIATE_TEST_SUITE_P(Directions, PortraitSlideTest,
                         ::testing::Values(MoveCase{"DownToThePrevious", kP1Down, 2, -1.0f},
                                           MoveCase{"UpToTheNext", kP1Up, 1, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct MaskCase {
    const char* name;
    bool lockOwnFirst;  // then player 1's keys turn the computer's roulette
    int key;
    int moved;  // the roulette that turns
};
void PrintTo(const MaskCase& c, std::ostream* os) {
    *os << c.name;
}

class StoneMaskTest : public CharSelTest, public ::testing::WithParamInterface<MaskCase> {};

// The stone mask over a roulette stands closed until that roulette moves, then
// plays its opening once: frames 0 to 5 and back to 0.
TEST_P(StoneMaskTest, AMoveOpensTheMaskOverThatRoulette) {
    const MaskCase& c = GetParam();
    Open(kStageCharSelectSingle);
    if (c.lockOwnFirst) Tap(kP1Accept);
    Sprite* mask = select->stoneMasks[static_cast<size_t>(c.moved)];
    Sprite* still = select->stoneMasks[static_cast<size_t>(1 - c.moved)];
    for (Sprite* sprite : {mask, still}) {
        EXPECT_EQ(sprite->state, Sprite::kStopped);
        EXPECT_EQ(sprite->SequenceName(), "");
    }

    backend.PressKey(c.key);
    backend.Step(16);
    backend.ReleaseKey(c.key);
    ASSERT_NE(Roulette(c.moved).GetIndex(), c.moved);  // it turned
    EXPECT_EQ(mask->SequenceName(), "open");
    EXPECT_EQ(mask->state, Sprite::kPlaying);
    std::vector<int> tiles = {mask->CurrentTile()};
    for (int t = 0; t < 600; t += 16) {
        backend.Step(16);
        if (mask->CurrentTile() != tiles.back()) tiles.push_back(mask->CurrentTile());
    }
    EXPECT_EQ(tiles, (std::vector<int>{0, 1, 2, 3, 4, 5, 0}));
    EXPECT_EQ(mask->state, Sprite::kFinished);
    EXPECT_EQ(still->state, Sprite::kStopped);
    EXPECT_EQ(still->SequenceName(), "");
}

INSTANTIATE_TEST_SUITE_P(Roulettes, StoneMaskTest,
                         ::testing::Values(MaskCase{"PlayersOwn", false, kP1Down, 0},
                                           MaskCase{"TheComputers", true, kP1Up, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
