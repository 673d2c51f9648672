/*
 * Keeps the playing field as two tile layers of equal size and a grid with one item slot per tile.
 * A trap exists twice, as floor tile 2 for the movement rules and as a sprite among the wall
 * layer's children, and one timer governs all traps together. Code that adds or removes walls must
 * call RefreshTiles afterwards, since wall shapes depend on the neighbours.
 */
#include "game/maze/maze_tile_map.h"

#include <algorithm>

#include "framework/app/events.h"

std::unique_ptr<MazeTileMap> MazeTileMap::New(std::shared_ptr<TileSet> floorTiles,
                                              std::shared_ptr<TileSet> wallTiles, int columns,
                                              int rows) {
    auto map = std::make_unique<MazeTileMap>();
    map->EmptyGDOContainer::New();
    map->floorLayer = map->AddChild(TileMap::New(std::move(floorTiles), columns, rows));
    map->wallLayer = map->AddChild(TileMap::New(std::move(wallTiles), columns, rows));
    map->itemGrid.assign(map->floorLayer->tiles.size(), nullptr);
    map->trapTimer = 0;
    map->spawnData = std::make_unique<ItemSpawnData>();
    return map;
}

Object* MazeTileMap::ItemAt(int x, int y) const {
    if (itemGrid.empty() || !floorLayer) return nullptr;
    if (x < 0 || x >= floorLayer->columns || y < 0 || y >= floorLayer->rows) return nullptr;
    return itemGrid[static_cast<std::size_t>(y * floorLayer->columns + x)];
}

void MazeTileMap::PutItem(int x, int y, Object* item) {
    if (itemGrid.empty() || !floorLayer) return;
    if (x < 0 || x >= floorLayer->columns || y < 0 || y >= floorLayer->rows) return;
    const auto index = static_cast<std::size_t>(y * floorLayer->columns + x);
    spawnData->x = x;
    spawnData->y = y;
    // The slot is written before each event, so a listener calling ItemAt reads the new state. The
    // one spawnData object is reused and its coordinates are overwritten by the next accepted
    // call.
    if (itemGrid[index] && item) {
        itemGrid[index] = nullptr;
        FireEvent(this, kItemChanged, spawnData.get());
    }
    itemGrid[index] = item;
    FireEvent(this, kItemChanged, spawnData.get());
}

// The sprite's centre goes 8 pixels above the tile's, which puts its lower edge at -8 + 24 = 16,
// the same as that of the 32-pixel tile. As a child of the wall layer the trap is depth-sorted
// with the characters.
BlockTrap* MazeTileMap::AddBlockTrap(int x, int y) {
    auto trap = BlockTrap::New();
    trap->cellX = x;
    trap->cellY = y;
    // The 48-pixel sprite stands with its lower edge on the tile's lower edge.
    trap->position.Set((static_cast<float>(x) + 0.5f) * 32 - floorLayer->Width() / 2,
                       (static_cast<float>(y) + 0.5f) * 32 - floorLayer->Height() / 2 - 8);
    BlockTrap* raw = wallLayer->AddChild(std::move(trap));
    floorLayer->SetTile(x, y, 2);
    return raw;
}

BlockTrap* MazeTileMap::FindBlockTrap(int x, int y) const {
    for (int i = 0; i < wallLayer->ChildCount(); ++i) {
        auto* trap = dynamic_cast<BlockTrap*>(wallLayer->GetChild(i));
        if (trap && trap->cellX == x && trap->cellY == y) return trap;
    }
    return nullptr;
}

void MazeTileMap::SetTrapsActive(bool on) {
    // Switching on again while the traps are up restarts the full 5000 ms.
    trapTimer = on ? kTrapTime : 0;
    for (int i = 0; i < wallLayer->ChildCount(); ++i) {
        if (auto* trap = dynamic_cast<BlockTrap*>(wallLayer->GetChild(i)))
            trap->PlaySequence(on ? "on" : "off");
    }
}

void MazeTileMap::RefreshTiles(int x0, int x1, int y0, int y1) {
    const int columns = wallLayer->columns, rows = wallLayer->rows;
    if (columns <= 0 || rows <= 0) return;
    x0 = std::clamp(x0, 0, columns - 1);
    x1 = std::clamp(x1, 0, columns - 1);
    y0 = std::clamp(y0, 0, rows - 1);
    y1 = std::clamp(y1, 0, rows - 1);
    auto wall = [&](int x, int y) { return wallLayer->GetTile(x, y) != -1; };
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            int mask = -1;
            if (wall(x, y)) {
                mask = (wall(x, y - 1) ? 1 : 0) | (wall(x, y + 1) ? 2 : 0) |
                       (wall(x - 1, y) ? 4 : 0) | (wall(x + 1, y) ? 8 : 0);
                // Even a wall standing alone gets mask 0, not -1, so tiles rewritten earlier in
                // the loop still count as walls for their neighbours.
                wallLayer->SetTile(x, y, mask);
            }
            // Values already set survive, so trap floor (2) and dug floor (1) are kept.
            if (floorLayer->GetTile(x, y) == -1) {
                // Straight wall pieces cover their tile; ends, corners and open
                // tiles show floor.
                bool straight = mask != -1 && ((mask & 3) == 3 || (mask & 12) == 12);
                if (!straight) floorLayer->SetTile(x, y, 0);
            }
        }
    }
}

void MazeTileMap::SortByDepth() {
    auto key = [this](int i) {
        GDO* child = wallLayer->GetChild(i);
        return child->position.y + child->Height() * 0.5f;
    };
    int n = wallLayer->ChildCount();
    // Bubble passes: the list is almost sorted from one update to the next.
    while (n > 1) {
        int lastSwap = 0;
        for (int i = 1; i < n; ++i) {
            // Strictly less, so children at equal depth keep their order.
            if (key(i) < key(i - 1)) {
                wallLayer->SwapChildren(i - 1, i);
                lastSwap = i;
            }
        }
        // From the last swap onward the children are in place, so the next pass can end there. A
        // pass without a swap leaves 0 and ends the loop.
        n = lastSwap;
    }
}

void MazeTileMap::Update(int ms) {
    GDO::Update(ms);
    SortByDepth();
    if (trapTimer > 0) {
        trapTimer -= ms;
        // With 10 ms left, a step of 16 gives -6; the call resets the timer to 0, so the lowering
        // is started once.
        if (trapTimer < 1) SetTrapsActive(false);
    }
}
