// Two computer players against each other for a whole match on fixed seeds:
// the run ends, nobody stands on one tile for long while items can still be
// reached, both score, no stack overflows, a seed always plays the same, and
// a few seeds play to the scores they are known to give.
#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <vector>

#include "game/data/player_data.h"
#include "game/match/ai_logic.h"
#include "game/match/item_manager.h"
#include "tests/support/match_fixture.h"

namespace {

// PlayMatch builds a fresh match, gives both players an AILogic, ticks it to the end and condenses
// what it sees into a RunResult. The test plays each seed twice: the first run is judged on
// scores, stand-stills and stack size, the second only has to repeat its scores. ItemWithinReach
// is asked only once a player has stood still too long, so idling with nothing left to fetch is
// not counted as stuck.
constexpr int kMatchTicks = 9375;      // 150 000 ms of 16-ms ticks
constexpr int kStandStillTicks = 625;  // 10 s of match time

struct RunResult {
    int score[2] = {0, 0};
    int longestStill[2] = {0, 0};  // ticks on one tile
    // -1 means it never happened; only the first such place of each player is kept.
    int stuckAtX[2] = {-1, -1};    // where a stand-still with items in reach happened
    int stuckAtY[2] = {-1, -1};
    int maxHeld = 0;
};

// An item that can still be picked up lies on a tile reachable on foot.
bool ItemWithinReach(const MatchFixture& match, int fromX, int fromY) {
    // Breadth-first search over wall-free tiles, packed as y * columns + x: with 33 columns, (3,
    // 2) becomes 69, and 69 % 33 and 69 / 33 give it back.
    const TileMap* walls = match.map->WallLayer();
    const int columns = walls->columns, rows = walls->rows;
    std::vector<char> seen(static_cast<std::size_t>(columns * rows), 0);
    std::deque<int> open{fromY * columns + fromX};
    // Tiles are marked when queued, not when visited, so none enters the queue twice.
    seen[static_cast<std::size_t>(open.front())] = 1;
    while (!open.empty()) {
        const int at = open.front();
        open.pop_front();
        const int x = at % columns, y = at / columns;
        if (const auto* item = dynamic_cast<const Item*>(match.map->ItemAt(x, y));
            item && item->present)
            return true;
        const int next[4] = {at - 1, at + 1, at - columns, at + columns};
        for (int n : next) {
            const int nx = n % columns, ny = n / columns;
            // Tested before n is used as an index. Skipping the outer ring also means the search
            // never expands from an edge tile, where at - 1 would wrap into the row above.
            if (nx <= 0 || ny <= 0 || nx >= columns - 1 || ny >= rows - 1) continue;
            if (seen[static_cast<std::size_t>(n)] || walls->GetTile(nx, ny) != -1) continue;
            seen[static_cast<std::size_t>(n)] = 1;
            open.push_back(n);
        }
    }
    return false;
}

RunResult PlayMatch(int seed) {
    MatchFixture::Options options;
    options.seed = seed;
    MatchFixture match(options);
    for (int i = 0; i < 2; ++i) {
        auto ai = std::make_unique<AILogic>();
        ai->New(&match.Player(i));
        // New has to come before this line, because the move leaves ai empty; the player keeps the
        // pointer AddCog returns.
        match.Player(i).controller = match.stage->AddCog(std::move(ai));
    }
    RunResult result;
    int lastX[2] = {-1, -1}, lastY[2] = {-1, -1}, still[2] = {0, 0};
    for (int tick = 0; tick < kMatchTicks; ++tick) {
        match.Tick();
        for (int i = 0; i < 2; ++i) {
            const PlayerStageData& p = match.Player(i);
            // The tick of arrival counts as 0, so a figure arriving at tick 100 reaches 626 at
            // tick 726.
            if (p.cellX == lastX[i] && p.cellY == lastY[i]) {
                ++still[i];
            } else {
                still[i] = 0;
                lastX[i] = p.cellX;
                lastY[i] = p.cellY;
            }
            if (still[i] > result.longestStill[i]) result.longestStill[i] = still[i];
            // Equality, not greater-than, runs the search once per stand-still instead of on every
            // further tick.
            if (still[i] == kStandStillTicks + 1 && result.stuckAtX[i] == -1 &&
                ItemWithinReach(match, p.cellX, p.cellY)) {
                result.stuckAtX[i] = p.cellX;
                result.stuckAtY[i] = p.cellY;
            }
            if (match.Stack(i).GetItemCount() > result.maxHeld)
                result.maxHeld = match.Stack(i).GetItemCount();
        }
    }
    for (int i = 0; i < 2; ++i) result.score[i] = match.Data(i).score;
    return result;
}

class AIMatchRun : public ::testing::TestWithParam<int> {};

TEST_P(AIMatchRun, PlaysAWholeMatchWithoutGettingStuck) {
    const int seed = GetParam();
    const RunResult first = PlayMatch(seed);
    std::printf("seed %d: scores %d - %d, longest stand-still %.2f s / %.2f s, most held %d\n",
                seed, first.score[0], first.score[1], first.longestStill[0] * 0.016,
                first.longestStill[1] * 0.016, first.maxHeld);
    for (int i = 0; i < 2; ++i) {
        EXPECT_GT(first.score[i], 0) << "player " << i + 1;
        EXPECT_EQ(first.stuckAtX[i], -1)
            << "player " << i + 1 << " stood still with items in reach at (" << first.stuckAtX[i]
            << ", " << first.stuckAtY[i] << ")";
    }
    EXPECT_LE(first.maxHeld, 4);

    const RunResult second = PlayMatch(seed);
    EXPECT_EQ(second.score[0], first.score[0]);
    EXPECT_EQ(second.score[1], first.score[1]);
}

INSTANTIATE_TEST_SUITE_P(Seeds, AIMatchRun, ::testing::Values(1, 2, 3, 5, 8, 13, 21, 34, 55, 89));

// What these seeds score, player 1 and player 2. Anything that changes play
// changes them: the flood, the item rules, the pick-ups, the collisions. When
// such a change is meant, the new scores go here.
struct SeedScores {
    int seed;
    int score[2];
};
constexpr SeedScores kSeedScores[] = {
    {1, {240, 300}},
    {2, {250, 243}},
    {3, {295, 240}},
    {5, {225, 335}},
};

TEST(AIMatchScores, FixedSeedsPlayToTheirKnownScores) {
    for (const SeedScores& expected : kSeedScores) {
        const RunResult run = PlayMatch(expected.seed);
        // Printed as a row of the table above, ready to paste.
        std::printf("    {%d, {%d, %d}},\n", expected.seed, run.score[0], run.score[1]);
        EXPECT_EQ(run.score[0], expected.score[0]) << "seed " << expected.seed << ", player 1";
        EXPECT_EQ(run.score[1], expected.score[1]) << "seed " << expected.seed << ", player 2";
    }
}

}  // namespace
