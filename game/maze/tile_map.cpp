/*
 * Stores a grid of tile numbers and draws it centred on the object's own origin. -1 means an empty
 * tile and is also the answer for coordinates outside the grid, so callers can look past the edge.
 * Drawing works in chunks of tiles, and a chunk whose bounding circle is off screen is skipped
 * without visiting its tiles. Init prepares grid, tile set and chunks, and a change of grid size
 * goes through ResizeGrid to keep the chunk counts matching.
 */
#include "game/maze/tile_map.h"

#include <algorithm>
#include <cmath>

#include "platform/platform.h"

namespace {
int ChunkCount(int n, int size) {
    // A map without tiles has no chunks (no division by zero).
    if (n <= 0 || size <= 0) return 0;
    // 33 columns in chunks of 4 give 8.25, rounded up to 9; the last chunk reaches past the grid,
    // where GetTile returns -1.
    return static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(size)));
}

float Distance(const Mat2D& m, float x, float y, float ox, float oy) {
    Vector v(x, y);
    v.Transform(m);
    return std::hypot(v.x - ox, v.y - oy);
}
}  // namespace

std::unique_ptr<TileMap> TileMap::New(std::shared_ptr<TileSet> tiles, int columns, int rows) {
    auto map = std::make_unique<TileMap>();
    map->Init(std::move(tiles), columns, rows);
    return map;
}

TileMap* TileMap::Init(std::shared_ptr<TileSet> tiles, int newColumns, int newRows) {
    GDO::New();
    ResizeGrid(newColumns, newRows);
    SetTileSet(std::move(tiles));
    // Set after ResizeGrid, which fixes the new dimensions but still works with the former chunk
    // size. A map under 4 tiles wide or high gets smaller chunks.
    chunkColumns = std::min(columns, 4);
    chunkRows = std::min(rows, 4);
    chunksAcross = ChunkCount(columns, chunkColumns);
    chunksDown = ChunkCount(rows, chunkRows);
    chunkCircle.New(0, 0, 0);
    return this;
}

void TileMap::ResizeGrid(int newColumns, int newRows) {
    newColumns = std::max(newColumns, 0);
    newRows = std::max(newRows, 0);
    if (newColumns != columns || newRows != rows || tiles.empty()) {
        columns = newColumns;
        rows = newRows;
        tiles.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), -1);
    }
    SetChunkSize(chunkColumns, chunkRows);
    // The grid is emptied even when its size stays the same.
    std::fill(tiles.begin(), tiles.end(), -1);
}

void TileMap::SetChunkSize(int w, int h) {
    // std::max keeps the upper bound from falling below 1 on an empty map, as std::clamp requires.
    chunkColumns = std::clamp(w, 1, std::max(columns, 1));
    chunkRows = std::clamp(h, 1, std::max(rows, 1));
    chunksAcross = ChunkCount(columns, chunkColumns);
    chunksDown = ChunkCount(rows, chunkRows);
}

void TileMap::SetTileSet(std::shared_ptr<TileSet> tiles) {
    // The parameter hides the member grid of the same name; the tile numbers are untouched.
    tileSet = std::move(tiles);
    tileWidth = tileSet ? static_cast<int>(tileSet->ItemWidth()) : 0;
    tileHeight = tileSet ? static_cast<int>(tileSet->ItemHeight()) : 0;
}

int TileMap::GetTile(int x, int y) const {
    // x is checked by itself because (33, 0) in a 33-column map would otherwise read tile (0, 1).
    if (x < 0 || x >= columns || y < 0 || y >= rows) return -1;
    return tiles[static_cast<std::size_t>(y * columns + x)];
}

void TileMap::SetTileAt(int index, int value) {
    if (index < 0 || index >= columns * rows) return;
    tiles[static_cast<std::size_t>(index)] = value;
}

void TileMap::SetTile(int x, int y, int value) {
    if (x < 0 || x >= columns || y < 0 || y >= rows) return;
    tiles[static_cast<std::size_t>(y * columns + x)] = value;
}

float TileMap::Width() {
    return tileSet ? static_cast<float>(columns * tileWidth) : 0.0f;
}

float TileMap::Height() {
    return tileSet ? static_cast<float>(rows * tileHeight) : 0.0f;
}

void TileMap::Draw() {
    if (!tileSet || !tileSet->texture || !tileSet->texture->image) return;
    const float chunkW = static_cast<float>(tileWidth * chunkColumns);
    const float chunkH = static_cast<float>(tileHeight * chunkRows);
    // Used here for culling; DrawAt below gets untransformed map coordinates. The radius is the
    // longer of the two half diagonals, since a skewing transform can make them differ.
    const Mat2D m = CurrentTransform();
    Vector origin(0, 0);
    origin.Transform(m);
    // One radius for every chunk: the transform is the same for all of them.
    const float radius = std::max(Distance(m, chunkW / 2, chunkH / 2, origin.x, origin.y),
                                  Distance(m, chunkW / 2, -chunkH / 2, origin.x, origin.y));
    // 33 columns of 32 pixels start at -528, which puts the map's centre at 0.
    const float mapLeft = -static_cast<float>(columns * tileWidth) / 2;
    const float mapTop = -static_cast<float>(rows * tileHeight) / 2;
    for (int r = 0; r < chunksDown; ++r) {
        for (int c = 0; c < chunksAcross; ++c) {
            const float left = mapLeft + static_cast<float>(c) * chunkW;
            const float top = mapTop + static_cast<float>(r) * chunkH;
            Vector centre(left + chunkW / 2, top + chunkH / 2);
            centre.Transform(m);
            chunkCircle.New(centre.x, centre.y, radius);
            if (!chunkCircle.IsOnScreen()) continue;
            for (int j = 0; j < chunkRows; ++j) {
                for (int i = 0; i < chunkColumns; ++i) {
                    const int tile = GetTile(c * chunkColumns + i, r * chunkRows + j);
                    if (tile == -1) continue;
                    tileSet->SelectItem(tile);
                    // The half tile leads to the tile's centre: the first one, 32 pixels wide,
                    // lies at left + 16.
                    tileSet->DrawAt(left + (static_cast<float>(i) + 0.5f) * tileWidth,
                                    top + (static_cast<float>(j) + 0.5f) * tileHeight);
                }
            }
        }
    }
}

void TileMap::Free() {
    GDO::Free();
    if (tileSet) {
        tileSet->Free();
        // Cleared so that a second call does not free the set again; Draw, Width and Height then
        // treat the map as having no tile set.
        tileSet = nullptr;
    }
}
