// Using items: each of the eight effects, the refusals against busy
// characters, and player 1's statistics.
#include <vector>

#include "game/data/game_globals.h"
#include "game/maze/maze_tile_map.h"
#include "match_test_fixture.h"

namespace {

// Match with no scattered items, so the stacks hold just what a test hands out. The helpers take
// an index, 0 for player 1 and 1 for player 2, while the effects in `stage->fx` name players as 1
// and 2.
class ItemEffectsTest : public MatchTest {
  protected:
    ItemEffectsTest() : MatchTest(Options{.seed = 1234, .scatterItems = false}) {
        // Both characters stand still, so the ticks a test runs do not walk them to other tiles.
        for (int i = 0; i < 2; ++i) Hero(i).velocity.Set(0, 0);
        Tick();
    }
    // Gives player `index` one item, selected.
    void Give(int index, int type) {
        Stack(index).AddItem(type);
        // Ends only when the selected item has this type, so the item must really have gone into
        // the stack. If the stack already held one of the same type, the selection may rest on
        // that one.
        while (Stack(index).GetItemAt(Stack(index).GetSelectedIndex()) != type)
            Stack(index).SelectNextItem(1);
    }
    void GoUnderground(int index) {
        Hero(index).StartDig();
        // Digging in takes several ticks; the limit of 100 turns a dig that never ends into a
        // failure instead of a hang. A failed ASSERT leaves just this helper, and the calling test
        // goes on.
        for (int i = 0; i < 100 && Hero(index).state != kCharUnderground; ++i) Tick();
        ASSERT_EQ(Hero(index).state, kCharUnderground);
    }
    // Counts player 1's uses alone, whichever player a test lets act.
    int Uses(int type) const { return playerStats->itemUses[type]; }
};

TEST_F(ItemEffectsTest, OwnEffectsAndTheTraps) {
    struct Case {
        int type;
        int own;
        int state;
    };
    const Case cases[] = {{kItemPickaxe, kStatusDiggingPower, kCharWalking},
                          {kItemSneakers, kStatusTurbo, kCharWalking},
                          {kItemShovel, kStatusNone, kCharDigging},
                          {kItemTrap, kStatusNone, kCharWalking}};
    for (const Case& c : cases) {
        Give(0, c.type);
        EXPECT_TRUE(Player(0).UseItem()) << c.type;
        EXPECT_EQ(Stack(0).GetItemCount(), 0);
        EXPECT_EQ(Hero(0).OwnStatusKind(), c.own) << c.type;
        EXPECT_EQ(Hero(0).state, c.state) << c.type;
        EXPECT_EQ(Uses(c.type), 1);
        if (c.own) {
            // No tick runs between the use and this check, so the full 5000 is still left.
            EXPECT_EQ(Hero(0).ownStatus.Time(), 5000);
        }
        // Undone by hand for the next row: the pickaxe's status would otherwise still be there for
        // later rows, and the trap's row expects a walking character right after the shovel has
        // set it digging.
        Hero(0).ownStatus.Clear();
        Hero(0).state = kCharWalking;
        Hero(0).body->visible = true;
    }
    // The trap is the last row and no tick has passed since, so its timer still stands at the full
    // time.
    EXPECT_TRUE(map->TrapsActive());
    EXPECT_EQ(map->trapTimer, MazeTileMap::kTrapTime);
}

TEST_F(ItemEffectsTest, HammerAndBallAndChainHitTheOpponent) {
    Give(0, kItemHammer);
    EXPECT_TRUE(Player(0).UseItem());
    EXPECT_EQ(Hero(1).InflictedStatusKind(), kStatusConfused);
    ASSERT_EQ(stage->fx.size(), 1u);
    EXPECT_EQ(stage->fx[0].text, "CONFUSE");
    EXPECT_EQ(stage->fx[0].player, 2);
    EXPECT_TRUE(stage->fx[0].large);

    Give(1, kItemBallAndChain);
    EXPECT_TRUE(Player(1).UseItem());
    EXPECT_EQ(Hero(0).InflictedStatusKind(), kStatusSlow);
    EXPECT_EQ(stage->fx.back().text, "SLOW");
    // Has to come before player 1 uses the same item below, which would raise this count.
    EXPECT_EQ(Uses(kItemBallAndChain), 0) << "player 2's uses are not counted";

    // Against turbo, the ball and chain leaves neither effect.
    Hero(1).SetOwnStatus(kStatusTurbo, 5000);
    Give(0, kItemBallAndChain);
    EXPECT_TRUE(Player(0).UseItem());
    EXPECT_EQ(Hero(1).OwnStatusKind(), kStatusNone);
    EXPECT_EQ(Hero(1).InflictedStatusKind(), kStatusNone);
}

TEST_F(ItemEffectsTest, TurboWhileSlowedCancelsBothAndCounts) {
    // Sets the inflicted status directly, as if the opponent had hit; the sneakers' turbo is an
    // own status, kept apart from it.
    Hero(0).SetStatus(kStatusSlow, 5000);
    Give(0, kItemSneakers);
    EXPECT_TRUE(Player(0).UseItem());
    EXPECT_EQ(Hero(0).OwnStatusKind(), kStatusNone);
    EXPECT_EQ(Hero(0).InflictedStatusKind(), kStatusNone);
    EXPECT_EQ(Stack(0).GetItemCount(), 0);
    EXPECT_EQ(Uses(kItemSneakers), 1);
}

// Against a busy opponent the items aimed at it stay; the others are used.
TEST_F(ItemEffectsTest, ItemsAimedAtABusyOpponentStay) {
    struct Case {
        int type;
        bool used;
    };
    const Case cases[] = {{kItemHammer, false},     {kItemBallAndChain, false},
                          {kItemTeleporter, false}, {kItemUltraHand, false},
                          {kItemPickaxe, true},     {kItemTrap, true}};
    // Gives the ultra hand something to trade for, so its refusal comes from the busy opponent and
    // not from an empty stack.
    Stack(1).AddItem(kItemShovel);
    for (bool teleporting : {false, true}) {
        if (teleporting) {
            Hero(1).state = kCharWalking;
            // Teleporting onto its own position makes the character busy without a new place to
            // go. No tick runs in the loop below, so it stays busy for every row.
            Hero(1).StartTeleport(Hero(1).position.x, Hero(1).position.y);
        } else {
            GoUnderground(1);
        }
        for (const Case& c : cases) {
            // A refused item is still in the stack from the row before; without this the count
            // could exceed 1.
            Stack(0).ClearItems();
            Give(0, c.type);
            EXPECT_EQ(Player(0).UseItem(), c.used) << c.type << " teleporting " << teleporting;
            EXPECT_EQ(Stack(0).GetItemCount(), c.used ? 0 : 1);
            EXPECT_EQ(Hero(1).InflictedStatusKind(), kStatusNone);
            Hero(0).ownStatus.Clear();
        }
    }
    EXPECT_EQ(Uses(kItemHammer), 0);
    // One use in each of the two passes, underground and teleporting; the refused hammer adds
    // nothing in either.
    EXPECT_EQ(Uses(kItemPickaxe), 2);
    EXPECT_EQ(Stack(1).GetItemAt(0), kItemShovel);
}

TEST_F(ItemEffectsTest, UsingUndergroundBringsTheCharacterUpAndKeepsTheItem) {
    GoUnderground(0);
    Give(0, kItemHammer);
    EXPECT_FALSE(Player(0).UseItem());
    // The same state serves for digging in and coming out, so the refused use shows here as a
    // change from underground to digging.
    EXPECT_EQ(Hero(0).state, kCharDigging) << "coming out";
    EXPECT_EQ(Stack(0).GetItemCount(), 1);
    EXPECT_EQ(Hero(1).InflictedStatusKind(), kStatusNone);
    // An empty stack uses nothing.
    Stack(1).ClearItems();
    EXPECT_FALSE(Player(1).UseItem());
}

TEST_F(ItemEffectsTest, TheTeleporterSwapsBothOntoEachOthersTiles) {
    // Both targets are read before the use, because the players' cells change once the characters
    // swap.
    const float x1 = maze->TileCentreX(Player(1).cellX), y1 = maze->TileCentreY(Player(1).cellY);
    const float x0 = maze->TileCentreX(Player(0).cellX), y0 = maze->TileCentreY(Player(0).cellY);
    Give(0, kItemTeleporter);
    Give(1, kItemHammer);
    EXPECT_TRUE(Player(0).UseItem());
    ASSERT_EQ(stage->fx.size(), 2u);
    EXPECT_EQ(stage->fx[0].text, "SWITCH");
    EXPECT_EQ(stage->fx[0].player, 2);
    EXPECT_EQ(stage->fx[1].player, 1);
    EXPECT_TRUE(Hero(0).IsTeleporting());
    EXPECT_TRUE(Hero(1).IsTeleporting());
    Ticks(10);
    EXPECT_FALSE(Player(1).UseItem()) << "busy during the teleport";
    EXPECT_EQ(Stack(1).GetItemCount(), 1);
    for (int i = 0; i < 1000 && (Hero(0).IsTeleporting() || Hero(1).IsTeleporting()); ++i) Tick();
    EXPECT_EQ(Hero(0).position.x, x1);
    EXPECT_EQ(Hero(0).position.y, y1);
    EXPECT_EQ(Hero(1).position.x, x0);
    EXPECT_EQ(Hero(1).position.y, y0);
    EXPECT_EQ(Uses(kItemTeleporter), 1);
}

// The own teleport makes the character busy too: a shovel used while it glides
// squeezed away stays in the stack, and the teleport ends with the character
// walking and visible on its target.
TEST_F(ItemEffectsTest, AShovelDuringTheOwnTeleportIsRefused) {
    // Player 2's tile, where the swap will put player 1, noted before anyone moves.
    const float x1 = maze->TileCentreX(Player(1).cellX), y1 = maze->TileCentreY(Player(1).cellY);
    Give(0, kItemTeleporter);
    ASSERT_TRUE(Player(0).UseItem());
    // Waits for the stretch in which the character is hidden, the moment at which the shovel is
    // tried.
    for (int i = 0; i < 200 && Hero(0).visible; ++i) Tick();
    ASSERT_FALSE(Hero(0).visible) << "squeezed away, gliding";
    Give(0, kItemShovel);
    EXPECT_FALSE(Player(0).UseItem());
    EXPECT_TRUE(Hero(0).IsTeleporting());
    EXPECT_EQ(Stack(0).GetItemAt(Stack(0).GetSelectedIndex()), kItemShovel);
    EXPECT_EQ(Uses(kItemShovel), 0);
    for (int i = 0; i < 1000 && Hero(0).IsTeleporting(); ++i) Tick();
    EXPECT_EQ(Hero(0).state, kCharWalking);
    EXPECT_TRUE(Hero(0).visible);
    // A flag separate from the character's own `visible`; both must be on for the shovel to have
    // left no trace.
    EXPECT_TRUE(Hero(0).body->visible);
    EXPECT_EQ(Hero(0).position.x, x1);
    EXPECT_EQ(Hero(0).position.y, y1);
}

TEST_F(ItemEffectsTest, TheUltraHandTradesTheOtherItems) {
    for (int t : {kItemPickaxe, kItemTeleporter, kItemHammer}) Stack(0).AddItem(t);
    // The fourth item, and the selected one. The first try finds player 2's stack empty, so all
    // four stay.
    Give(0, kItemUltraHand);
    EXPECT_FALSE(Player(0).UseItem()) << "nothing to trade with";
    EXPECT_EQ(Stack(0).GetItemCount(), 4);
    for (int t : {kItemShovel, kItemTrap}) Stack(1).AddItem(t);
    EXPECT_TRUE(Player(0).UseItem());
    auto held = [](ItemStack& s) {
        std::vector<int> out;
        for (int i = 0; i < s.GetItemCount(); ++i) out.push_back(s.GetItemAt(i));
        return out;
    };
    // The stacks change places in their order, but the ultra hand is spent and not handed over:
    // player 1 goes from four items to two, player 2 from two to three.
    EXPECT_EQ(held(Stack(0)), (std::vector<int>{kItemShovel, kItemTrap}));
    EXPECT_EQ(held(Stack(1)), (std::vector<int>{kItemPickaxe, kItemTeleporter, kItemHammer}));
    ASSERT_EQ(stage->fx.size(), 2u);
    EXPECT_EQ(stage->fx[0].text, "TRADE");
    // Two tries, one use: the refused one is not counted.
    EXPECT_EQ(Uses(kItemUltraHand), 1);
}

}  // namespace
