// Item stacks: four slots, drop-oldest, a selection that follows its item and
// wraps, removal, trade, and the pop and shake of the icons.
#include "game/match/item_stack.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "match_test_fixture.h"

namespace {

// The tests act on stack 0; stack 1 serves only as the partner in the trade.
class ItemStackTest : public MatchTest {
  protected:
    ItemStack& stack() { return Stack(0); }
    void Fill(ItemStack& s, const std::vector<int>& types) {
        for (int t : types) s.AddItem(t);
    }
    // Reads just the counted items, so a comparison checks both their number and their order, with
    // no -1 entries from free slots.
    std::vector<int> Held(ItemStack& s) {
        std::vector<int> out;
        for (int i = 0; i < s.GetItemCount(); ++i) out.push_back(s.GetItemAt(i));
        return out;
    }
};

TEST_F(ItemStackTest, StartsEmptyWithTheFrameHidden) {
    EXPECT_EQ(stack().GetItemCount(), 0);
    EXPECT_EQ(stack().GetSelectedIndex(), -1);
    EXPECT_FALSE(stack().cursor->visible);
    EXPECT_EQ(stack().GetChildByName("CURSOR"), stack().cursor);
    // Neighbouring slots lie 42 apart; -1 marks a slot as free.
    const float xs[] = {-68, -26, 16, 58};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(stack().slots[i]->position.x, xs[i]);
        EXPECT_EQ(stack().slots[i]->itemId, -1);
    }
    EXPECT_EQ(stack().GetItemAt(0), -1);
}

TEST_F(ItemStackTest, TheFirstItemIsSelectedAndAFifthDropsTheOldest) {
    stack().AddItem(kItemHammer);
    EXPECT_EQ(stack().GetSelectedIndex(), 0);
    EXPECT_TRUE(stack().cursor->visible);
    // Three more items fill the four slots. Adding leaves the selection on slot 0, so two steps
    // forward reach slot 2.
    Fill(stack(), {kItemTrap, kItemSneakers, kItemShovel});
    stack().SelectNextItem(1);
    stack().SelectNextItem(1);  // on slot 2: the sneakers
    // The hammer leaves slot 0 and the rest move down by one: the sneakers go from slot 2 to 1,
    // and the selection and its frame go with them.
    stack().AddItem(kItemPickaxe);
    EXPECT_EQ(Held(stack()),
              (std::vector<int>{kItemTrap, kItemSneakers, kItemShovel, kItemPickaxe}));
    EXPECT_EQ(stack().GetSelectedIndex(), 1) << "the selection follows its item";
    EXPECT_EQ(stack().GetItemAt(stack().GetSelectedIndex()), kItemSneakers);
    EXPECT_FLOAT_EQ(stack().cursor->position.x, stack().slots[1]->position.x);
    // A selection on slot 0 stays there, now on the former second item.
    stack().SelectNextItem(-1);
    // The trap on slot 0 is both selected and the oldest, so it is dropped; the index stays at 0
    // instead of falling to -1, which would mean no selection.
    stack().AddItem(kItemTeleporter);
    EXPECT_EQ(stack().GetSelectedIndex(), 0);
    EXPECT_EQ(stack().GetItemAt(0), kItemSneakers);
}

TEST_F(ItemStackTest, SelectionWrapsBothWays) {
    Fill(stack(), {kItemPickaxe, kItemTeleporter, kItemHammer});
    // With three items held, stepping back from 0 lands on 2, the last item, not on the free slot
    // 3; stepping forward from 2 passes slot 3 the same way.
    stack().SelectNextItem(-1);
    EXPECT_EQ(stack().GetSelectedIndex(), 2);
    stack().SelectNextItem(1);
    EXPECT_EQ(stack().GetSelectedIndex(), 0);
    EXPECT_EQ(stack().FindSlotOfItem(kItemHammer), 2);
    EXPECT_EQ(stack().FindSlotOfItem(kItemShovel), -1);
}

// An empty stack, also with a selection left outside the held items, ends
// the search (a watchdog ends the program otherwise).
TEST_F(ItemStackTest, SelectingOnAnEmptyStackEnds) {
    // Shared by two threads, hence atomic. The checks below are EXPECTs because an early return
    // would destroy a thread not yet joined, which terminates the program.
    std::atomic<bool> done{false};
    std::thread watchdog([&done] {
        // 500 waits of 10 ms give the search about 5 seconds; polling the flag lets the join
        // return soon after success.
        for (int i = 0; i < 500 && !done; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!done) std::abort();
    });
    stack().SelectNextItem(1);
    EXPECT_EQ(stack().GetSelectedIndex(), -1);
    stack().AddItem(kItemHammer);
    stack().slots[0]->itemId = -1;  // a slot emptied behind the stack's back
    stack().selected = 3;
    stack().SelectNextItem(1);
    stack().SelectNextItem(-1);
    EXPECT_EQ(stack().GetSelectedIndex(), 3) << "unchanged when no slot holds an item";
    // Must be set before the join, or the watchdog would run its full time and abort.
    done = true;
    watchdog.join();
}

TEST_F(ItemStackTest, RemovingMovesTheSelectionOnlyWhenTheLastItemGoes) {
    Fill(stack(), {kItemPickaxe, kItemTeleporter, kItemHammer});
    stack().SelectNextItem(-1);  // slot 2, the last
    // No item follows slot 2, so the selection steps back to the new last one, slot 1.
    stack().RemoveItemAt(2);
    EXPECT_EQ(stack().GetSelectedIndex(), 1);
    stack().SelectNextItem(-1);  // slot 0
    stack().RemoveItemAt(0);
    EXPECT_EQ(stack().GetSelectedIndex(), 0);
    EXPECT_EQ(stack().GetItemAt(0), kItemTeleporter) << "the next item slid in";
    EXPECT_EQ(stack().slots[1]->itemId, -1);
    // -1 and 4 lie outside the slots and 1 is free by now; all three calls leave the single item
    // alone.
    for (int bad : {-1, 4, 1}) stack().RemoveItemAt(bad);
    EXPECT_EQ(stack().GetItemCount(), 1);
    stack().RemoveItemAt(0);
    EXPECT_EQ(stack().GetSelectedIndex(), -1);
    EXPECT_FALSE(stack().cursor->visible);
}

TEST_F(ItemStackTest, TradeExchangesTheContentsInOrder) {
    Fill(stack(), {kItemPickaxe, kItemTeleporter, kItemHammer});
    // A selection other than 0 shows that it does not travel with the items: the receiving stack
    // starts at 0, the emptied one at -1.
    stack().SelectNextItem(1);
    stack().TradeItems(&Stack(1));
    EXPECT_EQ(stack().GetItemCount(), 0);
    EXPECT_EQ(stack().GetSelectedIndex(), -1);
    EXPECT_EQ(Held(Stack(1)), (std::vector<int>{kItemPickaxe, kItemTeleporter, kItemHammer}));
    EXPECT_EQ(Stack(1).GetSelectedIndex(), 0);
    // Now both sides hold items, one against three, so unequal lengths are exchanged too.
    Fill(stack(), {kItemShovel});
    stack().TradeItems(&Stack(1));
    EXPECT_EQ(Held(stack()), (std::vector<int>{kItemPickaxe, kItemTeleporter, kItemHammer}));
    EXPECT_EQ(Held(Stack(1)), (std::vector<int>{kItemShovel}));
}

TEST_F(ItemStackTest, IconsPopInAndShakeWhenAUseIsRefused) {
    stack().AddItem(kItemHammer);
    ItemStackSlot& slot = *stack().slots[0];
    EXPECT_EQ(slot.SequenceName(), "ITEM_2");
    slot.Update(0);
    EXPECT_FLOAT_EQ(slot.scale.x, 0.0f);
    // Half size after 100 ms; the next 101 ms bring the total to 201, just past the full 200, and
    // the scale stops at 1.
    slot.Update(100);
    EXPECT_NEAR(slot.scale.x, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(slot.scale.y, slot.scale.x);
    slot.Update(101);
    EXPECT_FLOAT_EQ(slot.scale.x, 1.0f);
    stack().BlinkSelected();
    float widest = 0;
    int ms = 0;
    // Runs until the shake's time is used up, counting 16 ms per update; the limit of 320 allows
    // 20 updates. The absolute value catches swings to either side.
    for (; slot.wobbleTime > 0; ms += 16) {
        slot.Update(16);
        widest = std::max(widest, std::abs(slot.rotation));
    }
    // The upright angle is checked after one more update, once the shake time has run out.
    slot.Update(16);
    EXPECT_LE(ms, 320);
    EXPECT_GT(widest, 4.0f);
    EXPECT_LE(widest, 5.0f);
    EXPECT_FLOAT_EQ(slot.rotation, 0.0f);
}

}  // namespace
