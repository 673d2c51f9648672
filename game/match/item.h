// One thing lying in the maze (a gem, a treasure or an item box) and the node
// record of the computer player's path grid.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/collision/collision_box.h"
#include "framework/display/sprite.h"
#include "game/maze/item_flags.h"

class GameMaze;

class Item : public ItemFlags {
  public:
    static constexpr int kUnlimited = -1;

    std::int32_t type = 0;
    std::int32_t timer = 0;    // ms of life left; -1 unlimited
    Sprite* sprite = nullptr;  // on the floor layer or a trap while in the maze
    StaticBox box;             // owner = this item while it lies in the maze
    GameMaze* maze = nullptr;
    std::int32_t tileX = 0;
    std::int32_t tileY = 0;

    int GetType() const { return type; }
    bool InBoxEngine() const { return inEngine_; }

  private:
    friend class ItemManager;
    // The sprite while it is out of the display tree.
    std::unique_ptr<Sprite> ownedSprite_;
    bool inEngine_ = false;
};

// One node of the computer player's path grid, one per tile.
struct ItemInfo {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t value = 0;    // ItemValue of the item on the tile, 0 without one
    std::int32_t origin = 0;   // row-major index of the source tile the best way leads to
    float gain = 0;            // sum of the item values along that way
    std::int32_t steps = 0;    // tiles on that way
    std::int32_t blocked = 0;  // 0 free, 1 wall, 2 raised trap
};
