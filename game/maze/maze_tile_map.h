// The playing field: a floor layer under a wall layer, the items lying on the
// tiles, and the timer of the block traps. Block traps and the characters are
// children of the wall layer, kept in depth order.
#pragma once

#include <memory>
#include <vector>

#include "framework/display/empty_gdo_container.h"
#include "game/maze/block_trap.h"
#include "game/maze/item_flags.h"
#include "game/maze/tile_map.h"

class MazeTileMap : public EmptyGDOContainer {
  public:
    static constexpr int kItemChanged = 777;
    static constexpr int kTrapTime = 5000;

    TileMap* wallLayer = nullptr;   // a child; -1 open, anything else a wall
    std::vector<Object*> itemGrid;  // not owned; the item on each tile or null
    TileMap* floorLayer = nullptr;  // a child; 0 floor, 1 dug floor, 2 trap floor
    std::unique_ptr<ItemSpawnData> spawnData;
    int trapTimer = 0;  // ms; > 0 while the traps are up

    static std::unique_ptr<MazeTileMap> New(std::shared_ptr<TileSet> floorTiles,
                                            std::shared_ptr<TileSet> wallTiles, int columns,
                                            int rows);

    TileMap* FloorLayer() const { return floorLayer; }
    TileMap* WallLayer() const { return wallLayer; }
    bool TrapsActive() const { return trapTimer > 0; }
    // Null outside the floor layer.
    Object* ItemAt(int x, int y) const;
    // Stores the item (or null) and fires 777: once for a free tile or a
    // removal, twice (cleared first) for a replacement.
    void PutItem(int x, int y, Object* item);
    BlockTrap* AddBlockTrap(int x, int y);
    BlockTrap* FindBlockTrap(int x, int y) const;
    void SetTrapsActive(bool on);
    // Wall shapes and floor tiles of a rectangle of tiles (clamped to the map).
    void RefreshTiles(int x0, int x1, int y0, int y1);
    // Orders the wall layer's children by their lower edge.
    void SortByDepth();
    void Update(int ms) override;
};
