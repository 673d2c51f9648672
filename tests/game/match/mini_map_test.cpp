// The minimap: one 6-pixel square per tile of the shared maze, the players'
// blinking marks, and items drawn as they lie now.
#include "game/match/mini_map.h"

#include <gtest/gtest.h>

#include "tests/support/match_fixture.h"

namespace {

// Renders the minimap into a recording backend and checks the recorded calls by colour, size and
// place. Draw() clears the recording, renders once and sorts the calls into a Marks tally, while
// CountTiles() and CountItems() work out the expected figures from the live maze and item list.
// Tests that look for the players call match.Tick() first. The calls of the last Draw() stay in
// the backend, so a test can still go through them afterwards.
struct Marks {
    int red = 0, blue = 0, yellow = 0, green = 0, cyanLines = 0, grey = 0;
    float greyAlpha = 0;
};

class MiniMapTest : public ::testing::Test {
  protected:
    MatchFixture match;
    // Declared after match, so it is destroyed before the fixture it draws from.
    std::unique_ptr<MiniMap> mini;

    void SetUp() override {
        mini = std::make_unique<MiniMap>();
        mini->New();
        mini->cullingOff = true;
        mini->position.Set(320, 212);
    }
    void TearDown() override { mini->Free(); }

    Marks Draw() {
        match.backend.ClearCalls();
        mini->Render();
        Marks m;
        for (const DrawCall& c : match.backend.Calls()) {
            if (c.op == DrawOp::FillRect) {
                if (c.r == 255 && c.g == 0 && c.b == 0) ++m.red;
                if (c.r == 0 && c.g == 0 && c.b == 255) ++m.blue;
                if (c.r == 255 && c.g == 255 && c.b == 0) ++m.yellow;
                if (c.r == 0 && c.g == 255 && c.b == 0) ++m.green;
                if (c.r == 64 && c.g == 64 && c.b == 64) {
                    ++m.grey;
                    // Only the last grey square's alpha is kept; it stays 0 when none was drawn.
                    m.greyAlpha = c.alpha;
                    EXPECT_EQ(c.args[2], 6);
                }
            } else if (c.op == DrawOp::Line && c.r == 0 && c.g == 240 && c.b == 255) {
                ++m.cyanLines;
            }
        }
        return m;
    }
    // Counts wall tiles or open tiles, -1 in the layer meaning open. A tile holding an item is
    // left out either way.
    int CountTiles(bool walls) const {
        int n = 0;
        const TileMap* layer = match.map->WallLayer();
        for (int y = 0; y < layer->rows; ++y)
            for (int x = 0; x < layer->columns; ++x)
                n += (layer->GetTile(x, y) != -1) == walls && !match.map->ItemAt(x, y);
        return n;
    }
    int CountItems(int type) const {
        int n = 0;
        for (Item* item : match.itemManager->items) n += item->present && item->type == type;
        return n;
    }
};

TEST_F(MiniMapTest, SizedFromTheMazeWithAHalfTransparentFrame) {
    EXPECT_EQ(mini->Width(), 198);
    EXPECT_EQ(mini->Height(), 186);
    EXPECT_TRUE(mini->outlineOnly);
    EXPECT_FLOAT_EQ(mini->alpha, 0.5f);
}

TEST_F(MiniMapTest, DrawsWallsItemsAndBothPlayers) {
    match.Tick();  // the maze records both players' tiles
    const Marks m = Draw();
    EXPECT_EQ(m.red, 1);
    EXPECT_EQ(m.blue, 1);
    // The fixed 4 keeps the next check from passing with both counts at zero.
    EXPECT_EQ(m.yellow, 4);
    EXPECT_EQ(m.yellow, CountItems(kItemTreasure));
    // Each gem is drawn as two lines.
    EXPECT_EQ(m.cyanLines, 2 * CountItems(kItemGem));
    EXPECT_EQ(m.grey, CountTiles(true));
    EXPECT_FLOAT_EQ(m.greyAlpha, 0.3f);
    EXPECT_EQ(m.green, 0);
    // Player 1's mark is centred on its tile's point.
    for (const DrawCall& c : match.backend.Calls()) {
        if (c.op != DrawOp::FillRect || c.r != 255 || c.g != 0) continue;
        // Coordinates are relative to the minimap's centre. Half the width is 99, so column 0 is
        // centred at -99 + 3 = -96, and the mark, 4 wide, starts 2 further left. Rows work the
        // same way from -93 + 3 = -90.
        EXPECT_EQ(c.args[0], -96 + 6 * match.Player(0).cellX - 2);
        EXPECT_EQ(c.args[1], -90 + 6 * match.Player(0).cellY - 2);
        EXPECT_EQ(c.args[2], 4);
    }
}

TEST_F(MiniMapTest, PlayersBlinkAtTwoHertz) {
    match.Tick();
    const struct {
        int time;
        bool shown;
    } cases[] = {{0, true}, {250, true}, {251, false}, {499, false}, {500, true}, {750, true}};
    for (const auto& c : cases) {
        // Starting again from 0 makes each case a single step of c.time. In a 500 ms cycle the
        // marks show up to and including 250, so 750 counts as 250 and is shown.
        mini->blinkTime = 0;
        mini->Update(c.time);
        const Marks m = Draw();
        // Together the two checks rule out one player showing without the other.
        EXPECT_EQ(m.red == 1 && m.blue == 1, c.shown) << c.time;
        EXPECT_EQ(m.red + m.blue == 0, !c.shown) << c.time;
    }
}

TEST_F(MiniMapTest, FollowsTheItemsAsTheyAreTakenAndSpawned) {
    const Marks before = Draw();
    // A gem taken away is gone from the next drawing.
    Item* gem = nullptr;
    for (Item* item : match.itemManager->items)
        if (item->present && item->type == kItemGem) gem = item;
    ASSERT_NE(gem, nullptr);
    match.ClearTile(gem->tileX, gem->tileY);
    const Marks after = Draw();
    EXPECT_EQ(after.cyanLines, before.cyanLines - 2);
    // An item box shows green.
    ASSERT_NE(match.itemManager->SpawnItem(kItemHammer, match.maze.get(), gem->tileX, gem->tileY),
              nullptr);
    EXPECT_EQ(Draw().green, 1);
}

}  // namespace
