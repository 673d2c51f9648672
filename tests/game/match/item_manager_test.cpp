// Items: types and names, placing, pick-ups with their scores through the box
// engine, the box of every tenth gem, boxes blinking and expiring, treasure's
// collect animation, and items under a raised trap.
#include "game/match/item_manager.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "framework/app/random.h"
#include "game/data/player_data.h"
#include "game/match/directions.h"
#include "game/maze/maze_tile_map.h"
#include "match_test_fixture.h"

namespace {

class ItemManagerTest : public MatchTest {
  protected:
    ItemManagerTest() : MatchTest(Options{.seed = 1234, .scatterItems = false}) { Park(1); }

    // Player 1 standing still on an open tile with an open tile to its right
    // (near `from`), facing it.
    void Stand(int fromX = 1, int fromY = 1) {
        auto [x, y] = FindOpenRun(kDirectionRight, 1, fromX, fromY);
        ASSERT_GE(x, 0);
        tx = x;
        ty = y;
        Hero(0).facing = kDirectionRight;
        Hero(0).velocity.Set(0, 0);
        PutOnTile(0, tx, ty);
    }
    Item* Spawn(int type, int x, int y) { return itemManager->SpawnItem(type, maze.get(), x, y); }
    PlayerData& p1() { return Data(0); }
    // Player 1 standing still, recorded on tile (x, y) but reaching 9 pixels
    // into the next tile in `direction`, so it touches what lies there.
    void ReachFrom(int x, int y, int direction) {
        const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, -1, 1};
        Hero(0).facing = direction;
        Hero(0).velocity.Set(0, 0);
        PutOnTile(0, x, y);
        Hero(0).position.x += static_cast<float>(9 * dx[direction]);
        Hero(0).position.y += static_cast<float>(9 * dy[direction]);
        Player(0).PlaceMarker();
        ASSERT_EQ(Player(0).cellX, x);
        ASSERT_EQ(Player(0).cellY, y);
    }
    // Player 1's box centred (dx, dy) away from the item's box, for the next
    // tick's overlap test; the maze has no say before that.
    void PlaceBoxBeside(const Item* item, float dx, float dy) {
        Hero(0).velocity.Set(0, 0);
        Hero(0).position.Set(item->box.centre.x - map->position.x + dx,
                             item->box.centre.y - map->position.y + dy);
        Player(0).worldPos.Set(item->box.centre.x + dx, item->box.centre.y + dy);
    }
    std::vector<Item*> Boxes() const {
        std::vector<Item*> out;
        for (Item* item : itemManager->items)
            if (IsUsableItemType(item->type)) out.push_back(item);
        return out;
    }
    int tx = 0, ty = 0;
};

// A seed whose next draw of the generator is bits / 2^24, so a test can give
// RandomBetween(0, 100) an exact value: 100 * bits / 2^24.
std::int32_t SeedForNextDraw(std::uint32_t bits) {
    constexpr std::uint32_t kMultiplier = 1664525u, kIncrement = 1013904223u;
    std::uint32_t inverse = kMultiplier;  // right in the low 3 bits; each step doubles that
    for (int i = 0; i < 4; ++i) inverse *= 2u - kMultiplier * inverse;
    return static_cast<std::int32_t>(((bits << 8) - kIncrement) * inverse);
}

TEST(ItemTypeTest, NamesAndValues) {
    struct Case {
        int type;
        const char* name;
        int value;
    };
    // These values are not the points of a pick-up: a treasure is worth 100 here but scores 10
    // when taken. The last two rows lie just outside the known types on either side.
    const Case cases[] = {{-2, "TREASURE", 100},
                          {-1, "GEM", 1},
                          {0, "EPIC PICKAXE", 50},
                          {1, "TELEPORTER", 50},
                          {2, "SQUEAKY HAMMER", 30},
                          {3, "IT'S-A-TRAP", 30},
                          {4, "TURBO SNEAKERS", 50},
                          {5, "THE BALL&CHAIN", 30},
                          {6, "ULTRA HAND", 0},
                          {7, "MIGHTY SHOVEL", 50},
                          {8, "???", 0},
                          {-3, "???", 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(ItemTypeName(c.type), c.name) << c.type;
        EXPECT_EQ(ItemValue(c.type), c.value) << c.type;
    }
}

TEST_F(ItemManagerTest, RandomTypesFollowTheWeights) {
    SetRandomSeed(5);
    int counts[8] = {};
    const int draws = 110000;
    for (int i = 0; i < draws; ++i) {
        const int t = itemManager->RandomItemType();
        // Checked before the type is used as an index into counts.
        ASSERT_GE(t, 0);
        ASSERT_LE(t, 7);
        ++counts[t];
    }
    // The weights add up to 110, so 110000 draws give 1000 for each unit of weight: type 0 is
    // expected 5000 times, give or take 400. The fixed seed makes the outcome repeatable.
    const int weights[8] = {5, 10, 20, 10, 20, 20, 10, 15};
    for (int t = 0; t < 8; ++t) EXPECT_NEAR(counts[t], weights[t] * 1000, 400) << t;
}

TEST_F(ItemManagerTest, SpawnRefusesWallsTakenTilesAndUnknownTypes) {
    Stand();
    ASSERT_NE(Spawn(kItemGem, tx + 1, ty), nullptr);
    const std::size_t count = itemManager->items.size();
    EXPECT_EQ(Spawn(kItemGem, 0, 0), nullptr) << "wall";
    EXPECT_EQ(Spawn(kItemHammer, tx + 1, ty), nullptr) << "taken";
    // This tile is open and empty, so only the unknown type can be the reason for the refusal.
    EXPECT_EQ(Spawn(8, tx, ty), nullptr);
    EXPECT_EQ(Spawn(-3, tx, ty), nullptr);
    EXPECT_EQ(itemManager->items.size(), count);
    EXPECT_EQ(map->ItemAt(tx, ty), nullptr);
    Item* gem = static_cast<Item*>(map->ItemAt(tx + 1, ty));
    EXPECT_TRUE(gem->collectable && gem->present);
    EXPECT_EQ(gem->box.owner, gem);
    // The sprite sits 4 above the centre of its tile.
    EXPECT_FLOAT_EQ(gem->sprite->position.y, maze->TileCentreY(ty) - 4);
    EXPECT_EQ(gem->sprite->parent, map->FloorLayer());
}

// Every kind gives its points and counter once; an item box goes to the stack
// and shows its name over the player.
TEST_F(ItemManagerTest, PickUpsScoreThroughTheBoxEngine) {
    struct Case {
        int type;
        int score, gems, treasures, boxes;
    };
    const Case cases[] = {
        {kItemGem, 1, 1, 0, 0}, {kItemTreasure, 10, 0, 1, 0}, {kItemSneakers, 5, 0, 0, 1}};
    Stand();
    for (const Case& c : cases) {
        // Counters and texts start from nothing in each row, so the expected numbers are those of
        // one item.
        p1().ResetMatchCounters();
        stage->fx.clear();
        Item* item = Spawn(c.type, tx, ty);
        ASSERT_NE(item, nullptr);
        // More ticks than the pick-up needs, so an item that counted twice would show.
        Ticks(3);
        EXPECT_EQ(p1().score, c.score) << c.type;
        EXPECT_EQ(p1().gems, c.gems);
        EXPECT_EQ(p1().treasures, c.treasures);
        EXPECT_EQ(p1().itemBoxes, c.boxes);
        EXPECT_EQ(map->ItemAt(tx, ty), nullptr);
        EXPECT_FALSE(item->InBoxEngine());
        // Item boxes have types from 0 up; the gem and the treasure are negative and go to no
        // stack.
        if (c.type >= 0) {
            EXPECT_EQ(Stack(0).GetItemAt(0), c.type);
            ASSERT_EQ(stage->fx.size(), 1u);
            EXPECT_EQ(stage->fx[0].text, "TURBO SNEAKERS!");
            EXPECT_FALSE(stage->fx[0].large);
        }
        ClearTile(tx, ty);
    }
}

// A character that comes up right on an item (out of the ground, out of a
// teleport) takes that item alone: no item pushes it onto the next tile.
TEST_F(ItemManagerTest, StandingOnAnItemTakesItAloneAndMovesNothing) {
    // Items lie 4 px above their tile's centre, so a box on the centre would
    // be pushed 20 px down, towards the item of the tile below.
    auto [x, y] = FindOpenRun(kDirectionDown, 1);
    ASSERT_GE(x, 0);
    ASSERT_NE(Spawn(kItemGem, x, y), nullptr);
    Item* below = Spawn(kItemGem, x, y + 1);
    ASSERT_NE(below, nullptr);
    Hero(0).velocity.Set(0, 0);
    PutOnTile(0, x, y);
    const Vector before = Player(0).worldPos;
    boxEngine->Update(kTickMs);
    EXPECT_EQ(Player(0).worldPos.x, before.x);
    EXPECT_EQ(Player(0).worldPos.y, before.y);
    EXPECT_EQ(p1().gems, 1);
    Ticks(3);
    EXPECT_EQ(p1().gems, 1);
    EXPECT_EQ(map->ItemAt(x, y), nullptr);
    EXPECT_EQ(map->ItemAt(x, y + 1), below);
}

TEST_F(ItemManagerTest, BusyCharactersPassOverItems) {
    Stand();
    Spawn(kItemGem, tx, ty);
    Hero(0).StartTeleport(Hero(0).position.x, Hero(0).position.y);
    Ticks(5);
    EXPECT_EQ(p1().gems, 0);
    // The same gem is still on the tile, so each state is tried against it in turn, and the last
    // step shows that it could be taken all along.
    Hero(0).state = kCharUnderground;
    Ticks(5);
    EXPECT_EQ(p1().gems, 0);
    Hero(0).state = kCharWalking;
    Tick();
    EXPECT_EQ(p1().gems, 1);
}

// The tenth gem places a box near the player; here the player takes two gems
// of one engine cell in one tick and the box lands in that same cell while the
// engine walks it (run under the sanitizers too).
TEST_F(ItemManagerTest, TheTenthGemPlacesABoxIntoTheCellBeingWalked) {
    // Around (200, 200) in the maze: inside engine cell (0, 0), well away from
    // its borders.
    Stand(22, 21);
    auto cellOf = [this](const StaticBox& b) {
        return std::make_pair(static_cast<int>(std::floor(b.centre.x / boxEngine->cellWidth)),
                              static_cast<int>(std::floor(b.centre.y / boxEngine->cellHeight)));
    };
    Item* own = Spawn(kItemGem, tx, ty);
    Item* ahead = Spawn(kItemGem, tx + 1, ty);
    // Without a shared engine cell the test would not cover a cell that changes while it is being
    // walked.
    ASSERT_EQ(cellOf(own->box), cellOf(ahead->box));
    // Reaching into the next tile while still recorded on its own.
    Hero(0).position.x += 9;
    Player(0).PlaceMarker();
    // With 8 gems counted, the two taken in this tick make 9 and 10, so the box is due while the
    // engine is still at work.
    p1().gems = 8;
    const std::size_t before = itemManager->items.size();
    SetRandomSeed(3);
    Tick();
    EXPECT_EQ(p1().gems, 10);
    EXPECT_EQ(p1().score, 2);
    // Both gems leave and one box arrives: 2 - 2 + 1 = 1.
    ASSERT_EQ(itemManager->items.size(), before - 2 + 1);
    Item* box = itemManager->items.back();
    EXPECT_TRUE(IsUsableItemType(box->type));
    EXPECT_EQ(box->timer, ItemManager::kItemBoxLife - kTickMs) << "counted down in the same tick";
    EXPECT_EQ(cellOf(box->box), cellOf(own->box));
    EXPECT_LE(std::abs(box->tileX - tx) + std::abs(box->tileY - ty), 4 + 4);
    EXPECT_EQ(map->ItemAt(box->tileX, box->tileY), box);
}

TEST_F(ItemManagerTest, NoBoxWhenThePlayersOwnTileStillHoldsAnItem) {
    Stand(22, 21);
    Spawn(kItemGem, tx, ty);
    // Here the tenth gem is the one under the player, so its tile is still taken when the box is
    // due. In the test before, the gem on the next tile could be the tenth.
    p1().gems = 9;
    Tick();
    EXPECT_EQ(p1().gems, 10);
    EXPECT_TRUE(itemManager->items.empty());
}

// The count goes by tens: gems 1 to 9 place nothing, the 10th and the 20th
// one box each.
TEST_F(ItemManagerTest, OnlyEveryTenthGemPlacesABox) {
    ReachFrom(7, 5, kDirectionDown);
    for (int gem = 1; gem <= 20; ++gem) {
        ASSERT_NE(Spawn(kItemGem, 7, 6), nullptr) << gem;
        Tick();
        ASSERT_EQ(p1().gems, gem);
        EXPECT_EQ(Boxes().size(), static_cast<std::size_t>(gem / 10)) << "after gem " << gem;
    }
}

// The box goes to the candidate whose depth is nearest to 4; the search goes
// left, right and up from each tile before it goes on down, and a later
// candidate as near as the chosen one replaces it when its draw is above 50.
// On seed 1234 (walls above and below the corridors):
//   row 5, x 3 .. 11 open: from (7, 5) with the gem below, (3, 5) and then
//     (11, 5) lie at depth 4; from (6, 5) with the gem at (7, 5), the dead
//     end (3, 5) at depth 3 is the nearest;
//   row 9, x 9 .. 13 open, with (9, 8) and (9, 10) open: from (12, 9) with the
//     gem at (13, 9), (9, 8) (up from (9, 9)) and then (9, 10) lie at depth 4.
TEST_F(ItemManagerTest, TheBoxGoesToTheCandidateNearestToDepthFour) {
    constexpr std::uint32_t kFifty = 1u << 23;  // a draw of exactly 50
    SetRandomSeed(SeedForNextDraw(kFifty));
    ASSERT_EQ(RandomBetween(0, 100), 50.0f);
    struct Case {
        int x, y, direction;  // player 1's tile and the side of the tenth gem
        std::uint32_t draw;   // the tie's draw, as 100 * draw / 2^24
        int boxX, boxY;
    };
    const Case cases[] = {
        {6, 5, kDirectionRight, kFifty + 1, 3, 5},       // one nearest: no tie
        {7, 5, kDirectionDown, kFifty * 8 / 5, 11, 5},   // about 80: the later one
        {7, 5, kDirectionDown, kFifty, 3, 5},            // 50 keeps the first
        {12, 9, kDirectionRight, kFifty + 1, 9, 10},     // just above 50
        {12, 9, kDirectionRight, kFifty * 2 / 5, 9, 8},  // about 20
    };
    const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, -1, 1};
    for (const Case& c : cases) {
        ReachFrom(c.x, c.y, c.direction);
        ASSERT_NE(Spawn(kItemGem, c.x + dx[c.direction], c.y + dy[c.direction]), nullptr);
        p1().gems = 9;
        SetRandomSeed(SeedForNextDraw(c.draw));
        Tick();
        ASSERT_EQ(p1().gems, 10);
        const std::vector<Item*> boxes = Boxes();
        ASSERT_EQ(boxes.size(), 1u) << c.x << "," << c.y;
        EXPECT_EQ(boxes[0]->tileX, c.boxX) << "from " << c.x << "," << c.y << " draw " << c.draw;
        EXPECT_EQ(boxes[0]->tileY, c.boxY) << "from " << c.x << "," << c.y << " draw " << c.draw;
        ClearTile(boxes[0]->tileX, boxes[0]->tileY);
    }
}

// An item is taken once the boxes overlap by at least half the item's size on
// x or on y. The character's box is 32 x 32, a gem's 16 x 16, an item box's
// 24 x 24 and the treasure's 30 x 30, which also sets how far each reaches.
TEST_F(ItemManagerTest, TakenWhenTheOverlapReachesHalfTheItemOnXOrOnY) {
    struct Kind {
        int type;
        float half;
    };
    const Kind kinds[] = {{kItemGem, 8}, {kItemHammer, 12}, {kItemTreasure, 15}};
    const int x = 11, y = 21;
    for (const Kind& k : kinds) {
        const float touch = 16 + k.half;  // centre distance at which the edges touch
        struct Case {
            const char* what;
            float overlapX, overlapY;
            bool taken;
        };
        const Case cases[] = {
            {"x just under half", k.half - 0.5f, 0.5f, false},
            {"x at half", k.half, 0.5f, true},
            {"x over half", k.half + 0.5f, 0.5f, true},
            {"y just under half", 0.5f, k.half - 0.5f, false},
            {"y at half", 0.5f, k.half, true},
            {"y over half", 0.5f, k.half + 0.5f, true},
            {"both just under half", k.half - 0.5f, k.half - 0.5f, false},
            {"level, just in reach", 0.5f, touch, true},
            {"level, edges touching", 0, touch, false},
            {"in line, just in reach", touch, 0.5f, true},
            {"in line, edges touching", touch, 0, false},
        };
        for (const Case& c : cases) {
            p1().ResetMatchCounters();
            Item* item = Spawn(k.type, x, y);
            ASSERT_NE(item, nullptr);
            PlaceBoxBeside(item, touch - c.overlapX, touch - c.overlapY);
            Tick();
            EXPECT_EQ(p1().score > 0, c.taken) << ItemTypeName(k.type) << ": " << c.what;
            EXPECT_EQ(map->ItemAt(x, y) == nullptr, c.taken)
                << ItemTypeName(k.type) << ": " << c.what;
            ClearTile(x, y);
        }
    }
}

// The collect animation lasts 4000 ms: 250 match ticks from the pick-up. A
// taken treasure is no longer present, so it never blinks: it is drawn in
// every frame until it goes.
TEST_F(ItemManagerTest, ATakenTreasureGoesAfter4000ms) {
    Stand(22, 21);
    Item* treasure = Spawn(kItemTreasure, tx, ty);
    const ImageHandle itemsImage = itemManager->itemsTexture->image;
    auto treasureDraws = [&] {
        backend.ClearCalls();
        Render();
        int count = 0;
        for (const DrawCall& c : backend.Calls()) count += c.image == itemsImage;
        return count;
    };
    ASSERT_EQ(treasureDraws(), 1);
    Tick();
    ASSERT_EQ(p1().treasures, 1);
    EXPECT_EQ(treasure->timer, 4000 - 16);
    for (int tick = 1; tick <= 248; ++tick) {
        EXPECT_EQ(treasureDraws(), 1) << "after " << tick * 16 << " ms of the animation";
        Tick();
    }
    EXPECT_EQ(treasureDraws(), 1) << "after 3984 ms of the animation";
    ASSERT_EQ(itemManager->items.size(), 1u) << "still there after 3984 ms";
    EXPECT_EQ(treasure->sprite->SequenceName(), "collect");
    EXPECT_NE(treasure->sprite->parent, nullptr);
    Tick();
    EXPECT_TRUE(itemManager->items.empty());
    EXPECT_EQ(treasure->sprite->parent, nullptr);
    EXPECT_EQ(p1().score, 10);
}

TEST_F(ItemManagerTest, SpawnSearchStaysWithinItsBounds) {
    itemManager->candidateCount = 0;
    // A depth limit of 30 reaches more tiles than the list can hold, so the count must stop at its
    // maximum.
    itemManager->FindSpawnCells(map->WallLayer(), map, kStart1X, kStartY, 0, 30);
    EXPECT_EQ(itemManager->candidateCount, ItemManager::kMaxCandidates);
    itemManager->candidateCount = 0;
    // A start outside the map yields no candidates.
    itemManager->FindSpawnCells(map->WallLayer(), map, -1, 5, 0, 4);
    EXPECT_EQ(itemManager->candidateCount, 0);
    itemManager->FindSpawnCells(map->WallLayer(), map, kStart1X, kStartY, 0, 4);
    for (int i = 0; i < itemManager->candidateCount; ++i) {
        const CellInfo& c = itemManager->candidates[i];
        // In the wall layer, -1 marks a tile without a wall.
        EXPECT_EQ(map->WallLayer()->GetTile(c.x, c.y), -1);
        EXPECT_LE(c.depth, 4);
    }
}

TEST_F(ItemManagerTest, ABoxNobodyTakesBlinksThenVanishes) {
    Stand();
    // The bottom row inside the border, far from the player, so that nobody picks the box up.
    Item* box = Spawn(kItemHammer, 1, map->WallLayer()->rows - 2);
    ASSERT_NE(box, nullptr);
    bool hiddenEarly = false, blinked = false;
    // A tick is 16 ms, so these 499 ticks make 7984 ms and the box is still there afterwards. The
    // timer first falls below 2000 at tick 376, with 1984 left; until then the sprite must stay
    // visible.
    for (int tick = 1; tick < 500; ++tick) {
        Tick();
        if (box->timer >= 2000)
            hiddenEarly |= !box->sprite->visible;
        else
            blinked |= !box->sprite->visible;
    }
    EXPECT_FALSE(hiddenEarly);
    EXPECT_TRUE(blinked);
    ASSERT_EQ(itemManager->items.size(), 1u);
    Tick();  // 8000 ms
    EXPECT_TRUE(itemManager->items.empty());
    EXPECT_EQ(map->ItemAt(1, map->WallLayer()->rows - 2), nullptr);
    EXPECT_FALSE(box->InBoxEngine());
    EXPECT_EQ(box->sprite->parent, nullptr);
    // The next box reuses it.
    EXPECT_EQ(Spawn(kItemTrap, 1, 1), box);
}

// The collected treasure plays its animation for 4000 ms and, when it goes,
// leaves a newer item on its tile alone.
TEST_F(ItemManagerTest, ACollectedTreasureScoresOnceAndClearsNoNewerItem) {
    Stand();
    Item* treasure = Spawn(kItemTreasure, tx, ty);
    Tick();
    EXPECT_EQ(p1().score, 10);
    EXPECT_EQ(treasure->sprite->SequenceName(), "collect");
    EXPECT_EQ(treasure->timer, ItemManager::kTreasureCollectTime - 16);
    // Steps aside, so that the box spawned next is not picked up.
    PutOnTile(0, tx + 1, ty);
    Ticks(60);
    // The tile is free again although the treasure's animation is still playing on it.
    Item* box = Spawn(kItemShovel, tx, ty);
    ASSERT_NE(box, nullptr);
    // In all 311 ticks, or 4976 ms, have passed since the treasure was spawned, which is beyond
    // its 4000 ms. The box has used only 4000 of its 8000 ms.
    Ticks(250);
    EXPECT_EQ(p1().score, 10);
    EXPECT_EQ(treasure->sprite->parent, nullptr) << "gone after 4000 ms";
    EXPECT_EQ(map->ItemAt(tx, ty), box);
    EXPECT_TRUE(box->InBoxEngine());
    EXPECT_EQ(itemManager->items.size(), 1u);
}

TEST_F(ItemManagerTest, AnItemUnderARaisedTrapCannotBeTaken) {
    BlockTrap* trap = nullptr;
    // The traps are children of the wall layer, mixed with other nodes, so the cast picks out the
    // first one.
    for (int i = 0; i < map->WallLayer()->ChildCount() && !trap; ++i)
        trap = dynamic_cast<BlockTrap*>(map->WallLayer()->GetChild(i));
    ASSERT_NE(trap, nullptr);
    Hero(0).velocity.Set(0, 0);
    Item* gem = Spawn(kItemGem, trap->cellX, trap->cellY);
    EXPECT_EQ(trap->item, gem);
    // On a trap's tile the sprite hangs from the trap and not from the floor layer.
    EXPECT_EQ(gem->sprite->parent, trap);
    map->SetTrapsActive(true);
    // Gives the traps time to rise before the player is put on the tile.
    Ticks(10);
    PutOnTile(0, trap->cellX, trap->cellY);
    Ticks(3);
    EXPECT_EQ(p1().gems, 0);
    EXPECT_FALSE(gem->collectable);
    map->SetTrapsActive(false);
    Ticks(10);
    // The player has not moved; lowering the trap is enough for the waiting gem to be taken.
    EXPECT_EQ(p1().gems, 1);
    EXPECT_EQ(trap->item, nullptr);
}

}  // namespace
