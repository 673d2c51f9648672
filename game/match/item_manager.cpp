/*
 * Runs the life of the things lying in the maze, from spawning through pick-up or expiry to reuse.
 * SpawnItem takes an item from the pool and enters it in the tile map, the display tree, the box
 * engine and `items`; RemoveItem undoes these steps. Hits on a player's box arrive in OnEvent,
 * which passes valid pick-ups to Collect, while Update counts down the timers. The flag `present`
 * and the timer link these paths: together they decide whether a removal is final or first plays
 * the collect animation. RegisterPlayers needs the players' stage data and boxes to exist already.
 */
#include "game/match/item_manager.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "framework/app/events.h"
#include "framework/app/random.h"
#include "framework/display/tile_set.h"
#include "game/data/game_globals.h"
#include "game/data/player_data.h"
#include "game/match/character.h"
#include "game/match/item_stack.h"
#include "game/match/match_effects.h"
#include "game/match/player_stage_data.h"
#include "game/maze/game_maze.h"
#include "game/maze/maze_tile_map.h"

namespace {

const std::string kIdle = "idle";
const std::string kCollect = "collect";

// The text shown over a player who took an item box: the name and "!".
const std::string& PickupText(int type) {
    // Built on the first call and then returned by reference, so a pick-up builds no string. A
    // type that is not usable falls back to entry 0.
    static const std::array<std::string, kUsableItemTypeCount> kTexts = [] {
        std::array<std::string, kUsableItemTypeCount> t;
        for (int i = 0; i < kUsableItemTypeCount; ++i) t[i] = ItemTypeName(i) + "!";
        return t;
    }();
    return kTexts[IsUsableItemType(type) ? type : 0];
}

}  // namespace

std::unique_ptr<ItemManager> ItemManager::New(BasicBoxEngine* boxEngine) {
    auto m = std::make_unique<ItemManager>();
    m->Cog::New("");
    m->items.clear();
    m->boxEngine = boxEngine;
    m->candidateCount = 0;
    // Indexed by usable item type. The sum is 110, so type 0 comes up in about 5 of 110 draws and
    // type 2 in about 20 of 110.
    m->weights = {5, 10, 20, 10, 20, 20, 10, 15};
    m->weightSum = 0;
    for (int w : m->weights) m->weightSum += w;
    m->itemsTexture = Texture::New("items.png");
    return m;
}

void ItemManager::RegisterPlayers() {
    ListenToPlayer(player1Data.get());
    ListenToPlayer(player2Data.get());
}

void ItemManager::ListenToPlayer(PlayerData* player) {
    if (!player || !player->stageData || !player->stageData->box) return;
    CollisionBox* box = player->stageData->box;
    AddListener(this, box, BasicBoxEngine::kTargetHit);
    AddListener(this, box, BasicBoxEngine::kGridHit);
    // OnEvent finds the player by casting this owner back to PlayerData; without it the box's hits
    // would be ignored.
    box->owner = player;
}

// Hands out a spare item of the kind, or makes one with its sprite and sequences. In both cases
// ownedSprite_ holds the sprite until SpawnItem moves it into the display tree. A reused item
// still carries the state of its last life, which SpawnItem overwrites.
Item* ItemManager::TakeItem(SpriteKind kind) {
    std::vector<Item*>& spare = spare_[kind];
    if (!spare.empty()) {
        Item* item = spare.back();
        spare.pop_back();
        return item;
    }
    auto item = std::make_unique<Item>();
    const bool box = kind == kBoxSprite;
    auto sprite = Sprite::New(TileSet::New(itemsTexture, 32, 32), box ? 16 : 8);
    if (kind == kGemSprite) {
        sprite->AddSequence(kIdle, 0, 3, true);
    } else if (kind == kTreasureSprite) {
        sprite->AddSequence(kIdle, std::vector<int>{13}, false);
        sprite->AddSequence(kCollect, 13, 33, false);
    } else {
        sprite->AddSequence(kIdle, 4, 12, false);
    }
    item->sprite = sprite.get();
    item->ownedSprite_ = std::move(sprite);
    pool_.push_back(std::move(item));
    // Room to take back every item of the kind, so a pick-up never allocates.
    const std::size_t made = ++made_[kind];
    // Growing to twice the number made keeps this rare: the first item reserves room for 2, the
    // third for 6.
    if (spare.capacity() < made) spare.reserve(made * 2);
    return pool_.back().get();
}

// All checks come before TakeItem, so a refused spawn takes nothing out of the pool and leaves the
// map unchanged.
Item* ItemManager::SpawnItem(int type, GameMaze* maze, int x, int y) {
    if (!maze || !maze->GetMazeTileMap()) return nullptr;
    MazeTileMap* map = maze->GetMazeTileMap();
    TileMap* walls = map->WallLayer();
    TileMap* floor = map->FloorLayer();
    if (walls->GetTile(x, y) != -1) return nullptr;
    const bool onFloor = x >= 0 && y >= 0 && x < floor->columns && y < floor->rows;
    // The tile is looked up only when the item grid has entries and the position lies on the floor
    // layer.
    if (!map->itemGrid.empty() && onFloor && map->ItemAt(x, y)) return nullptr;

    SpriteKind kind;
    float boxSize;
    if (type == kItemGem) {
        kind = kGemSprite;
        boxSize = 16;
    } else if (type == kItemTreasure) {
        kind = kTreasureSprite;
        boxSize = 30;
    } else if (IsUsableItemType(type)) {
        kind = kBoxSprite;
        boxSize = 24;
    } else {
        return nullptr;
    }

    // Items sit 4 pixels above the tile centre.
    const float px = (static_cast<float>(x) + 0.5f) * 32 - walls->Width() * 0.5f;
    const float py = (static_cast<float>(y) + 0.5f) * 32 - walls->Height() * 0.5f - 4;
    Item* item = TakeItem(kind);
    // Only item boxes expire by themselves. The -1 of the others is neither above nor equal to 0,
    // so Update passes over them.
    item->timer = kind == kBoxSprite ? kItemBoxLife : Item::kUnlimited;
    // The box is placed with the map's position added, whereas a sprite on the floor layer gets
    // the bare px and py.
    item->box.New(map->position.x + px, map->position.y + py, boxSize, boxSize);
    item->box.owner = nullptr;
    item->collectable = true;
    item->present = true;
    item->maze = maze;
    item->tileX = x;
    item->tileY = y;
    item->type = type;
    map->PutItem(x, y, item);
    item->box.owner = item;

    // From here the display tree owns the sprite and item->sprite is a plain pointer to it.
    // RemoveItem takes the empty ownedSprite_ as the sign that the sprite must be detached.
    std::unique_ptr<Sprite> sprite = std::move(item->ownedSprite_);
    sprite->Stop();
    sprite->PlaySequence(kIdle);
    // A reused box may have been removed in the hidden half of a blink.
    sprite->visible = true;
    if (BlockTrap* trap = map->FindBlockTrap(x, y)) {
        // The item rises with the trap and cannot be taken while it is up.
        trap->AddChildAt(std::move(sprite), -1, 0.0f, 0.0f);
        trap->item = item;
    } else {
        floor->AddChildAt(std::move(sprite), -1, px, py);
    }
    if (boxEngine) {
        boxEngine->AddBox(&item->box);
        item->inEngine_ = true;
    }
    items.push_back(item);
    return item;
}

// Draws d below weightSum and returns the first type whose running sum exceeds it. For d = 12 the
// sums are 5 and then 15, so type 1 is chosen. The final return covers a d that is not below the
// sum.
int ItemManager::RandomItemType() {
    const int d = static_cast<int>(RandomUnit() * static_cast<float>(weightSum));
    int sum = 0;
    for (int t = 0; t < kUsableItemTypeCount; ++t) {
        sum += weights[t];
        if (d < sum) return t;
    }
    return 0;
}

// Recurses left, right and up, and loops for down. A branch ends at the layer's edge, at a tile
// that is not free or at one already listed. The stored depth is the length of the path that
// reached the tile first, which need not be the shortest. Callers reset candidateCount beforehand.
void ItemManager::FindSpawnCells(TileMap* wallLayer, MazeTileMap* map, int x, int y, int depth,
                                 int maxDepth) {
    if (candidateCount >= kMaxCandidates) return;
    while (depth <= maxDepth) {
        if (x < 0 || y < 0 || x >= wallLayer->columns || y >= wallLayer->rows) return;
        if (wallLayer->GetTile(x, y) != -1 || map->ItemAt(x, y)) return;
        for (int i = 0; i < candidateCount; ++i)
            if (candidates[i].x == x && candidates[i].y == y) return;
        candidates[candidateCount++] = CellInfo{x, y, depth};
        FindSpawnCells(wallLayer, map, x - 1, y, depth + 1, maxDepth);
        FindSpawnCells(wallLayer, map, x + 1, y, depth + 1, maxDepth);
        FindSpawnCells(wallLayer, map, x, y - 1, depth + 1, maxDepth);
        // The recursive calls may have filled the array, so the limit is tested again before the
        // loop writes another entry.
        if (candidateCount >= kMaxCandidates) return;
        ++y;
        ++depth;
    }
}

void ItemManager::Forget(Item* item) {
    auto it = std::find(items.begin(), items.end(), item);
    if (it != items.end()) items.erase(it);
}

// Works in two stages. A present item only starts its collect animation and stays in `items`; when
// the timer runs out, Update calls again with present cleared, and the item goes back to the
// spares. On true the caller must drop it from `items`, since another call would put it among the
// spares twice.
bool ItemManager::RemoveItem(Item* item) {
    if (!item) return false;
    bool gone;
    if (item->present) {
        item->timer = kTreasureCollectTime;
        item->collectable = false;
        item->present = false;
        item->sprite->PlaySequence(kCollect);
        gone = false;
    } else {
        if (!item->ownedSprite_) {
            // Ownership returns from the display tree to the item, so the sprite survives for the
            // next spawn.
            item->ownedSprite_.reset(static_cast<Sprite*>(item->sprite->Detach().release()));
        }
        gone = true;
    }
    if (item->maze && item->maze->GetMazeTileMap()) {
        MazeTileMap* map = item->maze->GetMazeTileMap();
        // Only this item's own entry: a newer item may lie there already.
        if (map->ItemAt(item->tileX, item->tileY) == item)
            map->PutItem(item->tileX, item->tileY, nullptr);
        // While the collect animation plays, a trap keeps its link to the item, whose sprite may
        // still be its child.
        if (gone) {
            BlockTrap* trap = map->FindBlockTrap(item->tileX, item->tileY);
            if (trap && trap->item == item) trap->item = nullptr;
        }
    }
    // The box leaves the engine once, however often the item is removed.
    if (item->inEngine_ && boxEngine) boxEngine->RemoveBox(&item->box);
    item->inEngine_ = false;
    if (gone) {
        const SpriteKind kind = item->type == kItemGem        ? kGemSprite
                                : item->type == kItemTreasure ? kTreasureSprite
                                                              : kBoxSprite;
        spare_[kind].push_back(item);
    }
    return gone;
}

void ItemManager::Update(int ms) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        Item* item = items[i];
        if (item->timer > 0) {
            // Shown for 50 ms and hidden for 50 ms: a timer of 1930 shows the sprite, 1970 hides
            // it. The test of present keeps a treasure's collect animation from blinking.
            if (item->present && item->timer < kBlinkTime)
                item->sprite->visible = item->timer % 100 < 50;
            // Stopping at 0 matters, because a negative timer would count as unlimited and the
            // item would never be removed.
            item->timer = std::max(item->timer - ms, 0);
        }
        if (item->timer == 0) {
            // Clearing present makes the removal final. Otherwise an expired box would be sent
            // into the collect animation, a sequence its sprite does not have.
            item->present = false;
            if (RemoveItem(item)) {
                items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
                // The next item has moved into this place. At i = 0 the unsigned index wraps
                // around, and the loop's ++i brings it back to 0.
                --i;
            }
        }
    }
}

void ItemManager::OnEvent(Object* source, int eventId, Object* data) {
    if (eventId != BasicBoxEngine::kTargetHit && eventId != BasicBoxEngine::kGridHit) return;
    auto* mover = dynamic_cast<CollisionBox*>(source);
    auto* hit = dynamic_cast<CollisionData*>(data);
    if (!mover || !hit || !hit->other) return;
    auto* player = dynamic_cast<PlayerData*>(mover->owner);
    if (!player) return;
    // Walls are the maze's business: no overlap reaching here moves a character.
    hit->push.Set(0, 0);
    auto* item = dynamic_cast<Item*>(hit->other->owner);
    if (!item) return;
    // The overlap must reach half the item's box on at least one axis: 12 pixels for an item box
    // of 24, 15 for a treasure of 30.
    if (hit->depth.x < item->box.halfWidth && hit->depth.y < item->box.halfHeight) return;
    PlayerStageData* stage = player->stageData;
    if (!stage || !stage->character) return;
    if (stage->character->IsTeleporting() || stage->character->IsDigging()) return;
    // A treasure playing its collect animation still lies in `items`, but both flags are cleared,
    // so it cannot score twice.
    if (!item->collectable || !item->present) return;
    Collect(item, player);
}

void ItemManager::Collect(Item* item, PlayerData* player) {
    PlayerStageData* stage = player->stageData;
    item->present = false;
    if (item->type == kItemGem) {
        player->gems += 1;
        player->score += kGemScore;
        if (player->gems % kGemsPerBox == 0) SpawnBoxNear(player);
    } else if (item->type == kItemTreasure) {
        // Still present, so the removal below plays the collect animation.
        item->present = true;
        player->score += kTreasureScore;
        player->treasures += 1;
    } else {
        if (stage->itemStack) stage->itemStack->AddItem(item->type);
        player->score += kItemBoxScore;
        player->itemBoxes += 1;
        if (MatchEffects* fx = CurrentMatchEffects())
            fx->ShowPlayerFx(PickupText(item->type), player->GetPlayerNumber(), false);
    }
    // Gems and item boxes are gone at once and leave the list here. A treasure stays listed until
    // Update has run its timer down.
    if (RemoveItem(item)) Forget(item);
}

void ItemManager::SpawnBoxNear(PlayerData* player) {
    PlayerStageData* stage = player->stageData;
    if (!stage->maze || !stage->maze->GetMazeTileMap()) return;
    MazeTileMap* map = stage->maze->GetMazeTileMap();
    candidateCount = 0;
    FindSpawnCells(map->WallLayer(), map, stage->cellX, stage->cellY, 0, kSpawnDepth);
    int chosen = -1;
    int chosenDistance = 0;
    for (int i = 0; i < candidateCount; ++i) {
        // The search goes no deeper than kSpawnDepth, so the smallest distance belongs to the
        // deepest tiles found.
        const int distance = std::abs(kSpawnDepth - candidates[i].depth);
        if (chosen < 0 || distance < chosenDistance) {
            chosen = i;
            chosenDistance = distance;
        } else if (distance == chosenDistance && RandomBetween(0, 100) > 50) {
            chosen = i;
        }
    }
    if (chosen >= 0)
        SpawnItem(RandomItemType(), stage->maze, candidates[chosen].x, candidates[chosen].y);
}

void ItemManager::Free() {
    RemoveListener(this);
}
