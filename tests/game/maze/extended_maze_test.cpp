// The generated maze: accessors, wall removal, and the properties the match
// relies on, checked over many seeds.
#include "game/maze/extended_maze.h"

#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

#include "framework/app/random.h"

namespace {

ExtendedMaze Fresh() {
    ExtendedMaze m;
    m.New();
    return m;
}

// The seed goes in right before Generate, so the maze depends on that seed alone and not on
// earlier draws. The generator is global: its state stays advanced after the return, which
// OneSeedOneMaze uses to count draws.
ExtendedMaze Generated(int seed) {
    ExtendedMaze m = Fresh();
    SetRandomSeed(seed);
    m.Generate();
    return m;
}

// Counts the four wall bits: 1 top, 2 bottom, 4 left, 8 right. The mask drops the trap flag 256,
// so 15 | 256 still counts as 4 walls.
int Walls(int v) {
    return std::popcount(static_cast<unsigned>(v) & 15u);
}

}  // namespace

TEST(RandomTest, SequenceFromTheSeed) {
    SetRandomSeed(0);
    // 0 * a + c = 1013904223 = 0x3C6EF35F; bits 8..31 are 0x3C6EF3.
    EXPECT_FLOAT_EQ(RandomUnit(), static_cast<float>(0x3C6EF3) / 16777216.0f);
    EXPECT_EQ(RandomSeed(), 1013904223);
    // The next step wraps through 32 bits.
    std::uint32_t s = 1013904223u * 1664525u + 1013904223u;
    // The shift leaves 24 bits, which a float holds exactly, so the division by 2^24 is exact and
    // the result stays below 1.
    float expected = static_cast<float>(s >> 8) / 16777216.0f;
    EXPECT_FLOAT_EQ(RandomBetween(2.0f, 4.0f), 2.0f + 2.0f * expected);
    EXPECT_EQ(static_cast<std::uint32_t>(RandomSeed()), s);
    // A negative seed must not leak its sign into the result: the state is treated as unsigned
    // bits, so every draw still lands in [0, 1).
    SetRandomSeed(-1);
    for (int i = 0; i < 1000; ++i) {
        float u = RandomUnit();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
    }
}

TEST(ExtendedMazeTest, FreshMazeAndAccessors) {
    ExtendedMaze m = Fresh();
    EXPECT_EQ(m.Width(), 16.0f);
    EXPECT_EQ(m.Height(), 15.0f);
    EXPECT_EQ(m.ExitX(), 7);
    EXPECT_EQ(m.ExitY(), 7);
    for (int v : m.cells) EXPECT_EQ(v, 15);
    EXPECT_EQ(m.GetCell(16, 0), -1);
    EXPECT_EQ(m.GetCell(0, -1), -1);
    EXPECT_EQ(m.GetCellAt(240), -1);
    // Outside the grid the cell reads as -1, and -1 masked to bits 8..15 is 0xFF00. Code that
    // tests only this byte for the trap flag 256 would therefore find it set out there.
    EXPECT_EQ(m.CellHighByte(-1, 0), 0xFF00);
    EXPECT_EQ(m.CellHighByteAt(-5), 0xFF00);
    // Indices run row by row with 16 cells each: 2 * 16 + 3 = 35.
    EXPECT_EQ(m.IndexOf(3, 2), 35);
    EXPECT_EQ(m.ColumnOf(35), 3);
    EXPECT_EQ(m.RowOf(35), 2);
    EXPECT_EQ(m.MirrorIndex(m.IndexOf(0, 3)), m.IndexOf(15, 3));
    EXPECT_EQ(m.MirrorIndex(-1), -1);
    // Only the sign of each offset counts: (-7, 0) moves one cell left and (2, 9) moves one right
    // and one down.
    EXPECT_EQ(m.NeighbourIndex(m.IndexOf(3, 3), -7, 0), m.IndexOf(2, 3));
    EXPECT_EQ(m.NeighbourIndex(m.IndexOf(3, 3), 2, 9), m.IndexOf(4, 4));
    EXPECT_EQ(m.NeighbourIndex(m.IndexOf(0, 0), 0, -1), -1);
    EXPECT_TRUE(m.IsDeadEnd(-1));
    EXPECT_TRUE(m.IsDeadEnd(0));
    // 3 leaves the top and bottom walls, a passage with two open sides. A dead end needs at least
    // three walls, and a position outside the maze counts as one too.
    m.SetCellAt(0, 3);
    EXPECT_FALSE(m.IsDeadEnd(0));
    m.SetCellAt(-1, 0);   // ignored
    m.SetCellAt(240, 0);  // ignored
    m.MarkTrapAt(240);    // ignored
    m.MarkTrapAt(1);
    EXPECT_EQ(m.GetCellAt(1), 15 | 256);
    EXPECT_EQ(m.CellHighByteAt(1), 256);
    // Closing a cell restores all four walls and drops its trap flag as well.
    m.CloseCell(1, 0);
    EXPECT_EQ(m.GetCellAt(1), 15);
}

TEST(ExtendedMazeTest, RemoveWallBothOrders) {
    struct Case {
        int ax, ay, bx, by;
        int wantA, wantB;
    };
    const Case cases[] = {
        {3, 4, 4, 4, 15 & ~8, 15 & ~4},    // a left of b
        {4, 4, 3, 4, 15 & ~4, 15 & ~8},    // a right of b
        {3, 4, 3, 5, 15 & ~2, 15 & ~1},    // a above b
        {3, 5, 3, 4, 15 & ~1, 15 & ~2},    // a below b
        {3, 4, 5, 4, 15 | 256, 15},        // not adjacent: unchanged
        {3, 4, 3, 4, 15 | 256, 15 | 256},  // same cell: unchanged
    };
    for (const Case& c : cases) {
        ExtendedMaze m = Fresh();
        int a = m.IndexOf(c.ax, c.ay), b = m.IndexOf(c.bx, c.by);
        // The flag on the first cell tells the two outcomes apart: a removal clears it along with
        // the wall, so 15 | 256 becomes 7 when b lies to the right, while a call that changes
        // nothing leaves 256 in place. In the same-cell case a and b are one index, so both
        // expectations carry the flag.
        m.MarkTrapAt(a);
        m.RemoveWall(a, b);
        EXPECT_EQ(m.GetCellAt(a), c.wantA) << c.ax << "," << c.ay << " " << c.bx << "," << c.by;
        EXPECT_EQ(m.GetCellAt(b), c.wantB) << c.ax << "," << c.ay << " " << c.bx << "," << c.by;
    }
}

TEST(ExtendedMazeDeathTest, FatalErrors) {
    // The statement runs in a child process, so its exit with code 1 does not end the test run;
    // the text is matched against what the child writes to stderr.
    EXPECT_EXIT(
        {
            ExtendedMaze m = Fresh();
            m.RemoveWall(m.IndexOf(1, 1), m.IndexOf(2, 2));
        },
        ::testing::ExitedWithCode(1), "removing walls diagonally is not a supported operation");
    EXPECT_EXIT(
        {
            ExtendedMaze m = Fresh();
            m.exitX = 16;
            m.Generate();
        },
        ::testing::ExitedWithCode(1), "Exit must be a valid cell");
}

namespace {

// Cells reachable from (0, 0) through open walls, checking that every open
// wall is open on both sides.
int ReachableCount(const ExtendedMaze& m) {
    std::vector<bool> seen(240, false);
    std::vector<int> stack{0};
    // Cells are marked when pushed, not when popped, so a cell reached from two sides enters the
    // stack once and n cannot exceed 240.
    seen[0] = true;
    int n = 0;
    while (!stack.empty()) {
        int i = stack.back();
        stack.pop_back();
        ++n;
        int x = m.ColumnOf(i), y = m.RowOf(i), v = m.GetCellAt(i);
        // Each entry pairs a wall bit with the step through it and the bit of the same wall seen
        // from the neighbour: going up through bit 1 (dy = -1) meets the neighbour's bottom wall,
        // bit 2.
        const struct {
            int bit, dx, dy, back;
        } ways[] = {{1, 0, -1, 2}, {2, 0, 1, 1}, {4, -1, 0, 8}, {8, 1, 0, 4}};
        for (const auto& w : ways) {
            if (v & w.bit) continue;
            int j = m.IndexOf(x + w.dx, y + w.dy);
            if (j < 0) {
                // A non-fatal failure, since the ASSERT macros return without a value and cannot
                // be used in a function returning int. The continue keeps the negative index away
                // from seen.
                ADD_FAILURE() << "outer wall open at " << x << "," << y;
                continue;
            }
            EXPECT_EQ(m.GetCellAt(j) & w.back, 0) << "one-sided wall at " << x << "," << y;
            if (!seen[static_cast<std::size_t>(j)]) {
                seen[static_cast<std::size_t>(j)] = true;
                stack.push_back(j);
            }
        }
    }
    return n;
}

// Wall bits as seen in a left-right mirror: top and bottom stay, left and right trade places. 7
// (top, bottom, left) becomes 3 | 8 = 11. Bits above the walls are dropped.
int SwapSides(int v) {
    return (v & 3) | ((v & 4) << 1) | ((v & 8) >> 1);
}

}  // namespace

TEST(ExtendedMazeTest, GeneratedPropertiesOverManySeeds) {
    for (int seed = 0; seed < 300; ++seed) {
        SCOPED_TRACE(seed);
        ExtendedMaze m = Generated(seed * 7919 + 3);
        ASSERT_EQ(ReachableCount(m), 240);

        // Left-right mirror over all 240 cells: the joined pairs both lose
        // their shared wall, so they mirror each other too.
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 16; ++x) {
                int v = m.GetCell(x, y) & 15, mv = m.GetCell(15 - x, y) & 15;
                ASSERT_EQ(mv, SwapSides(v)) << x << "," << y;
            }
        // The halves meet between columns 7 and 8 in the top and bottom rows only, so both sides
        // of those two walls must be open. Without them the flood fill from (0, 0) could not reach
        // the right half.
        for (int y : {0, 14}) {
            EXPECT_EQ(m.GetCell(7, y) & 8, 0);
            EXPECT_EQ(m.GetCell(8, y) & 4, 0);
        }
        // The exit and its mirror keep their shared wall.
        EXPECT_NE(m.GetCell(7, 7) & 8, 0);
        EXPECT_NE(m.GetCell(8, 7) & 4, 0);
        // The middle line is crossed only at the two joins.
        for (int y = 1; y < 14; ++y) EXPECT_NE(m.GetCell(7, y) & 8, 0) << y;
        // Outer walls stay closed.
        for (int x = 0; x < 16; ++x) {
            EXPECT_NE(m.GetCell(x, 0) & 1, 0);
            EXPECT_NE(m.GetCell(x, 14) & 2, 0);
        }
        for (int y = 0; y < 15; ++y) {
            EXPECT_NE(m.GetCell(0, y) & 4, 0);
            EXPECT_NE(m.GetCell(15, y) & 8, 0);
        }

        // Traps: the corners, mirrored pairs, at most 12, never on the joined
        // pairs or on a cell that was a dead end when picked.
        int traps = 0;
        for (int i = 0; i < 240; ++i) {
            if (!(m.GetCellAt(i) & 256)) continue;
            ++traps;
            EXPECT_NE(m.GetCellAt(m.MirrorIndex(i)) & 256, 0) << i;
        }
        // Four corners plus four picks with their mirrors give 4 + 4 * 2 = 12. The count is even
        // because with 16 columns no cell is its own mirror.
        EXPECT_LE(traps, 12);
        EXPECT_GE(traps, 4);
        EXPECT_EQ(traps % 2, 0);
        for (auto [x, y] : {std::pair{0, 0}, {15, 0}, {15, 14}, {0, 14}})
            EXPECT_NE(m.GetCell(x, y) & 256, 0);
        for (int y : {0, 14})
            for (int x : {7, 8}) EXPECT_EQ(m.GetCell(x, y) & 256, 0);
        // The left half is enough: the mirror check above gives the right half the same wall
        // counts. Corners are exempt because they carry a trap whatever their walls.
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 15; ++y) {
                bool corner = x == 0 && (y == 0 || y == 14);
                if (!corner && (m.GetCell(x, y) & 256)) {
                    EXPECT_LT(Walls(m.GetCell(x, y)), 3) << x << "," << y;
                }
            }
    }
}

TEST(ExtendedMazeTest, TrapPickNeverTakesTheLastCandidate) {
    for (int seed = 0; seed < 200; ++seed) {
        ExtendedMaze m = Generated(seed);
        // Rebuild the candidate list as it stood before the picks.
        int last = -1, count = 0;
        // Column by column, top to bottom: the order decides which candidate counts as the last,
        // so swapping the loops would test a different cell.
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 15; ++y) {
                int v = m.GetCell(x, y);
                // The joins opened this right wall after the picks, so it is put back before
                // counting. A cell with 7 now had 15 then and was a dead end, not a candidate.
                if (x == 7 && (y == 0 || y == 14)) v |= 8;
                bool corner = x == 0 && (y == 0 || y == 14);
                if (Walls(v) < 3 && !corner) {
                    last = m.IndexOf(x, y);
                    ++count;
                }
            }
        // With a single candidate, the last one would also be the only one to pick, and the check
        // below would mean nothing.
        ASSERT_GT(count, 1);
        EXPECT_EQ(m.GetCellAt(last) & 256, 0) << seed;
    }
}

TEST(ExtendedMazeTest, OneSeedOneMaze) {
    ExtendedMaze a = Generated(1234), b = Generated(1234);
    EXPECT_EQ(a.cells, b.cells);
    // 119 carving draws and 4 trap picks.
    SetRandomSeed(1234);
    // The left half has 8 * 15 = 120 cells, and joining them without a loop takes 119 openings.
    // One draw more or fewer inside Generate leaves a different state and fails the comparison
    // below.
    for (int i = 0; i < 123; ++i) RandomUnit();
    int after = RandomSeed();
    Generated(1234);
    EXPECT_EQ(RandomSeed(), after);

    // The maze of seed 1234, one row of hex digits (wall bits) per row, and
    // its trap cells.
    std::string rows, traps;
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 16; ++x) {
            // The digit is the wall mask: the first cell's 7 has top, bottom and left walls and
            // opens to the right; its mirror at the end of the row is b, 11.
            rows += "0123456789abcdef"[a.GetCell(x, y) & 15];
            if (a.GetCell(x, y) & 256) traps += std::to_string(a.IndexOf(x, y)) + " ";
        }
        rows += "\n";
    }
    EXPECT_EQ(rows,
              "7195971111b5951b\n"
              "5a6a63acc63a6a69\n"
              "c731395a695313bc\n"
              "c59cd6add6adc59c\n"
              "cccc439cc538cccc\n"
              "4ac6a5acc696ac68\n"
              "69c7961a61a5bc5a\n"
              "dc6943add6385acd\n"
              "ccdccd5a69dccdcc\n"
              "c68c6a695a6ac4ac\n"
              "69c6333a6333ac5a\n"
              "5869533953395a49\n"
              "cc5a49784b5869cc\n"
              "ce69e69cc5ae5aec\n"
              "633233a6a633233a\n");
    // Indices in row order, including mirrors: 34 is column 2 of row 2, and its partner in column
    // 13 is 45.
    EXPECT_EQ(traps, "0 4 11 15 34 45 103 104 145 158 224 239 ");
}
