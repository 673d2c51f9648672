// The keyboard, mouse and joystick controller driven by scripted keys.
#include "game/match/manual_logic.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/app/events.h"
#include "framework/input/input_joystick.h"
#include "framework/input/input_keyboard.h"
#include "game/data/player_data.h"
#include "game/match/item_types.h"
#include "match_test_fixture.h"

namespace {

// Records every turn a character offers (event 0), whether it stands or not.
class TurnRecorder : public Object, public EventListener {
  public:
    std::vector<int> offered;
    void OnEvent(Object* source, int eventId, Object* data) override {
        if (auto* request = dynamic_cast<CharacterDirectionRequest*>(data))
            offered.push_back(request->to);
    }
};

class ManualLogicTest : public MatchTest {
  protected:
    ManualLogicTest() : MatchTest(Options{.seed = 1234, .scatterItems = false}) {
        keyboard = std::make_unique<InputKeyboard>("KEYBOARD + MOUSE");
        Data(0).SetInputDevice(keyboard.get());  // W A S D, SPACE uses, CTRL discards, Q next
        logic = stage->AddCog(std::make_unique<ManualLogic>());
        logic->New(&Player(0));
        AddListener(&turns, &Hero(0), Character::kTurnRequested);
    }
    int Code(const char* key) const { return keyboard->FindKey(key)->code; }
    // One match tick; the presses of the tick are over afterwards.
    void Step() {
        Tick();
        backend.ClearPresses();
    }

    std::unique_ptr<InputKeyboard> keyboard;
    ManualLogic* logic = nullptr;
    TurnRecorder turns;
};

TEST_F(ManualLogicTest, IsNamedAfterThePlayer) {
    EXPECT_EQ(logic->GetName(), "P1_MANUAL_LOGIC");
    EXPECT_TRUE(logic->IsActive());
    ManualLogic second;
    second.New(&Player(1));
    EXPECT_EQ(second.GetName(), "P2_MANUAL_LOGIC");
}

TEST_F(ManualLogicTest, LeftWinsOverUpUntilItIsReleased) {
    Hero(0).facing = kDirectionDown;
    backend.PressKey(Code("A"));
    backend.PressKey(Code("W"));
    Step();
    ASSERT_FALSE(turns.offered.empty());
    for (int to : turns.offered) EXPECT_EQ(to, kDirectionLeft);
    backend.ReleaseKey(Code("A"));
    turns.offered.clear();
    Hero(0).facing = kDirectionDown;
    Step();
    EXPECT_EQ(turns.offered, std::vector<int>{kDirectionUp});
    // With no key held nothing is asked: the character keeps going.
    backend.ReleaseKey(Code("W"));
    turns.offered.clear();
    Step();
    EXPECT_TRUE(turns.offered.empty());
}

TEST_F(ManualLogicTest, NextItemTakesTheWholeTickBeforeUse) {
    Stack(0).AddItem(kItemPickaxe);
    Stack(0).AddItem(kItemSneakers);
    backend.PressKey(Code("Q"));
    backend.PressKey(Code("SPACE"));
    Step();
    EXPECT_EQ(Stack(0).GetSelectedIndex(), 1);
    EXPECT_EQ(Stack(0).GetItemCount(), 2);
    EXPECT_EQ(Hero(0).OwnStatusKind(), kStatusNone);
    // Held keys do not press again; a new press uses the sneakers.
    Step();
    EXPECT_EQ(Stack(0).GetItemCount(), 2);
    backend.ReleaseKey(Code("SPACE"));
    backend.PressKey(Code("SPACE"));
    Step();
    EXPECT_EQ(Stack(0).GetItemCount(), 1);
    EXPECT_EQ(Hero(0).OwnStatusKind(), kStatusTurbo);
}

// With two items a step back lands where a step forward does; with three or
// four only forward is right: each press moves one slot on, the last wraps to
// the first, and the frame follows.
TEST_F(ManualLogicTest, NextItemStepsForwardAndWrapsFromTheLastToTheFirst) {
    const int held[] = {kItemPickaxe, kItemSneakers, kItemHammer, kItemShovel};
    for (int count : {3, 4}) {
        SCOPED_TRACE(std::to_string(count) + " items");
        Stack(0).ClearItems();
        for (int i = 0; i < count; ++i) Stack(0).AddItem(held[i]);
        ASSERT_EQ(Stack(0).GetSelectedIndex(), 0);
        for (int press = 1; press <= count + 1; ++press) {
            backend.TapKey(Code("Q"));
            Step();
            const int expected = press % count;
            EXPECT_EQ(Stack(0).GetSelectedIndex(), expected) << "press " << press;
            EXPECT_FLOAT_EQ(Stack(0).cursor->position.x, Stack(0).slots[expected]->position.x);
        }
        EXPECT_EQ(Stack(0).GetItemCount(), count);
    }
}

TEST_F(ManualLogicTest, ARefusedUseShakesTheSlotAndKeepsTheItem) {
    Stack(0).AddItem(kItemHammer);
    Hero(1).state = kCharUnderground;  // a hammer cannot reach it
    backend.TapKey(Code("SPACE"));
    Step();
    EXPECT_EQ(Stack(0).GetItemAt(0), kItemHammer);
    EXPECT_GT(Stack(0).slots[0]->wobbleTime, 0);
    EXPECT_EQ(Hero(1).InflictedStatusKind(), kStatusNone);
}

TEST_F(ManualLogicTest, CancelThrowsTheSelectedItemAwayWithoutEffect) {
    Stack(0).AddItem(kItemPickaxe);
    Stack(0).AddItem(kItemHammer);
    backend.TapKey(Code("CTRL"));
    Step();
    EXPECT_EQ(Stack(0).GetItemCount(), 1);
    EXPECT_EQ(Stack(0).GetItemAt(0), kItemHammer);
    EXPECT_EQ(Hero(0).OwnStatusKind(), kStatusNone);
}

// Off the first slot "the selected one" and "the first one" differ: the item
// under the frame goes, the others close up in their order.
TEST_F(ManualLogicTest, CancelThrowsAwayTheItemUnderTheFrameNotTheFirst) {
    struct Case {
        int nextPresses;
        std::vector<int> left;
    };
    const Case cases[] = {{1, {kItemPickaxe, kItemShovel}}, {2, {kItemPickaxe, kItemHammer}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nextPresses) + " NEXT ITEM presses");
        Stack(0).ClearItems();
        Stack(0).AddItem(kItemPickaxe);
        Stack(0).AddItem(kItemHammer);
        Stack(0).AddItem(kItemShovel);
        for (int press = 0; press < c.nextPresses; ++press) {
            backend.TapKey(Code("Q"));
            Step();
        }
        ASSERT_EQ(Stack(0).GetSelectedIndex(), c.nextPresses);
        backend.TapKey(Code("CTRL"));
        Step();
        std::vector<int> held;
        for (int i = 0; i < Stack(0).GetItemCount(); ++i) held.push_back(Stack(0).GetItemAt(i));
        EXPECT_EQ(held, c.left);
        EXPECT_EQ(Hero(0).OwnStatusKind(), kStatusNone);
    }
}

TEST_F(ManualLogicTest, MouseButtonsAndJoysticksGoThroughTheMapping) {
    // Player 2's keyboard defaults use the item with the left mouse button.
    ManualLogic* second = stage->AddCog(std::make_unique<ManualLogic>());
    second->New(&Player(1));
    Data(1).SetInputDevice(keyboard.get());
    Stack(1).AddItem(kItemPickaxe);
    backend.TapKey(Code("LFT CLICK"));
    Step();
    EXPECT_EQ(Hero(1).OwnStatusKind(), kStatusDiggingPower);

    // A joystick: the stick held left turns left, pad button A uses.
    InputHardwareJoystick pad(0);
    backend.SetPadConnected(0, true);
    Data(0).SetInputDevice(&pad);
    Stack(0).AddItem(kItemSneakers);
    Hero(0).facing = kDirectionDown;
    turns.offered.clear();
    backend.SetPadAxes(0, -1.0f, 0.0f);
    backend.PressPadButton(0, pad.FindKey("A")->code);
    pad.Update();
    Step();
    EXPECT_EQ(turns.offered, std::vector<int>{kDirectionLeft});
    EXPECT_EQ(Hero(0).OwnStatusKind(), kStatusTurbo);
}

TEST_F(ManualLogicTest, DoesNothingWithoutMappingDeviceOrCharacter) {
    Stack(1).AddItem(kItemPickaxe);
    ManualLogic noMapping;  // player 2 has no device, so no mapping
    noMapping.New(&Player(1));
    backend.TapKey(Code("LFT CLICK"));
    noMapping.Update(16);
    EXPECT_EQ(Stack(1).GetItemCount(), 1);

    ManualLogic noStage;
    noStage.New(nullptr);
    noStage.Update(16);
    EXPECT_EQ(noStage.GetName(), "P0_MANUAL_LOGIC");

    Data(0).inputMapping->SetDevice(nullptr);
    Stack(0).AddItem(kItemPickaxe);
    backend.TapKey(Code("SPACE"));
    logic->Update(16);
    EXPECT_EQ(Stack(0).GetItemCount(), 1);

    Character* hero = Player(0).character;
    Data(0).SetInputDevice(keyboard.get());
    Player(0).character = nullptr;
    logic->Update(16);
    Player(0).character = hero;
    EXPECT_EQ(Stack(0).GetItemCount(), 1);
}

}  // namespace
