/*
 * Spreads the pull of each item over the maze and answers where to walk or dig from the result.
 * New sizes the arrays, Build resets every node to its own origin and then floods from the items,
 * and the queries read what the last Build left. TakeOver is the one place where a flood changes a
 * node, and it must keep the node, owner_ and ratio_ in step. Build keeps its stack count in a
 * local, while RelaxNeighbour, PushCell and PopCell work on the member count.
 */
#include "game/match/path_grid.h"

#include "game/match/directions.h"
#include "game/match/item_types.h"
#include "game/maze/game_maze.h"
#include "platform/platform.h"

namespace {

// The step of a direction; anything but the four stays.
void DirectionStep(int d, int& dx, int& dy) {
    dx = d == kDirectionRight ? 1 : d == kDirectionLeft ? -1 : 0;
    dy = d == kDirectionUp ? -1 : d == kDirectionDown ? 1 : 0;
}

int ItemTypeOf(const Object* item) {
    const auto* it = dynamic_cast<const Item*>(item);
    return it ? it->type : 0;
}

}  // namespace

// Without a maze every array is empty, and Build then returns at once.
void PathGrid::New(GameMaze* gameMaze) {
    maze = gameMaze;
    columns = maze ? maze->Columns() : 0;
    rows = maze ? maze->Rows() : 0;
    const auto n = static_cast<std::size_t>(columns * rows);
    pathGrid.assign(n, ItemInfo{});
    cellStack.assign(n, 0);
    cellCount = 0;
    owner_.assign(n, 0);
    ratio_.assign(n, 0.0f);
}

// Example: a source worth 10 starts with ratio 10 / 1. Its empty neighbour gets gain 10 over 2
// steps, ratio 5, which beats 0. If that neighbour held an item worth 4, its own ratio 4 would
// lose to (4 + 10) / 2 = 7, and it would then lead to the 10.
inline bool PathGrid::TakeOver(const Way& way, int index) {
    const auto at = static_cast<std::size_t>(index);
    const int owner = owner_[at];
    if (owner < 0 || owner == way.origin) return false;  // blocked, or already on this way
    ItemInfo& n = pathGrid[at];
    const float gain = static_cast<float>(n.value) + way.gain;
    const float ratio = gain / way.length;
    // Only a strictly better value per tile takes the node over.
    if (!(ratio_[at] < ratio)) return false;
    n.steps = way.steps;
    n.gain = gain;
    n.origin = way.origin;
    owner_[at] = way.origin;
    ratio_[at] = ratio;
    return true;
}

void PathGrid::Build(bool wallsBlock, bool trapsBlock) {
    if (!maze || pathGrid.empty()) return;
    const MazeTileMap* map = maze->GetMazeTileMap();
    const std::vector<std::int32_t>& walls = map->wallLayer->tiles;
    const std::vector<std::int32_t>& floor = map->floorLayer->tiles;
    const std::size_t n = pathGrid.size();
    // An item grid of another size counts as no items: no flood starts, and every node stays its
    // own origin.
    const bool withItems = map->itemGrid.size() == n;
    // Tested before the first write, so a mismatch leaves the nodes of the last Build as they
    // were.
    if (walls.size() != n || floor.size() != n) return;

    for (int y = 0, i = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x, ++i) {
            const auto at = static_cast<std::size_t>(i);
            const Object* item = withItems ? map->itemGrid[at] : nullptr;
            const int value = item ? ItemValue(ItemTypeOf(item)) : 0;
            ItemInfo& node = pathGrid[at];
            node.x = x;
            node.y = y;
            node.value = value;
            node.origin = i;
            node.gain = static_cast<float>(value);
            node.steps = 1;
            node.blocked = kFree;
            if (wallsBlock && walls[at] != -1) node.blocked = kWall;
            // Comes after the wall test, so a tile that is both ends up as a raised trap.
            if (trapsBlock && floor[at] == kTrapFloor) node.blocked = kRaisedTrap;
            owner_[at] = node.blocked == kFree ? i : -1;
            ratio_[at] = Ratio(node);
        }
    }

    // Sources in tile order; a source that an earlier flood took over spreads
    // the ownership it now holds. The flood is RelaxNeighbour left, right, up
    // and down of each popped node, with the stack's length kept in a local.
    std::int32_t* stack = cellStack.data();
    const int capacity = static_cast<int>(cellStack.size());
    for (int i = 0; i < static_cast<int>(n); ++i) {
        if (pathGrid[static_cast<std::size_t>(i)].value == 0) continue;
        int count = 0;
        stack[count++] = i;
        // All nodes of one flood carry the origin its source had at the start, and TakeOver
        // refuses a node already of that origin. Each tile is therefore pushed at most once per
        // flood, and one stack slot per tile is enough.
        while (count > 0) {
            const int at = stack[--count];
            const ItemInfo& c = Node(at);
            const Way way = WayThrough(c);
            // The left and right neighbours share c.y and the upper and lower ones share c.x, so
            // these two tests plus one per neighbour amount to IsInterior. Border tiles are never
            // entered.
            const bool rowInside = c.y > 0 && c.y < rows - 1;
            const bool columnInside = c.x > 0 && c.x < columns - 1;
            auto relax = [&](int k) {
                if (!TakeOver(way, k)) return;
                if (count >= capacity) FatalError("stack overflow");
                stack[count++] = k;
            };
            if (rowInside && c.x - 1 > 0) relax(at - 1);
            if (rowInside && c.x + 1 < columns - 1) relax(at + 1);
            if (columnInside && c.y - 1 > 0) relax(at - columns);
            if (columnInside && c.y + 1 < rows - 1) relax(at + columns);
        }
        cellCount = count;
    }
}

// A refused takeover pushes nothing, which is what lets a flood run dry.
void PathGrid::RelaxNeighbour(const ItemInfo& c, int dx, int dy) {
    const int nx = c.x + dx, ny = c.y + dy;
    if (IsInterior(nx, ny) && TakeOver(WayThrough(c), IndexOf(nx, ny))) PushCell(IndexOf(nx, ny));
}

void PathGrid::PushCell(int index) {
    if (cellCount >= static_cast<int>(cellStack.size())) FatalError("stack overflow");
    cellStack[static_cast<std::size_t>(cellCount++)] = index;
}

int PathGrid::PopCell() {
    if (cellCount <= 0) FatalError("stack underflow");
    return cellStack[static_cast<std::size_t>(--cellCount)];
}

int PathGrid::NextStepDirection(int x, int y) const {
    const ItemInfo* here = PathNodeAt(x, y);
    if (!here) return -1;
    // Left, right, up, down.
    static constexpr int kOrder[4] = {kDirectionLeft, kDirectionRight, kDirectionUp,
                                      kDirectionDown};
    // The first neighbour that is nearer wins, even if a later one is nearer still: from 5 steps,
    // a left neighbour at 4 is chosen before an upper one at 2.
    for (int d : kOrder) {
        int dx, dy;
        DirectionStep(d, dx, dy);
        const ItemInfo* next = PathNodeAt(x + dx, y + dy);
        if (next && next->origin == here->origin && next->steps < here->steps) return d;
    }
    return -1;
}

const ItemInfo* PathGrid::PathNodeAt(int x, int y) const {
    if (!IsInterior(x, y)) return nullptr;
    const ItemInfo& node = NodeAt(x, y);
    return node.blocked == kFree ? &node : nullptr;
}

float PathGrid::RatioAt(int index) const {
    if (index < 0 || index >= static_cast<int>(pathGrid.size())) return 0.0f;
    // Build gives every node at least 1 step, so the division is sound once it has run.
    return Ratio(Node(index));
}

float PathGrid::RatioAtTile(int x, int y) const {
    return IsInterior(x, y) ? RatioAt(IndexOf(x, y)) : 0.0f;
}

int PathGrid::TwoStepTarget(int d, int x, int y) const {
    if (!maze) return -1;
    int dx, dy;
    DirectionStep(d, dx, dy);
    const int tx = x + 2 * dx, ty = y + 2 * dy;
    if (!IsInterior(tx, ty)) return -1;
    // A direction outside the four makes both tiles (x, y), which cannot be free and not free at
    // once, so the answer is -1.
    if (maze->IsCellFree(tx, ty) && !maze->IsCellFree(x + dx, y + dy)) return IndexOf(tx, ty);
    return -1;
}

int PathGrid::ShovelDirection(int x, int y) const {
    if (!IsInterior(x, y)) return -1;
    const ItemInfo& base = NodeAt(x, y);
    const int baseValue = Node(base.origin).value;
    int best = -1;
    float bestRatio = RatioAtTile(x, y);
    // Direction 4 never has a target; the walk keeps it for the same result.
    for (int d = 0; d <= 4; ++d) {
        const int t = TwoStepTarget(d, x, y);
        // A target must first beat the best ratio so far, which starts as that of the player's own
        // tile; on a tie the earlier direction stays.
        if (t == -1 || !(bestRatio < RatioAt(t))) continue;
        const ItemInfo& target = Node(t);
        bool pays;
        if (target.origin == base.origin) {
            // Worth a dig only when it cuts more than ten tiles off the way.
            pays = target.steps < base.steps - 10;
        } else {
            // A better ratio alone is not enough for another item. If the present one is worth 10
            // at 8 steps, an item worth 5 right behind the wall is refused despite its higher
            // ratio, while one worth 10 at 5 steps is accepted.
            const int targetValue = Node(target.origin).value;
            pays =
                targetValue > baseValue || (targetValue == baseValue && target.steps < base.steps);
        }
        if (pays) {
            bestRatio = RatioAt(t);
            best = d;
        }
    }
    return best;
}
