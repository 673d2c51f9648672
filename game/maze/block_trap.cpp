/*
 * Builds the sprite of a block trap and, on each update, lifts the children attached to it by 16
 * pixels while tile 1 shows and lets a present item be collected at tile 0.
 */
#include "game/maze/block_trap.h"

#include "framework/display/texture_registry.h"

std::unique_ptr<BlockTrap> BlockTrap::New() {
    auto trap = std::make_unique<BlockTrap>();
    std::shared_ptr<TileSet> tiles = TileSet::New(GetTexture("blocktrap.png"), 32, 48);
    trap->Init(std::move(tiles), 10);
    trap->AddSequence("idle", std::vector<int>{0}, false);
    trap->AddSequence("on", std::vector<int>{0, 1}, false);
    trap->AddSequence("off", std::vector<int>{1, 0}, false);
    return trap;
}

void BlockTrap::Update(int ms) {
    // Taken before Sprite::Update, so children and item follow the tile from before this step.
    const int shown = CurrentTile();
    const int count = ChildCount();
    Sprite::Update(ms);
    for (int i = 0; i < count; ++i) {
        if (GDO* child = GetChild(i)) child->position.y = static_cast<float>(shown) * -16.0f;
    }
    if (item && item->present) item->collectable = shown == 0;
}
