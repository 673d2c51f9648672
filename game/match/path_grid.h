// The computer player's map of where to go: one node per tile of the maze,
// rebuilt only when the situation changes. Every tile holding an item is a
// source; a flood from each source leaves in every node the item its best
// way leads to (origin), the length of that way (steps) and the value of the
// items collected on it (gain). The player walks downhill: to the neighbour
// of the same origin that is nearer to it.
//
// The nodes and the flood stack are allocated once, in New; a rebuild and
// every query allocate nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "game/match/item.h"

class GameMaze;

class PathGrid {
  public:
    // ItemInfo::blocked
    static constexpr int kFree = 0;
    static constexpr int kWall = 1;
    static constexpr int kRaisedTrap = 2;
    // The floor tile of a block trap, up or down.
    static constexpr int kTrapFloor = 2;

    // Sizes from the maze's floor layer; makes the nodes and the stack. The
    // maze is not owned and must outlive the grid.
    void New(GameMaze* gameMaze);

    // Rebuilds every node: walls block unless the player can dig, raised traps
    // block while they are up.
    void Build(bool wallsBlock, bool trapsBlock);
    // One step of the flood from node c toward its neighbour (c.x + dx, c.y + dy).
    void RelaxNeighbour(const ItemInfo& c, int dx, int dy);

    // The flood stack; overflow and underflow end the program.
    void PushCell(int index);
    int PopCell();
    void ClearCellStack() { cellCount = 0; }

    // The downhill step from (x, y), or -1 (also on a source itself).
    int NextStepDirection(int x, int y) const;
    // The node of an interior tile that is not blocked, else null.
    const ItemInfo* PathNodeAt(int x, int y) const;
    // gain / steps of the node at a row-major index; 0 outside the grid.
    float RatioAt(int index) const;
    // The ratio of an interior tile; 0 elsewhere.
    float RatioAtTile(int x, int y) const;
    // The tile two steps away in direction d when it is free and the tile
    // between is not (a wall or a raised trap to dig under); else -1.
    int TwoStepTarget(int d, int x, int y) const;
    // The direction in which digging under a wall pays, or -1.
    int ShovelDirection(int x, int y) const;

    bool IsInterior(int x, int y) const {
        return x > 0 && x < columns - 1 && y > 0 && y < rows - 1;
    }
    int IndexOf(int x, int y) const { return y * columns + x; }
    const ItemInfo& Node(int index) const { return pathGrid[static_cast<std::size_t>(index)]; }
    const ItemInfo& NodeAt(int x, int y) const { return Node(IndexOf(x, y)); }
    int Columns() const { return columns; }
    int Rows() const { return rows; }
    int CellCount() const { return cellCount; }

  private:
    // The way of a node extended by one tile, read once per popped node
    // (the takeovers of its neighbours cannot change it).
    struct Way {
        std::int32_t origin;
        float gain;
        std::int32_t steps;
        float length;  // steps as a float
    };
    static Way WayThrough(const ItemInfo& c) {
        return {c.origin, c.gain, c.steps + 1, static_cast<float>(c.steps + 1)};
    }
    // Takes node `index` over when the way is better for it.
    bool TakeOver(const Way& way, int index);
    ItemInfo& MutableNode(int index) { return pathGrid[static_cast<std::size_t>(index)]; }
    static float Ratio(const ItemInfo& node) { return node.gain / static_cast<float>(node.steps); }

    GameMaze* maze = nullptr;
    std::int32_t columns = 0;
    std::int32_t rows = 0;
    std::vector<std::int32_t> cellStack;  // capacity columns x rows
    std::int32_t cellCount = 0;
    std::vector<ItemInfo> pathGrid;  // row-major
    // What the flood tests on every neighbour, kept beside the nodes so the
    // test reads one word and divides once: the origin of a free node (-1
    // for a blocked one) and its ratio, both rewritten with every takeover.
    std::vector<std::int32_t> owner_;
    std::vector<float> ratio_;
};
