// The computer player's path grid on small hand-drawn mazes and on a
// generated one.
#include "game/match/path_grid.h"

#include <gtest/gtest.h>

#include "grid_map.h"
#include "match_test_fixture.h"
#include "tests/support/allocation_counter.h"

namespace {

constexpr int kRight = 0, kLeft = 1, kUp = 2, kDown = 3;

class PathGridTest : public GridMapFixture {
  protected:
    void Build(const std::vector<std::string>& picture, bool wallsBlock = true,
               bool trapsBlock = false) {
        Draw(picture);
        grid.New(maze.get());
        grid.Build(wallsBlock, trapsBlock);
    }
    // Follows the downhill steps; the tile where they end.
    std::pair<int, int> WalkDownhill(int x, int y, int* moves) {
        *moves = 0;
        for (int d = grid.NextStepDirection(x, y); d != -1; d = grid.NextStepDirection(x, y)) {
            x += d == kRight ? 1 : d == kLeft ? -1 : 0;
            y += d == kDown ? 1 : d == kUp ? -1 : 0;
            if (++*moves > 1000) break;
        }
        return {x, y};
    }

    PathGrid grid;
};

TEST_F(PathGridTest, WithoutItemsEveryNodeIsItsOwnSourceAndThereIsNoStep) {
    Build({"#####", "#...#", "#.#.#", "#...#", "#####"});
    for (int y = 0; y < grid.Rows(); ++y) {
        for (int x = 0; x < grid.Columns(); ++x) {
            const ItemInfo& node = grid.NodeAt(x, y);
            EXPECT_EQ(node.steps, 1);
            EXPECT_EQ(node.gain, 0.0f);
            EXPECT_EQ(node.origin, grid.IndexOf(x, y));
            EXPECT_EQ(grid.NextStepDirection(x, y), -1) << x << "," << y;
        }
    }
    EXPECT_EQ(grid.NodeAt(2, 2).blocked, PathGrid::kWall);
    EXPECT_EQ(grid.PathNodeAt(2, 2), nullptr);
    EXPECT_EQ(grid.PathNodeAt(0, 1), nullptr);  // the outer ring is never a node to walk
    EXPECT_NE(grid.PathNodeAt(1, 1), nullptr);
}

TEST_F(PathGridTest, ATreasureDrawsTheWholeCorridorDownhillToIt) {
    Build({"#######", "#T....#", "#####.#", "#.....#", "#######"});
    const int treasure = grid.IndexOf(1, 1);
    for (int x = 1; x <= 5; ++x) {
        const ItemInfo& node = grid.NodeAt(x, 1);
        EXPECT_EQ(node.origin, treasure);
        EXPECT_EQ(node.steps, x);
        EXPECT_EQ(node.gain, 100.0f);
        EXPECT_FLOAT_EQ(grid.RatioAtTile(x, 1), 100.0f / static_cast<float>(x));
    }
    EXPECT_EQ(grid.NodeAt(1, 3).steps, 11);
    EXPECT_EQ(grid.NextStepDirection(1, 3), kRight);
    EXPECT_EQ(grid.NextStepDirection(5, 2), kUp);
    EXPECT_EQ(grid.NextStepDirection(1, 1), -1);  // on the source itself
    int moves = 0;
    EXPECT_EQ(WalkDownhill(1, 3, &moves), std::make_pair(1, 1));
    EXPECT_EQ(moves, 10);
    EXPECT_EQ(grid.RatioAt(-1), 0.0f);
    EXPECT_EQ(grid.RatioAt(grid.Columns() * grid.Rows()), 0.0f);
    EXPECT_EQ(grid.RatioAtTile(0, 1), 0.0f);
}

TEST_F(PathGridTest, AGemBesideATreasureBelongsToTheTreasureInEitherOrder) {
    struct Case {
        const char* row;
        int gemX;
    };
    for (const Case& c : {Case{"#gT.#", 1}, Case{"#Tg.#", 2}}) {
        SCOPED_TRACE(c.row);
        Build({"#####", c.row, "#####"});
        const ItemInfo& gem = grid.NodeAt(c.gemX, 1);
        const int treasureX = c.gemX == 1 ? 2 : 1;
        EXPECT_EQ(gem.origin, grid.IndexOf(treasureX, 1));
        EXPECT_EQ(gem.gain, 101.0f);
        EXPECT_EQ(gem.steps, 2);
        EXPECT_FLOAT_EQ(grid.RatioAtTile(c.gemX, 1), 50.5f);
        EXPECT_EQ(grid.NodeAt(treasureX, 1).origin, grid.IndexOf(treasureX, 1));
    }
}

TEST_F(PathGridTest, OnlyAStrictlyBetterWayTakesANodeOver) {
    // Every way between gems is worth one per tile: each keeps its own.
    Build({"#####", "#ggg#", "#####"});
    for (int x = 1; x <= 3; ++x) {
        EXPECT_EQ(grid.NodeAt(x, 1).origin, grid.IndexOf(x, 1));
        EXPECT_EQ(grid.NodeAt(x, 1).steps, 1);
    }
}

TEST_F(PathGridTest, TheFloodRunsDepthFirst) {
    // Last pushed first: down is tried before up, so from the treasure the
    // flood runs along the bottom, up the right side and back along the top,
    // reaching (2, 1) seven tiles on instead of three.
    Build({"#####", "#...#", "#T..#", "#...#", "#####"});
    EXPECT_EQ(grid.NodeAt(3, 3).steps, 4);
    EXPECT_EQ(grid.NodeAt(3, 1).steps, 6);
    EXPECT_EQ(grid.NodeAt(2, 1).steps, 7);
    EXPECT_EQ(grid.NodeAt(1, 1).steps, 2);
    // Downhill takes any neighbour nearer the source: the short way back.
    int moves = 0;
    EXPECT_EQ(WalkDownhill(2, 1, &moves), std::make_pair(1, 2));
    EXPECT_EQ(moves, 2);
}

TEST_F(PathGridTest, TheSourcesAreWalkedInTileOrder) {
    struct Node {
        int x, y;
        int originX, originY, steps;
    };
    struct Case {
        const char* about;
        std::vector<std::string> picture;
        std::vector<Node> nodes;
    };
    const Case cases[] = {
        // Equal ways from two treasures: the first in tile order keeps the tile.
        {"a tie",
         {"#######", "#T...T#", "#######"},
         {{2, 1, 1, 1, 2}, {3, 1, 1, 1, 3}, {4, 1, 5, 1, 2}}},
        // The flood of (1, 1) runs down first, round the loop and back along
        // the top: it reaches (3, 1) nineteen tiles on and stops at the second
        // treasure. That treasure, walked later, takes the top row over on
        // ways of 4 and 5 tiles; (2, 1), two tiles from the first, stays.
        {"a loop",
         {"#########", "#T......#", "#.##.##.#", "#.##T##.#", "#.#####.#", "#.......#",
          "#########"},
         {{2, 1, 1, 1, 2},
          {3, 1, 4, 3, 4},
          {6, 1, 4, 3, 5},
          {7, 5, 4, 3, 10},
          {6, 5, 1, 1, 10},
          {1, 5, 1, 1, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.about);
        Build(c.picture);
        for (const Node& n : c.nodes) {
            const ItemInfo& node = grid.NodeAt(n.x, n.y);
            EXPECT_EQ(node.origin, grid.IndexOf(n.originX, n.originY)) << n.x << "," << n.y;
            EXPECT_EQ(node.steps, n.steps) << n.x << "," << n.y;
            EXPECT_EQ(node.gain, 100.0f);  // the open tiles hold nothing
        }
    }
}

TEST_F(PathGridTest, WallsBlockUnlessTheCharacterCanDigAndRaisedTrapsBlock) {
    struct Case {
        const char* row;
        bool wallsBlock, trapsBlock;
        int steps5;  // steps of tile (5, 1); 1 when the flood never got there
        int blocked3;
    };
    const Case cases[] = {
        {"#T#...#", true, false, 1, PathGrid::kFree},
        {"#T#...#", false, false, 5, PathGrid::kFree},
        {"#T.t..#", false, false, 5, PathGrid::kFree},
        {"#T.t..#", false, true, 1, PathGrid::kRaisedTrap},
        {"#T.#..#", false, true, 5, PathGrid::kFree},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.row << " walls " << c.wallsBlock << " traps " << c.trapsBlock);
        Build({"#######", c.row, "#######"}, c.wallsBlock, c.trapsBlock);
        EXPECT_EQ(grid.NodeAt(5, 1).steps, c.steps5);
        EXPECT_EQ(grid.NodeAt(3, 1).blocked, c.blocked3);
        EXPECT_EQ(grid.NextStepDirection(5, 1), c.steps5 > 1 ? kLeft : -1);
        // The outer ring is never entered, walls or not.
        EXPECT_EQ(grid.NodeAt(0, 1).origin, grid.IndexOf(0, 1));
        EXPECT_EQ(grid.NodeAt(1, 0).steps, 1);
    }
}

TEST_F(PathGridTest, TwoStepTargetIsTheFreeTileBeyondAWallOrARaisedTrap) {
    Build({"#########", "#.#..t..#", "#.#######", "#.......#", "#########"});
    EXPECT_EQ(grid.TwoStepTarget(kRight, 1, 1), grid.IndexOf(3, 1));  // across a wall
    EXPECT_EQ(grid.TwoStepTarget(kLeft, 3, 1), grid.IndexOf(1, 1));
    EXPECT_EQ(grid.TwoStepTarget(kDown, 4, 1), grid.IndexOf(4, 3));
    EXPECT_EQ(grid.TwoStepTarget(kDown, 1, 1), -1);   // the tile between is open
    EXPECT_EQ(grid.TwoStepTarget(kUp, 1, 1), -1);     // beyond the outer ring
    EXPECT_EQ(grid.TwoStepTarget(kRight, 4, 1), -1);  // a lowered trap is open
    EXPECT_EQ(grid.TwoStepTarget(4, 1, 1), -1);
    EXPECT_EQ(grid.TwoStepTarget(-1, 1, 1), -1);
    map->SetTrapsActive(true);
    EXPECT_EQ(grid.TwoStepTarget(kRight, 4, 1), grid.IndexOf(6, 1));
}

TEST_F(PathGridTest, TheShovelPaysWhenItCutsMoreThanTenTilesOrReachesABetterItem) {
    Build({"#############", "#T#.........#", "#.#########.#", "#...........#", "#############"});
    ASSERT_EQ(grid.NodeAt(3, 1).steps, 23);
    struct Case {
        int x, y, direction;
    };
    // (3, 1): the treasure is right behind the wall. (6, 1) saves twelve tiles
    // by coming up on (6, 3); (7, 1) would save only ten.
    for (const Case& c : {Case{3, 1, kLeft}, Case{6, 1, kDown}, Case{7, 1, -1}, Case{9, 1, -1},
                          Case{10, 3, -1}, Case{11, 1, -1}, Case{0, 1, -1}}) {
        EXPECT_EQ(grid.ShovelDirection(c.x, c.y), c.direction) << c.x << "," << c.y;
    }

    Build({"#########", "#g.#...T#", "#########"});
    EXPECT_EQ(grid.NodeAt(2, 1).origin, grid.IndexOf(1, 1));
    EXPECT_EQ(grid.ShovelDirection(2, 1), kRight);  // a treasure beyond is worth more than a gem
    EXPECT_EQ(grid.ShovelDirection(4, 1), -1);
}

// The maze of seed 1234 as a match starts: a gem on every open tile but the
// two start tiles, a treasure in each corner. Its left half is a tree and the
// right half its mirror, joined at (16, 1) and (16, 29): one loop.
class SeedMazeGridTest : public MatchTest {
  protected:
    SeedMazeGridTest() : MatchTest(Options{.seed = 1234}) {
        grid.New(maze.get());
        grid.Build(true, false);
    }
    PathGrid grid;
};

TEST_F(SeedMazeGridTest, EveryNodeHoldsTheWayTheFloodsLeaveIn) {
    struct Node {
        int x, y;
        int originX, originY, steps;
        float gain;
    };
    // Every tile of a way holds a gem of value 1 but the start tiles.
    const Node nodes[] = {
        {1, 1, 1, 1, 1, 100.0f},  // a treasure keeps its own tile
        {4, 1, 1, 1, 4, 103.0f},  // relaxed when (3, 1) is popped, before the flood goes deep
        // (3, 1) pushes (4, 1) and then (3, 2), so the first flood runs down,
        // round the loop and back along the top before it reaches (5, 1)
        // from below; (31, 1), walked later, takes it over on a way of 43.
        {5, 1, 31, 1, 43, 142.0f},
        {16, 1, 31, 1, 24, 123.0f},  // the top join
        // 25 tiles from both treasures of its side: the first in tile order keeps it.
        {3, 19, 1, 1, 25, 124.0f},
        {29, 19, 31, 1, 25, 124.0f},
        {15, 15, 1, 1, 57, 155.0f},  // player 1's start holds no gem: one less
        // Far from (1, 29); (31, 29), walked after it, is ten tiles off.
        {21, 29, 31, 29, 11, 110.0f},
        {1, 29, 1, 29, 1, 100.0f},
    };
    for (const Node& n : nodes) {
        SCOPED_TRACE(testing::Message() << "(" << n.x << ", " << n.y << ")");
        const ItemInfo& node = grid.NodeAt(n.x, n.y);
        EXPECT_EQ(node.origin, grid.IndexOf(n.originX, n.originY));
        EXPECT_EQ(node.steps, n.steps);
        EXPECT_EQ(node.gain, n.gain);
    }
}

TEST_F(PathGridTest, ARebuildAllocatesNothing) {
    Build({"#########", "#gg.T.gg#", "#g#g#g#g#", "#gg.3.gg#", "#########"});
    const long long before = AllocationCount();
    for (int i = 0; i < 10; ++i) grid.Build(i % 2 == 0, i % 3 == 0);
    EXPECT_EQ(AllocationCount(), before);
}

}  // namespace
