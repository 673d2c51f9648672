// The match's cog for everything lying in the maze: it places gems, treasure
// and item boxes on free tiles, lets item boxes blink and vanish when their
// time runs out, and turns the box engine's overlap reports (events 100 and
// 101 of a character's box) into pick-ups with their scores and counters.
//
// The manager owns every Item it ever made. An item that leaves the maze is
// kept with its sprite and reused by a later item of the same kind, so boxes
// spawned and taken during play allocate nothing once the pool is warm.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "framework/app/cog.h"
#include "framework/app/interfaces.h"
#include "framework/collision/basic_box_engine.h"
#include "framework/display/texture.h"
#include "game/match/item.h"
#include "game/match/item_types.h"
#include "game/maze/item_flags.h"

class GameMaze;
class MazeTileMap;
class PlayerData;
class TileMap;

class ItemManager : public Cog, public EventListener {
  public:
    static constexpr int kMaxCandidates = 20;
    static constexpr int kItemBoxLife = 8000;          // ms
    static constexpr int kTreasureCollectTime = 4000;  // ms of the collect animation
    static constexpr int kBlinkTime = 2000;            // boxes blink in their last 2 s
    static constexpr int kGemsPerBox = 10;
    static constexpr int kSpawnDepth = 4;

    int candidateCount = 0;
    std::array<CellInfo, kMaxCandidates> candidates{};
    int weightSum = 0;
    std::array<int, kUsableItemTypeCount> weights{};
    TexturePtr itemsTexture;
    BasicBoxEngine* boxEngine = nullptr;  // not owned
    std::vector<Item*> items;             // every item in the maze, in creation order

    static std::unique_ptr<ItemManager> New(BasicBoxEngine* boxEngine);

    // Listens to both players' character boxes (those that have stage data).
    void RegisterPlayers();
    void ListenToPlayer(PlayerData* player);

    // Null on a wall, on a tile that holds an item, or for an unknown type.
    Item* SpawnItem(int type, GameMaze* maze, int x, int y);
    // A usable type 0..7, by the weights.
    int RandomItemType();
    // Fills `candidates` with free tiles around (x, y), depth first.
    void FindSpawnCells(TileMap* wallLayer, MazeTileMap* map, int x, int y, int depth,
                        int maxDepth);
    // True when the item is gone for good and must leave `items`; a present
    // item (a collected treasure) plays its collect animation first.
    bool RemoveItem(Item* item);

    void Update(int ms) override;
    void OnEvent(Object* source, int eventId, Object* data) override;
    // Removes the manager's listener entries.
    void Free() override;

  private:
    enum SpriteKind { kGemSprite, kTreasureSprite, kBoxSprite, kSpriteKinds };
    Item* TakeItem(SpriteKind kind);
    void Collect(Item* item, PlayerData* player);
    void SpawnBoxNear(PlayerData* player);
    void Forget(Item* item);

    std::vector<std::unique_ptr<Item>> pool_;
    std::array<std::vector<Item*>, kSpriteKinds> spare_;
    std::array<std::size_t, kSpriteKinds> made_{};
};
