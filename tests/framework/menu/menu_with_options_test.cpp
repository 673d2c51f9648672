/*
 * Runs a MenuWithOptions against a headless keyboard and checks the selected index, the cursor,
 * the child list and the reported reactions. The fixture wires the keyboard to an InputMapping,
 * the mapping to a TestPlayer and the player to a RecordingMenu, whose overrides turn select and
 * cancel into strings. Tests add rows, then either call SelectIndex directly or send keys through
 * Tick, which taps, lets the menu read once and clears the presses so that nothing leaks into the
 * next tick.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/events.h"
#include "framework/display/rectangle_gdo.h"
#include "framework/input/input_keyboard.h"
#include "framework/input/input_mapping.h"
#include "framework/menu/menu_with_options.h"
#include "platform/headless/headless_backend.h"
#include "tests/support/fresh_globals.h"

namespace {

// Player 1's default keyboard keys: W, S, A, D, ENTER, SPACE, CTRL, Q.
constexpr int kKeyW = 'W', kKeyS = 'S', kKeyQ = 'Q';

class TestPlayer : public MenuPlayer {
  public:
    std::unique_ptr<InputMapping> inputMapping;
    InputMapping* GetMenuInputMapping() override { return inputMapping.get(); }
};

// Records the two reactions as "select <i>" / "cancel <i>".
class RecordingMenu : public MenuWithOptions {
  public:
    std::vector<std::string> reactions;
    void OnOptionSelected(int index) override {
        reactions.push_back("select " + std::to_string(index));
    }
    void OnCancel(int index) override { reactions.push_back("cancel " + std::to_string(index)); }
};

std::unique_ptr<GDO> Row(float w = 200, float h = 20) {
    auto row = std::make_unique<RectangleGDO>();
    row->New(w, h, false);
    return row;
}

class MenuTest : public ::testing::Test {
  protected:
    // Declared first, so it is constructed before the backend, keyboard, player and menu and
    // destroyed after them.
    FreshGlobals fresh;
    HeadlessBackend backend;
    InputKeyboard keyboard{"KEYBOARD + MOUSE"};
    TestPlayer player;
    RecordingMenu menu;

    void SetUp() override {
        player.inputMapping = std::make_unique<InputMapping>(&keyboard);
        // The position in the array is the action slot, so the order of the names decides which
        // key triggers which action. The loop reads kActionCount entries, so a new action needs a
        // new name here.
        const char* keys[] = {"W", "S", "A", "D", "ENTER", "SPACE", "CTRL", "Q"};
        for (int slot = 0; slot < kActionCount; ++slot)
            player.inputMapping->SetButton(slot, keys[slot]);
        menu.New(&player, 240, 200);
    }
    // Runs before the fixture's members are destroyed, so the player and the backend still exist
    // while the menu is freed.
    void TearDown() override { menu.Free(); }

    void AddRows(int count) {
        // Rows start at y = -60 and are 30 apart: three of them sit at -60, -30 and 0, values that
        // the glide and replace tests rely on.
        for (int i = 0; i < count; ++i) menu.AddOption(Row(), 0, -60 + 30 * i);
    }
    // One tick: the keys go down and up, the menu reads them once, the presses clear.
    void Tick(std::initializer_list<int> keys) {
        for (int key : keys) backend.TapKey(key);
        menu.HandleInput();
        backend.ClearPresses();
    }
};

}  // namespace

TEST_F(MenuTest, NewMenuIsAFilledBoxWithTheCursorFirst) {
    EXPECT_EQ(menu.width, 240.0f);
    EXPECT_EQ(menu.height, 200.0f);
    EXPECT_FALSE(menu.outlineOnly);
    ASSERT_NE(menu.cursor, nullptr);
    EXPECT_EQ(menu.GetChild(0), menu.cursor);
    EXPECT_EQ(menu.cursor->tint.r, 96);
    EXPECT_EQ(menu.GetSelectedIndex(), 0);

    // The cursor takes child 0, so option i is child i + 1: two rows make three children, and
    // child 2 is option 1.
    AddRows(2);
    EXPECT_EQ(menu.ChildCount(), 3);
    EXPECT_EQ(menu.GetChild(2), menu.GetOption(1));
    EXPECT_EQ(menu.GetOption(1)->position.y, -30.0f);
    EXPECT_EQ(menu.GetOption(2), nullptr);
    EXPECT_EQ(menu.GetOption(-1), nullptr);
}

TEST_F(MenuTest, SelectIndexWrapsBothWays) {
    AddRows(4);
    struct Case {
        int index;
        int expected;
    };
    // With four rows the index is taken modulo 4 into 0..3: 9 gives 1, and -5 gives 3. The %
    // operator alone would not do, since -5 % 4 is -1 in C++.
    for (const Case& c :
         {Case{0, 0}, Case{3, 3}, Case{-1, 3}, Case{9, 1}, Case{-5, 3}, Case{8, 0}}) {
        menu.SelectIndex(c.index);
        EXPECT_EQ(menu.GetSelectedIndex(), c.expected) << "index " << c.index;
        EXPECT_EQ(menu.cursor->target, menu.GetOption(c.expected)) << "index " << c.index;
    }
}

TEST_F(MenuTest, UpAndDownStepWithWrapAround) {
    AddRows(3);
    menu.SelectIndex(0);
    struct Step {
        int key;
        int expected;
    };
    // Each step continues from the one before: 0 goes up to 2 by wrapping, up to 1, down to 2,
    // down to 0 by wrapping, down to 1. Q is mapped but must move nothing.
    for (const Step& s : {Step{kKeyW, 2}, Step{kKeyW, 1}, Step{kKeyS, 2}, Step{kKeyS, 0},
                          Step{kKeyS, 1}, Step{kKeyQ, 1}}) {
        Tick({s.key});
        EXPECT_EQ(menu.GetSelectedIndex(), s.expected);
    }
    EXPECT_TRUE(menu.reactions.empty());
}

TEST_F(MenuTest, CursorGlidesOntoTheNewOption) {
    AddRows(3);
    menu.SelectIndex(0);
    menu.Update(100);  // settled on the first row
    EXPECT_EQ(menu.cursor->position.y, -60.0f);
    Tick({kKeyS});
    menu.Update(50);
    // Half the glide time covers only an eighth of the 30 units, as in a cubic ease-in (0.5 cubed
    // = 0.125), so the cursor is at -56.25. The next 50 end the glide exactly on the row.
    EXPECT_FLOAT_EQ(menu.cursor->position.y, -60.0f + 0.125f * 30.0f);
    menu.Update(50);
    EXPECT_EQ(menu.cursor->position.y, -30.0f);
    EXPECT_EQ(menu.cursor->width, 200.0f);
}

TEST_F(MenuTest, AcceptStartAndCancelReportTheSelectedIndex) {
    AddRows(3);
    menu.SelectIndex(1);
    Tick({kKeySpace});
    Tick({kKeyEnter});
    Tick({kKeyCtrl});
    EXPECT_EQ(menu.reactions, (std::vector<std::string>{"select 1", "select 1", "cancel 1"}));
    EXPECT_EQ(menu.GetSelectedIndex(), 1);
}

TEST_F(MenuTest, OnlyTheFirstActionHitInATickActs) {
    AddRows(3);
    menu.SelectIndex(0);
    Tick({kKeySpace, kKeyW});  // UP wins over ACCEPT
    // UP wraps from row 0 to row 2. The Space press of that tick is dropped, not kept for later,
    // and the next tick therefore reports index 2.
    EXPECT_EQ(menu.GetSelectedIndex(), 2);
    EXPECT_TRUE(menu.reactions.empty());
    Tick({kKeyCtrl, kKeyEnter, kKeySpace});  // ACCEPT and START once, CANCEL not looked at
    EXPECT_EQ(menu.reactions, (std::vector<std::string>{"select 2"}));
}

TEST_F(MenuTest, IgnoresEveryKeyWhileDisabledOrWithoutDevice) {
    AddRows(3);
    menu.SelectIndex(0);
    const std::vector<int> allKeys = {kKeyW, kKeyS, kKeySpace, kKeyEnter, kKeyCtrl};

    menu.enabled = false;
    for (int key : allKeys) Tick({key});
    menu.enabled = true;

    // The mapping still exists here but has no device behind it, which is a different case from
    // the missing mapping below.
    player.inputMapping->SetDevice(nullptr);
    for (int key : allKeys) Tick({key});

    // From now on the player returns null and the old mapping is destroyed, so a pointer kept from
    // an earlier tick would dangle.
    player.inputMapping.reset();
    for (int key : allKeys) Tick({key});

    MenuWithOptions orphan;  // a menu without player
    orphan.New(nullptr, 10, 10);
    orphan.AddOption(Row(), 0, 0);
    backend.TapKey(kKeyS);
    // Nothing is asserted about the orphan: the check is that reading input with a null player
    // does not crash.
    orphan.HandleInput();
    orphan.Free();

    EXPECT_EQ(menu.GetSelectedIndex(), 0);
    EXPECT_TRUE(menu.reactions.empty());
}

TEST_F(MenuTest, FollowsAMappingTheMenuDidNotHaveAtFirst) {
    AddRows(2);
    menu.SelectIndex(0);
    // While the mapping is held here the player returns null and S has no effect. Once it is back,
    // the same key must work, so a null seen in one tick may not be remembered.
    auto later = std::move(player.inputMapping);
    Tick({kKeyS});
    EXPECT_EQ(menu.GetSelectedIndex(), 0);
    player.inputMapping = std::move(later);
    Tick({kKeyS});
    EXPECT_EQ(menu.GetSelectedIndex(), 1);
}

TEST_F(MenuTest, EmptyMenuIgnoresMovesButStillReacts) {
    // With no options there is no count to wrap by, and a remainder by zero would be undefined.
    // The index has to stay 0 and the cursor has to stay without a target.
    menu.SelectIndex(0);
    menu.SelectIndex(-1);
    EXPECT_EQ(menu.GetSelectedIndex(), 0);
    EXPECT_EQ(menu.cursor->target, nullptr);
    Tick({kKeyW});
    Tick({kKeyS});
    EXPECT_EQ(menu.GetSelectedIndex(), 0);
    Tick({kKeyCtrl});
    // The reaction carries index 0 although no option 0 exists, so an OnCancel override cannot
    // assume that GetOption(index) is non-null.
    EXPECT_EQ(menu.reactions, (std::vector<std::string>{"cancel 0"}));
    // Updating has to cope with the cursor's null target.
    menu.Update(16);
}

TEST_F(MenuTest, ReplaceFirstOptionKeepsIndexPlaceAndPosition) {
    AddRows(3);
    menu.SelectIndex(0);
    GDO* old = menu.GetOption(0);
    const int place = menu.IndexOfChild(old);
    GDO* fresh = menu.ReplaceFirstOption(Row(120, 30));
    EXPECT_EQ(menu.GetOption(0), fresh);
    EXPECT_EQ(menu.IndexOfChild(fresh), place);
    // Still the cursor plus three rows: the new row takes the old one's place instead of being
    // appended.
    EXPECT_EQ(menu.ChildCount(), 4);
    EXPECT_EQ(menu.OptionCount(), 3);
    EXPECT_EQ(fresh->position.y, -60.0f);
    // The cursor was gliding onto the old row; it now lands on the new one.
    EXPECT_EQ(menu.cursor->target, fresh);
    menu.Update(100);
    EXPECT_EQ(menu.cursor->width, 120.0f);

    MenuWithOptions empty;
    empty.New(&player, 10, 10);
    // Without a first option to replace, the new row simply becomes option 0.
    GDO* first = empty.ReplaceFirstOption(Row());
    EXPECT_EQ(empty.GetOption(0), first);
    EXPECT_EQ(empty.ReplaceFirstOption(nullptr), nullptr);
    empty.Free();
}

TEST_F(MenuTest, AddingAnObjectFromAnotherTreeMovesIt) {
    RectangleGDO elsewhere;
    elsewhere.New(10, 10, false);
    // AddChild hands back a plain pointer while the other tree owns the row. AddOption must take
    // it out of that tree, because elsewhere is destroyed at the end of this test, before TearDown
    // frees the menu.
    GDO* row = elsewhere.AddChild(Row());
    menu.AddOption(row, 5, 7);
    EXPECT_EQ(elsewhere.ChildCount(), 0);
    EXPECT_EQ(row->parent, &menu);
    EXPECT_EQ(row->position.x, 5.0f);
    AddRows(1);
    menu.AddOption(row, 1, 1);  // moved to the end, listed once
    EXPECT_EQ(menu.OptionCount(), 2);
    EXPECT_EQ(menu.GetOption(1), row);
    EXPECT_EQ(menu.GetChild(menu.ChildCount() - 1), row);
}
