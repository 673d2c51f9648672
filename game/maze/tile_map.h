// A grid of tiles drawn from a tile set, centred on its own origin and culled
// in chunks of tiles, so a big map draws only what the view shows.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/display/circle.h"
#include "framework/display/gdo.h"
#include "framework/display/tile_set.h"

class TileMap : public GDO {
  public:
    std::int32_t columns = 0;
    std::int32_t rows = 0;
    std::vector<std::int32_t> tiles;  // row-major; -1 draws nothing
    std::shared_ptr<TileSet> tileSet;
    std::int32_t tileWidth = 0;
    std::int32_t tileHeight = 0;
    std::int32_t chunkColumns = 0;
    std::int32_t chunkRows = 0;
    std::int32_t chunksAcross = 0;
    std::int32_t chunksDown = 0;
    Circle chunkCircle;

    static std::unique_ptr<TileMap> New(std::shared_ptr<TileSet> tiles, int columns, int rows);
    // Sets the fields of a freshly made object.
    TileMap* Init(std::shared_ptr<TileSet> tiles, int newColumns, int newRows);

    // Every tile becomes -1.
    void ResizeGrid(int newColumns, int newRows);
    void SetChunkSize(int w, int h);
    void SetTileSet(std::shared_ptr<TileSet> tiles);
    // -1 outside the grid.
    int GetTile(int x, int y) const;
    // Ignored outside the grid.
    void SetTileAt(int index, int value);
    // Ignored outside the grid.
    void SetTile(int x, int y, int value);
    int Columns() const { return columns; }
    int Rows() const { return rows; }

    float Width() override;
    float Height() override;
    // The tiles of every chunk that is on screen.
    void Draw() override;
    // Frees the children and the tile set.
    void Free() override;
};
