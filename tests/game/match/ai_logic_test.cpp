// The computer player in a match without its screen: when it rebuilds its
// grid, how it walks, copes with confusion, chooses, times and uses items.
#include "game/match/ai_logic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "framework/app/events.h"
#include "framework/app/random.h"
#include "game/data/player_data.h"
#include "game/match/item_types.h"
#include "match_test_fixture.h"
#include "tests/support/allocation_counter.h"

namespace {

// The distance of every tile over open tiles to the nearest trap floor, row
// by row; -1 where no trap can be reached.
std::vector<int> TrapDistances(const GameMaze& maze) {
    const int columns = maze.Columns(), rows = maze.Rows();
    std::vector<int> distance(static_cast<std::size_t>(columns * rows), -1);
    std::deque<int> open;
    for (int i = 0; i < columns * rows; ++i) {
        if (maze.FloorLayer()->GetTile(i % columns, i / columns) == PathGrid::kTrapFloor) {
            distance[static_cast<std::size_t>(i)] = 0;
            open.push_back(i);
        }
    }
    while (!open.empty()) {
        const int at = open.front();
        open.pop_front();
        for (int next : {at - 1, at + 1, at - columns, at + columns}) {
            if (next < 0 || next >= columns * rows ||
                distance[static_cast<std::size_t>(next)] != -1)
                continue;
            if (maze.WallLayer()->GetTile(next % columns, next / columns) != -1) continue;
            distance[static_cast<std::size_t>(next)] = distance[static_cast<std::size_t>(at)] + 1;
            open.push_back(next);
        }
    }
    return distance;
}

class AILogicTest : public MatchTest {
  protected:
    explicit AILogicTest(bool scatter = false)
        : MatchTest(Options{.seed = 1234, .scatterItems = scatter}) {
        ai = stage->AddCog(std::make_unique<AILogic>());
        ai->New(&Player(1));
        Player(1).controller = ai;
    }
    Item* Spawn(int type, int x, int y) { return itemManager->SpawnItem(type, maze.get(), x, y); }
    // The first open interior tile from which digging pays toward a treasure
    // in the top left corner.
    std::pair<int, int> ShovelTile() {
        Spawn(kItemTreasure, 1, 1);
        ai->BuildPathGrid(true, false);
        for (int y = 1; y < maze->Rows() - 1; ++y)
            for (int x = 1; x < maze->Columns() - 1; ++x)
                if (maze->IsCellFree(x, y) && ai->ShovelDirection(x, y) != -1) return {x, y};
        return {-1, -1};
    }
    // Runs the item timers alone, n ticks of 16 ms.
    void ItemTicks(int n) {
        for (int i = 0; i < n; ++i) ai->UpdateItemUse(16);
    }

    AILogic* ai = nullptr;
};

TEST_F(AILogicTest, IsNamedAfterThePlayerAndListensToTheTileMap) {
    EXPECT_EQ(ai->GetName(), "P2_AI_LOGIC");
    EXPECT_TRUE(ai->IsActive());
    EXPECT_EQ(ai->chosenItemType, -1);
    EXPECT_EQ(ai->Grid().Columns(), 33);
    EXPECT_EQ(ai->Grid().Rows(), 31);
    const int entries = ListenerEntryCount();
    ai->Free();
    EXPECT_EQ(ListenerEntryCount(), entries - 1);
}

TEST_F(AILogicTest, RebuildsOnItsFirstTickAndOnEveryTrigger) {
    const auto [wx, wy] = FindOpenRun(kDirectionRight, 1);
    const int wallX = 0, wallY = 1;  // on the outer ring: always a wall, never dug
    ASSERT_NE(wx, -1);
    Spawn(kItemTreasure, wx + 1, wy);
    PutOnTile(1, wx, wy);
    EXPECT_EQ(ai->Grid().NodeAt(wx, wy).steps, 0);  // nothing built yet
    ai->ChooseDirection(16);
    EXPECT_EQ(ai->Grid().NodeAt(wx, wy).origin, ai->Grid().IndexOf(wx + 1, wy));
    EXPECT_EQ(ai->Grid().NodeAt(wallX, wallY).blocked, PathGrid::kWall);
    EXPECT_FALSE(ai->replan);

    // Digging power starts and ends.
    Hero(1).SetOwnStatus(kStatusDiggingPower, 5000);
    ai->ChooseDirection(16);
    EXPECT_EQ(ai->Grid().NodeAt(wallX, wallY).blocked, PathGrid::kFree);
    Hero(1).ownStatus.Clear();
    ai->ChooseDirection(16);
    EXPECT_EQ(ai->Grid().NodeAt(wallX, wallY).blocked, PathGrid::kWall);

    // The traps go up and down.
    const BlockTrap* trap = map->FindBlockTrap(1, 1);
    for (int i = 0; !trap && i < map->WallLayer()->ChildCount(); ++i)
        trap = dynamic_cast<const BlockTrap*>(map->WallLayer()->GetChild(i));
    ASSERT_NE(trap, nullptr);
    map->SetTrapsActive(true);
    ai->ChooseDirection(16);
    EXPECT_EQ(ai->Grid().NodeAt(trap->cellX, trap->cellY).blocked, PathGrid::kRaisedTrap);
    map->SetTrapsActive(false);
    ai->ChooseDirection(16);
    EXPECT_EQ(ai->Grid().NodeAt(trap->cellX, trap->cellY).blocked, PathGrid::kFree);

    // A gem elsewhere changes nothing; anything else appearing does.
    Spawn(kItemGem, 1, 1);
    EXPECT_FALSE(ai->replan);
    Spawn(kItemHammer, 1, 3);
    EXPECT_TRUE(ai->replan);
    ai->ChooseDirection(16);
    EXPECT_FALSE(ai->replan);

    // The item it heads for goes.
    EXPECT_FALSE(ai->replan);
    const int origin = ai->PathNodeAt(wx, wy)->origin;
    ClearTile(origin % maze->Columns(), origin / maze->Columns());
    EXPECT_TRUE(ai->replan);
}

TEST_F(AILogicTest, WithoutANextStepItAsksForARebuild) {
    const auto [x, y] = FindOpenRun(kDirectionRight, 1);
    PutOnTile(1, x, y);
    ai->ChooseDirection(16);  // no items at all
    EXPECT_EQ(ai->currentDirection, -1);
    EXPECT_TRUE(ai->replan);
}

TEST_F(AILogicTest, WalksDownhillToATreasureAndPicksItUp) {
    Spawn(kItemTreasure, 1, 1);
    Ticks(60 * 60);
    EXPECT_EQ(Data(1).treasures, 1);
}

TEST_F(AILogicTest, ConfusedItDecidesOncePerSecond) {
    Spawn(kItemTreasure, 1, 1);
    Hero(1).SetStatus(kStatusConfused, 5000);
    ai->decisionTimer = 1000;
    std::vector<int> decisions;
    for (int tick = 0; tick < 200; ++tick) {
        ai->ChooseDirection(16);
        if (ai->decisionTimer == 0) decisions.push_back(tick);
    }
    EXPECT_EQ(decisions, (std::vector<int>{0, 64, 128, 192}));
    EXPECT_EQ(ai->decisionInterval, 1000);

    // Unconfused there is no draw; confused one in four decisions reverses.
    Hero(1).inflictedStatus.Clear();
    const std::int32_t seed = RandomSeed();
    EXPECT_EQ(ai->AdjustForConfusion(kDirectionUp), kDirectionUp);
    EXPECT_EQ(RandomSeed(), seed);
    Hero(1).SetStatus(kStatusConfused, 5000);
    int reversed = 0;
    for (int i = 0; i < 4000; ++i)
        reversed += ai->AdjustForConfusion(kDirectionUp) == kDirectionDown;
    EXPECT_NEAR(reversed, 1000, 100);
}

TEST_F(AILogicTest, ChoosesTheBestScoringItemAndDrawsForEachGamble) {
    const auto [x, y] = ShovelTile();
    ASSERT_NE(x, -1);
    PutOnTile(1, x, y);
    Stack(1).AddItem(kItemPickaxe);
    Stack(1).AddItem(kItemShovel);
    Stack(1).AddItem(kItemShovel);
    EXPECT_EQ(ai->ChooseItem(), 1);  // 180 over at most 50; the first of equals

    // Pickaxe, sneakers and ball and chain each cost a draw, whatever wins.
    Stack(1).ClearItems();
    for (int type : {kItemShovel, kItemPickaxe, kItemSneakers, kItemBallAndChain})
        Stack(1).AddItem(type);
    SetRandomSeed(99);
    for (int i = 0; i < 3; ++i) RandomUnit();
    const std::int32_t afterThree = RandomSeed();
    SetRandomSeed(99);
    EXPECT_EQ(ai->ChooseItem(), 0);
    EXPECT_EQ(RandomSeed(), afterThree);

    // Only items worth nothing now: no choice.
    Stack(1).ClearItems();
    Stack(1).AddItem(kItemUltraHand);  // the opponent holds less
    Hero(0).SetStatus(kStatusSlow, 5000);
    Stack(1).AddItem(kItemHammer);  // the opponent is already slowed
    EXPECT_EQ(ai->ChooseItem(), -1);
    Stack(0).AddItem(kItemSneakers);
    EXPECT_EQ(ai->ChooseItem(), 0);  // now trading pays
}

TEST_F(AILogicTest, HeldValueAndTrapsWithinReach) {
    for (int type : {kItemPickaxe, kItemSneakers, kItemTeleporter, kItemShovel})
        Stack(0).AddItem(type);
    EXPECT_EQ(AILogic::HeldValue(&Stack(0)), 80 + 120 + 50 + 0);
    EXPECT_EQ(AILogic::HeldValue(nullptr), 0);

    // Against a search of its own: the distance over open tiles to the
    // nearest trap floor.
    const int columns = maze->Columns();
    const std::vector<int> distance = TrapDistances(*maze);
    const auto first = std::find(distance.begin(), distance.end(), 0);
    ASSERT_NE(first, distance.end());
    const int trapX = static_cast<int>(first - distance.begin()) % columns;
    const int trapY = static_cast<int>(first - distance.begin()) / columns;
    int checked = 0;
    for (int i = 0; i < static_cast<int>(distance.size()); ++i) {
        const int d = distance[static_cast<std::size_t>(i)];
        if (d < 1 || d > 5) continue;
        EXPECT_TRUE(ai->TrapWithin(i % columns, i / columns, d)) << i;
        EXPECT_FALSE(ai->TrapWithin(i % columns, i / columns, d - 1)) << i;
        ++checked;
    }
    EXPECT_GT(checked, 20);
    EXPECT_TRUE(ai->TrapWithin(trapX, trapY, 0));
    EXPECT_FALSE(ai->TrapWithin(trapX, trapY, -1));
    EXPECT_FALSE(ai->TrapWithin(0, 0, 4));  // a wall
    EXPECT_FALSE(ai->TrapWithin(-1, 5, 4));
}

TEST_F(AILogicTest, WalksTheCursorThenWaitsTwoSecondsBetweenUses) {
    Stack(1).AddItem(kItemShovel);  // worth nothing where digging does not pay
    Stack(1).AddItem(kItemShovel);
    Stack(1).AddItem(kItemHammer);
    const auto [x, y] = FindOpenRun(kDirectionRight, 1);
    PutOnTile(1, x, y);
    ai->BuildPathGrid(true, false);
    ASSERT_EQ(ai->ShovelDirection(x, y), -1);

    ItemTicks(13);  // 208 ms: the hammer is chosen
    EXPECT_EQ(ai->chosenItemType, kItemHammer);
    ItemTicks(13);
    EXPECT_EQ(Stack(1).GetSelectedIndex(), 1);  // one slot per decision
    ItemTicks(13);
    EXPECT_EQ(Stack(1).GetSelectedIndex(), 2);
    ItemTicks(129 - 39);  // 2064 ms, but the last decision was at 1872
    EXPECT_EQ(Stack(1).GetItemCount(), 3);
    ItemTicks(1);  // the decision at 2080 ms uses it
    EXPECT_EQ(Stack(1).GetItemCount(), 2);
    EXPECT_EQ(Hero(0).InflictedStatusKind(), kStatusConfused);
    EXPECT_EQ(ai->chosenItemType, -1);
    EXPECT_EQ(ai->itemUseTimer, 0);

    // The next hammer, as soon as the opponent is clear again, only after 2000 ms.
    Hero(0).inflictedStatus.Clear();
    Stack(1).AddItem(kItemHammer);
    ItemTicks(129);
    EXPECT_EQ(Stack(1).GetItemCount(), 3);
    ItemTicks(1);
    EXPECT_EQ(Stack(1).GetItemCount(), 2);

    // Busy, nothing is decided, but the timers run on.
    Hero(0).inflictedStatus.Clear();
    Stack(1).AddItem(kItemHammer);
    Hero(1).state = kCharTeleporting;
    ItemTicks(200);
    EXPECT_EQ(ai->chosenItemType, -1);
    EXPECT_GT(ai->itemUseTimer, 2000);
}

TEST_F(AILogicTest, DigsWithTheShovelOnlyNearATileCentreAndComesUpBeyondTheWall) {
    const auto [x, y] = ShovelTile();
    ASSERT_NE(x, -1);
    const int d = ai->ShovelDirection(x, y);
    PutOnTile(1, x, y);
    Hero(1).position.x += 4.0f;  // 4 pixels off: not near enough
    Stack(1).AddItem(kItemShovel);
    ai->itemUseTimer = 5000;
    ItemTicks(13 * 3);
    EXPECT_EQ(ai->chosenItemType, kItemShovel);
    EXPECT_EQ(Stack(1).GetItemCount(), 1);

    Hero(1).position.x -= 1.0f;
    ItemTicks(13);
    EXPECT_EQ(Stack(1).GetItemCount(), 0);
    EXPECT_TRUE(Hero(1).IsDigging());
    EXPECT_EQ(Hero(1).Facing(), d);
    const int tx = x + (d == kDirectionRight ? 2 : d == kDirectionLeft ? -2 : 0);
    const int ty = y + (d == kDirectionDown ? 2 : d == kDirectionUp ? -2 : 0);
    EXPECT_EQ(ai->digTargetX, tx);
    EXPECT_EQ(ai->digTargetY, ty);

    for (int tick = 0; tick < 600 && Hero(1).state != kCharWalking; ++tick) Tick();
    EXPECT_EQ(Hero(1).state, kCharWalking);
    EXPECT_EQ(Player(1).cellX, tx);
    EXPECT_EQ(Player(1).cellY, ty);
}

TEST_F(AILogicTest, DoesNothingWithoutCharacterOrStack) {
    AILogic orphan;
    orphan.New(nullptr);
    orphan.Update(16);
    EXPECT_EQ(orphan.ChooseItem(), -1);
    EXPECT_FALSE(orphan.TrapWithin(1, 1, 4));
    orphan.Free();

    Character* hero = Player(1).character;
    Player(1).character = nullptr;
    Stack(1).AddItem(kItemHammer);
    for (int i = 0; i < 200; ++i) ai->Update(16);
    Player(1).character = hero;
    EXPECT_EQ(Stack(1).GetItemCount(), 1);

    ItemStack* stack = Player(1).itemStack;
    Player(1).itemStack = nullptr;
    PutOnTile(1, MatchFixture::kStart2X, MatchFixture::kStartY);
    Spawn(kItemTreasure, 1, 1);
    for (int i = 0; i < 200; ++i) ai->Update(16);
    EXPECT_NE(ai->currentDirection, -1);  // it still walks
    Player(1).itemStack = stack;
}

class AILogicFullMazeTest : public AILogicTest {
  protected:
    AILogicFullMazeTest() : AILogicTest(true) {}
};

TEST_F(AILogicFullMazeTest, UpdatesAndRebuildsWithoutAllocating) {
    Stack(1).AddItem(kItemHammer);
    Ticks(300);  // warmed up: a few decisions, rebuilds and pick-ups
    const long long before = AllocationCount();
    for (int i = 0; i < 100; ++i) {
        ai->replan = i % 10 == 0;
        ai->Update(16);
    }
    EXPECT_EQ(AllocationCount(), before);
}

// The computer's item rules in scripted situations: what it holds, where the
// two stand, what the opponent is under; then its item timers run.
class AIItemRulesTest;
struct ItemRuleCase {
    const char* name;
    void (*arrange)(AIItemRulesTest&);
    int chosen;  // the item type chosen at the first decision; -1 none
    bool used;   // and used once the 2000 ms have passed
};
void PrintTo(const ItemRuleCase& c, std::ostream* os) {
    *os << c.name;
}

class AIItemRulesTest : public AILogicTest, public testing::WithParamInterface<ItemRuleCase> {
  public:
    using AILogicTest::Spawn;
    void Stand(int index, std::pair<int, int> tile) { PutOnTile(index, tile.first, tile.second); }

    // A treasure in the top left corner and the grid built: every open tile
    // holds 100 over its steps.
    void TreasureInTheCorner() {
        Spawn(kItemTreasure, 1, 1);
        ai->BuildPathGrid(true, false);
    }
    // The first tile whose way has that many steps.
    std::pair<int, int> TileAtSteps(int steps) const {
        for (int y = 1; y < maze->Rows() - 1; ++y)
            for (int x = 1; x < maze->Columns() - 1; ++x)
                if (maze->IsCellFree(x, y) && ai->Grid().NodeAt(x, y).steps == steps) return {x, y};
        ADD_FAILURE() << "no tile " << steps << " steps from the treasure";
        return {1, 1};
    }
    // The first tile that far from the nearest trap floor.
    std::pair<int, int> TileFromTrap(int distance) const {
        const std::vector<int> distances = TrapDistances(*maze);
        const auto at = std::find(distances.begin(), distances.end(), distance);
        if (at == distances.end()) {
            ADD_FAILURE() << "no tile " << distance << " from a trap";
            return {1, 1};
        }
        const int i = static_cast<int>(at - distances.begin());
        return {i % maze->Columns(), i / maze->Columns()};
    }

    // A wall tile with an open tile on each side and another open tile beside
    // each of those: the computer stands on `here`, digging comes up on `beyond`.
    struct DigSite {
        std::pair<int, int> here, beside, beyond, besideBeyond;
    };
    DigSite FindDigSite() const {
        const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, -1, 1};
        auto open = [this](int x, int y) {
            return x > 0 && y > 0 && x < maze->Columns() - 1 && y < maze->Rows() - 1 &&
                   maze->IsCellFree(x, y);
        };
        auto sideOf = [&](int x, int y, int away) -> std::pair<int, int> {
            for (int k = 0; k < 4; ++k)
                if (k != away && open(x + dx[k], y + dy[k])) return {x + dx[k], y + dy[k]};
            return {-1, -1};
        };
        for (int y = 1; y < maze->Rows() - 1; ++y)
            for (int x = 1; x < maze->Columns() - 1; ++x)
                for (int d = 0; d < 4; ++d) {
                    const int bx = x + 2 * dx[d], by = y + 2 * dy[d];
                    if (!open(x, y) || open(x + dx[d], y + dy[d]) || !open(bx, by)) continue;
                    const auto beside = sideOf(x, y, d);
                    const auto besideBeyond = sideOf(bx, by, OppositeDirection(d));
                    if (beside.first != -1 && besideBeyond.first != -1)
                        return {{x, y}, beside, {bx, by}, besideBeyond};
                }
        ADD_FAILURE() << "no dig site";
        return {};
    }
    // A gem beside the computer and one beyond the wall: the same value, one
    // step nearer after the dig.
    void GemBeyondTheWall() {
        const DigSite site = FindDigSite();
        Spawn(kItemGem, site.beside.first, site.beside.second);
        Spawn(kItemGem, site.beyond.first, site.beyond.second);
        ai->BuildPathGrid(true, false);
        Stand(1, site.here);
    }

    // Hammers of 30 beside the computer and beyond the wall, where the way
    // also takes a gem: 31 over 2 steps against 30 over 2.
    void EqualItemsEquallyFar() {
        const DigSite site = FindDigSite();
        Spawn(kItemHammer, site.beside.first, site.beside.second);
        Spawn(kItemHammer, site.besideBeyond.first, site.besideBeyond.second);
        Spawn(kItemGem, site.beyond.first, site.beyond.second);
        ai->BuildPathGrid(true, false);
        Stand(1, site.here);
        const ItemInfo& here = ai->Grid().NodeAt(site.here.first, site.here.second);
        const ItemInfo& beyond = ai->Grid().NodeAt(site.beyond.first, site.beyond.second);
        EXPECT_EQ(here.steps, 2);
        EXPECT_EQ(beyond.steps, 2);
        EXPECT_EQ(here.gain, 30.0f);
        EXPECT_EQ(beyond.gain, 31.0f);
    }

    // The next draw of the shared generator falls below the limit (of 1000).
    static void NextDrawBelow(int limit) {
        for (std::int32_t seed = 1;; ++seed) {
            SetRandomSeed(seed);
            if (RandomBetween(0, 1000) < static_cast<float>(limit)) {
                SetRandomSeed(seed);
                return;
            }
        }
    }
};

constexpr int kBallAndChainDraw = 150;  // the draw below which it is worth throwing

const ItemRuleCase kItemRuleCases[] = {
    // The teleporter pays when the own way is worth less than half the
    // opponent's, per tile, both read in the own grid.
    {"TeleporterWhenOwnRatioUnderHalf",
     [](AIItemRulesTest& t) {
         t.TreasureInTheCorner();
         t.Stand(0, t.TileAtSteps(3));
         t.Stand(1, t.TileAtSteps(7));  // 100/7 against 100/3
         t.Stack(1).AddItem(kItemTeleporter);
     },
     kItemTeleporter, true},
    {"NoTeleporterAtExactlyHalf",
     [](AIItemRulesTest& t) {
         t.TreasureInTheCorner();
         t.Stand(0, t.TileAtSteps(3));
         t.Stand(1, t.TileAtSteps(6));
         t.Stack(1).AddItem(kItemTeleporter);
     },
     -1, false},
    // The trap: the opponent within 4 of a trap, itself not.
    {"TrapWhenOpponentWithinFourAndItselfAtFive",
     [](AIItemRulesTest& t) {
         t.Stand(0, t.TileFromTrap(4));
         t.Stand(1, t.TileFromTrap(5));
         t.Stack(1).AddItem(kItemTrap);
     },
     kItemTrap, true},
    {"NoTrapWhenItselfExactlyFourFromATrap",
     [](AIItemRulesTest& t) {
         t.Stand(0, t.TileFromTrap(1));
         t.Stand(1, t.TileFromTrap(4));
         t.Stack(1).AddItem(kItemTrap);
     },
     -1, false},
    // The ball and chain scores 160 against turbo (over the ultra hand's
    // 100, under the shovel's 180), else 80.
    {"BallAndChainOverUltraHandAgainstTurbo",
     [](AIItemRulesTest& t) {
         t.Stack(1).AddItem(kItemUltraHand);
         t.Stack(1).AddItem(kItemBallAndChain);
         t.Stack(0).AddItem(kItemSneakers);  // 120 against 100: trading would pay
         t.Hero(0).SetOwnStatus(kStatusTurbo, kStatusEffectMs);
         AIItemRulesTest::NextDrawBelow(kBallAndChainDraw);
     },
     kItemBallAndChain, true},
    {"UltraHandOverBallAndChainWithoutTurbo",
     [](AIItemRulesTest& t) {
         t.Stack(1).AddItem(kItemUltraHand);
         t.Stack(1).AddItem(kItemBallAndChain);
         t.Stack(0).AddItem(kItemSneakers);
         AIItemRulesTest::NextDrawBelow(kBallAndChainDraw);
     },
     kItemUltraHand, true},
    {"ShovelOverBallAndChainAgainstTurbo",
     [](AIItemRulesTest& t) {
         t.GemBeyondTheWall();
         t.Stack(1).AddItem(kItemBallAndChain);
         t.Stack(1).AddItem(kItemShovel);
         t.Hero(0).SetOwnStatus(kStatusTurbo, kStatusEffectMs);
         AIItemRulesTest::NextDrawBelow(kBallAndChainDraw);
     },
     kItemShovel, true},
    // Underground nothing is chosen or used.
    {"NothingWhileDigging",
     [](AIItemRulesTest& t) {
         t.Stack(1).AddItem(kItemHammer);  // the opponent is clean: worth 50
         t.Hero(1).state = kCharUnderground;
     },
     -1, false},
    // The shovel toward an item of the same value: only when the way beyond
    // the wall is shorter, not merely better per tile.
    {"ShovelToAGemOfEqualValueFewerStepsAway",
     [](AIItemRulesTest& t) {
         t.GemBeyondTheWall();
         t.Stack(1).AddItem(kItemShovel);
     },
     kItemShovel, true},
    {"NoShovelToAnEqualItemAsFarAwayThoughBetterPerTile",
     [](AIItemRulesTest& t) {
         t.EqualItemsEquallyFar();
         t.Stack(1).AddItem(kItemShovel);
     },
     -1, false},
};

TEST_P(AIItemRulesTest, ChoosesAndUsesAsTheRulesSay) {
    const ItemRuleCase& c = GetParam();
    c.arrange(*this);
    const int held = Stack(1).GetItemCount();
    const int state = Hero(1).state;
    ItemTicks(13);  // the first decision, at 208 ms
    EXPECT_EQ(ai->chosenItemType, c.chosen);
    ItemTicks(13 * 10);  // the cursor walks, and from 2000 ms on the item is used
    EXPECT_EQ(Stack(1).GetItemCount(), held - (c.used ? 1 : 0));
    if (!c.used) {
        EXPECT_EQ(Hero(1).state, state);
    }
}

INSTANTIATE_TEST_SUITE_P(Situations, AIItemRulesTest, testing::ValuesIn(kItemRuleCases),
                         [](const testing::TestParamInfo<ItemRuleCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
