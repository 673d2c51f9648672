// The abstract maze of a match: 16 x 15 cells, each with four wall bits and a
// few marker bits. Generated once, then drawn onto the tiles by GameMaze.
#pragma once

#include <cstdint>
#include <vector>

class ExtendedMaze {
  public:
    // Cell value bits.
    static constexpr int kWallUp = 1;
    static constexpr int kWallDown = 2;
    static constexpr int kWallLeft = 4;
    static constexpr int kWallRight = 8;
    static constexpr int kTrapMarker = 256;

    // 16 x 15 cells, exit at (7, 7), every wall closed.
    void New();

    float Width() const { return static_cast<float>(width); }
    float Height() const { return static_cast<float>(height); }
    int ExitX() const { return exitX; }
    int ExitY() const { return exitY; }

    // -1 outside the grid.
    int IndexOf(int x, int y) const;
    int ColumnOf(int index) const;
    int RowOf(int index) const;
    // -1 outside the grid.
    int GetCell(int x, int y) const;
    int GetCellAt(int index) const;
    // Writes outside the grid are ignored.
    void SetCellAt(int index, int value);
    void CloseCell(int x, int y);
    void CloseAllWalls();
    // The marker bits; 0xFF00 outside the grid.
    int CellHighByte(int x, int y) const;
    int CellHighByteAt(int index) const;
    // More than two walls (an index outside counts as a dead end).
    bool IsDeadEnd(int index) const;
    void MarkTrapAt(int index);
    // The cell mirrored left-right; -1 outside.
    int MirrorIndex(int index) const;
    // The neighbour one step by the signs of dx and dy; -1 outside.
    int NeighbourIndex(int index, int dx, int dy) const;
    // Opens the wall between two orthogonal neighbours (clearing their marker
    // bits); cells of different rows and columns are a fatal error.
    void RemoveWall(int a, int b);
    // Carves the mirrored maze and marks the traps; consumes the shared random
    // generator, so one seed gives one maze.
    void Generate();

    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::int32_t> cells;
    std::int32_t exitX = 0;
    std::int32_t exitY = 0;

  private:
    bool Inside(int index) const { return index >= 0 && index < width * height; }
    void ClearWallBit(int index, int bit);
};
