/*
 * Carves a maze whose right half mirrors its left, by a random depth-first walk that backtracks at
 * dead ends. A wall between two cells is stored in both of them, so openings go through RemoveWall
 * to keep the pair in step. New has to come before Generate, since it sizes the grid, places the
 * exit and closes the walls that the walk then opens. Coordinates outside the grid become index
 * -1, which the cell accessors tolerate instead of reading out of range.
 */
#include "game/maze/extended_maze.h"

#include <bit>

#include "framework/app/random.h"
#include "platform/platform.h"

namespace {
int Sign(int v) {
    return (v > 0) - (v < 0);
}
}  // namespace

void ExtendedMaze::New() {
    width = 16;
    height = 15;
    cells.assign(static_cast<std::size_t>(width * height), 0);
    exitX = width / 2 - 1;
    exitY = height / 2;
    CloseAllWalls();
}

int ExtendedMaze::IndexOf(int x, int y) const {
    if (x < 0 || x >= width || y < 0 || y >= height) return -1;
    return y * width + x;
}

int ExtendedMaze::ColumnOf(int index) const {
    return width > 0 ? index % width : 0;
}

int ExtendedMaze::RowOf(int index) const {
    if (width <= 0) return 0;
    // Rounded down, also for negative indices.
    int q = index / width;
    // -1 in a grid 16 wide divides to 0 with remainder -1, so the row becomes -1 rather than 0.
    return (index % width != 0 && index < 0) ? q - 1 : q;
}

int ExtendedMaze::GetCell(int x, int y) const {
    return GetCellAt(IndexOf(x, y));
}

int ExtendedMaze::GetCellAt(int index) const {
    return Inside(index) ? cells[static_cast<std::size_t>(index)] : -1;
}

void ExtendedMaze::SetCellAt(int index, int value) {
    if (Inside(index)) cells[static_cast<std::size_t>(index)] = value;
}

void ExtendedMaze::CloseCell(int x, int y) {
    SetCellAt(IndexOf(x, y), 15);
}

void ExtendedMaze::CloseAllWalls() {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) CloseCell(x, y);
}

int ExtendedMaze::CellHighByte(int x, int y) const {
    return CellHighByteAt(IndexOf(x, y));
}

int ExtendedMaze::CellHighByteAt(int index) const {
    return Inside(index) ? (cells[static_cast<std::size_t>(index)] & 0xFF00) : 0xFF00;
}

bool ExtendedMaze::IsDeadEnd(int index) const {
    // -1 has every wall bit set.
    return std::popcount(static_cast<unsigned>(GetCellAt(index)) & 15u) > 2;
}

void ExtendedMaze::MarkTrapAt(int index) {
    if (Inside(index)) cells[static_cast<std::size_t>(index)] |= kTrapMarker;
}

int ExtendedMaze::MirrorIndex(int index) const {
    if (!Inside(index)) return -1;
    // Column 3 of 16 maps to 12, and 12 back to 3; the row stays.
    return IndexOf(width - 1 - ColumnOf(index), RowOf(index));
}

int ExtendedMaze::NeighbourIndex(int index, int dx, int dy) const {
    if (!Inside(index)) return -1;
    return IndexOf(ColumnOf(index) + Sign(dx), RowOf(index) + Sign(dy));
}

void ExtendedMaze::ClearWallBit(int index, int bit) {
    if (!Inside(index)) return;
    auto& v = cells[static_cast<std::size_t>(index)];
    // Keeping just the low byte drops the markers: 256 + 7 with bit 4 cleared leaves 3.
    v = (v & 255) & ~bit;
}

void ExtendedMaze::RemoveWall(int a, int b) {
    if (width <= 0) return;
    // A dx of 1 puts a to the right of b, so b loses its right wall and a its left. Equal cells,
    // or cells in one line but further apart, match no branch and stay as they are.
    int dx = ColumnOf(a) - ColumnOf(b);
    int rowA = RowOf(a), rowB = RowOf(b);
    if (dx != 0 && rowA != rowB)
        FatalError("removing walls diagonally is not a supported operation");
    if (dx == 1) {
        ClearWallBit(b, kWallRight);
        ClearWallBit(a, kWallLeft);
    } else if (dx == -1) {
        ClearWallBit(b, kWallLeft);
        ClearWallBit(a, kWallRight);
    } else if (dx == 0 && rowA - rowB == -1) {
        ClearWallBit(b, kWallUp);
        ClearWallBit(a, kWallDown);
    } else if (dx == 0 && rowA - rowB == 1) {
        ClearWallBit(b, kWallDown);
        ClearWallBit(a, kWallUp);
    }
}

void ExtendedMaze::Generate() {
    const int w = width, h = height;
    if (IndexOf(exitX, exitY) < 0) FatalError("Exit must be a valid cell");

    std::vector<bool> visited(static_cast<std::size_t>(w * h), false);
    int current = IndexOf(exitX, exitY);
    int mirror = MirrorIndex(current);
    visited[static_cast<std::size_t>(current)] = true;
    visited[static_cast<std::size_t>(mirror)] = true;
    // The start and its twin are both visited. Each step adds another such pair, so the walk ends
    // once count reaches the 240 cells of a 16 x 15 grid.
    int count = 2;
    std::vector<int> path;
    std::vector<int> candidates;
    candidates.reserve(4);
    const int steps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

    while (count < w * h) {
        candidates.clear();
        for (const auto& s : steps) {
            int n = IndexOf(ColumnOf(current) + s[0], RowOf(current) + s[1]);
            int m = MirrorIndex(n);
            if (n >= 0 && !visited[static_cast<std::size_t>(n)] && m >= 0 &&
                !visited[static_cast<std::size_t>(m)])
                candidates.push_back(n);
        }
        if (candidates.empty()) {
            // With an odd width the middle column is never carved; stop rather
            // than pop an empty path.
            if (path.empty()) break;
            current = path.back();
            path.pop_back();
            mirror = MirrorIndex(current);
        } else {
            // Remembered so that the walk can return here when the new branch runs out of
            // unvisited neighbours.
            path.push_back(current);
            int pick = static_cast<int>(static_cast<float>(candidates.size()) * RandomUnit());
            int next = candidates[static_cast<std::size_t>(pick)];
            RemoveWall(next, current);
            // mirror still belongs to the old current at this point, so it may move on only after
            // both walls are open.
            RemoveWall(MirrorIndex(next), mirror);
            current = next;
            mirror = MirrorIndex(next);
            count += 2;
            visited[static_cast<std::size_t>(current)] = true;
            visited[static_cast<std::size_t>(mirror)] = true;
        }
    }

    // The corners are marked once the walk is over, because opening a wall clears the markers of
    // both cells. Being marked also keeps them out of the random draw below.
    MarkTrapAt(IndexOf(0, 0));
    MarkTrapAt(IndexOf(w - 1, 0));
    MarkTrapAt(IndexOf(w - 1, h - 1));
    MarkTrapAt(IndexOf(0, h - 1));

    std::vector<int> traps;
    // Scanning the left half is enough, since each chosen cell is marked together with its twin.
    // Cells with three walls are left out.
    for (int x = 0; x <= w / 2 - 1; ++x)
        for (int y = 0; y < h; ++y) {
            int v = GetCell(x, y);
            if (std::popcount(static_cast<unsigned>(v) & 15u) < 3 && (v & kTrapMarker) == 0)
                traps.push_back(IndexOf(x, y));
        }
    for (int i = 0; i < 4 && !traps.empty(); ++i) {
        int k = static_cast<int>(static_cast<float>(traps.size() - 1) * RandomUnit());
        int cell = traps[static_cast<std::size_t>(k)];
        traps.erase(traps.begin() + k);
        MarkTrapAt(cell);
        MarkTrapAt(MirrorIndex(cell));
    }

    // The walk cannot cross the middle: from (7, y) the cell (8, y) is the current cell's twin and
    // already visited. These two openings, in the top and bottom rows, join the halves.
    RemoveWall(IndexOf(exitX + 1, 0), IndexOf(exitX, 0));
    RemoveWall(IndexOf(exitX + 1, h - 1), IndexOf(exitX, h - 1));
}
