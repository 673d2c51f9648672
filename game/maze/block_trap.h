// The sprite of one block trap: lowered (tile 0) or raised (tile 1). An item
// lying on it rises with it and cannot be picked up while it is raised.
#pragma once

#include <memory>

#include "framework/display/sprite.h"
#include "game/maze/item_flags.h"

class BlockTrap : public Sprite {
  public:
    int cellX = 0;
    int cellY = 0;
    ItemFlags* item = nullptr;  // not owned; set by whoever puts an item here

    // Cut from "blocktrap.png" as 32 x 48 tiles, 10 frames per second.
    static std::unique_ptr<BlockTrap> New();

    void Update(int ms) override;
};
