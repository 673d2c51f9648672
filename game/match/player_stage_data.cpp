/*
 * Turns tile numbers into positions on the maze's tile map and keeps one player's character,
 * marker and collision box in step with them. The stage creates the record, takes its marker,
 * creates the box, attaches a character and only then calls PlaceOnCell, since nothing can be
 * moved before a character is there. During play PlaceMarker runs once per tick. The box holds the
 * address of worldPos, so rewriting that vector is what moves the box.
 */
#include "game/match/player_stage_data.h"

#include <algorithm>
#include <string>

#include "framework/app/events.h"
#include "framework/display/texture_registry.h"
#include "framework/display/tile_set.h"
#include "framework/tween/bounce_eases.h"
#include "game/data/player_data.h"
#include "game/match/character.h"
#include "game/match/item_stack.h"
#include "game/maze/game_maze.h"

namespace {
constexpr int kMarkerTick = 16;
}

std::unique_ptr<PlayerStageData> PlayerStageData::New(PlayerData* playerData, GameMaze* maze) {
    auto data = std::make_unique<PlayerStageData>();
    data->placement.Set(0, 0);
    data->playerData = playerData;
    data->maze = maze;
    data->worldPos.Set(0, 0);

    // Without player data the picture falls back to "p1_pointer.png", whereas PlayerNumber()
    // answers 0 in the same case.
    const int number = playerData ? playerData->GetPlayerNumber() : 1;
    const std::string picture = "p" + std::to_string(number) + "_pointer.png";
    auto marker = Sprite::New(TileSet::New(GetTexture(picture), 32, 32), 8);
    // A long rest on tile 0, then a short glint.
    std::vector<int> idle(14, 0);
    idle.insert(idle.end(), {1, 2, 3});
    marker->AddSequence("idle", idle, true);
    marker->PlaySequence("idle");
    marker->visible = false;
    data->marker = marker.get();
    data->ownedMarker_ = std::move(marker);

    // PlaceMarker adds the tween's value to the top of the character's body, so the marker floats
    // between 24 and 32 pixels above it.
    data->markerTween.New(-24.0f, -32.0f, 200, std::make_shared<BounceEaseInOut>(), true, true);
    data->markerTween.Restart();
    return data;
}

std::unique_ptr<Sprite> PlayerStageData::TakeMarker() {
    // The move leaves the member null, so a second call returns null; the plain `marker` pointer
    // still refers to the sprite under its new owner.
    return std::move(ownedMarker_);
}

CollisionBox* PlayerStageData::CreateBox() {
    // Later calls return the same box. It is given the address of worldPos, so the record must
    // stay at one address while the box is in use.
    if (!ownedBox_) {
        ownedBox_ = std::make_unique<CollisionBox>();
        ownedBox_->New(0, 0, kBoxSize, kBoxSize, &worldPos);
    }
    box = ownedBox_.get();
    return box;
}

int PlayerStageData::PlayerNumber() const {
    return playerData ? playerData->GetPlayerNumber() : 0;
}

Vector PlayerStageData::TileCentre(int x, int y) const {
    Vector v;
    TileMap* floor = maze->FloorLayer();
    // The map's origin is its middle, hence the half size taken off. On a floor 672 wide, tile 1
    // lies at 1.5 * 32 - 336 = -288.
    v.Set((static_cast<float>(x) + 0.5f) * 32 - floor->Width() / 2,
          (static_cast<float>(y) + 0.5f) * 32 - floor->Height() / 2);
    return v;
}

void PlayerStageData::PlaceOnCell(int x, int y) {
    if (!maze) return;
    TileMap* floor = maze->FloorLayer();
    // The inner max keeps the upper bound at 0 or more for an empty layer, because std::clamp
    // needs its bounds in order.
    const int cx = std::clamp(x, 0, std::max(floor->columns - 1, 0));
    const int cy = std::clamp(y, 0, std::max(floor->rows - 1, 0));
    placement = TileCentre(cx, cy);
    placementFacing = maze->OpenDirection(x, y);
    // Once per character: a second entry would push it back twice.
    if (character && listenedCharacter_ != character) {
        AddListener(maze, character, kAnyEventId);
        listenedCharacter_ = character;
    }
    MoveToPlacement();
}

void PlayerStageData::MoveToPlacement() {
    if (!character || !maze) return;
    character->position = placement;
    const Vector& map = maze->GetMazeTileMap()->position;
    // Refreshed here as well as in PlaceMarker, so the box does not stay at the old spot until the
    // next tick.
    worldPos.Set(map.x + character->position.x, map.y + character->position.y);
    character->RequestDirection(placementFacing);
}

void PlayerStageData::PlaceMarker() {
    if (!character || !maze) return;
    markerTween.Update(kMarkerTick);
    marker->visible = true;
    marker->position.Set(
        character->position.x,
        character->position.y - character->BodyHeight() / 2 + markerTween.GetValue());
    // worldPos must be current before the event goes out, because the maze reacts to it by
    // checking this record.
    const Vector& map = maze->GetMazeTileMap()->position;
    worldPos.Set(map.x + character->position.x, map.y + character->position.y);
    FireEvent(character, kMatchTick, this);
}

void PlayerStageData::FinishDig() {
    // The cell is the one the maze last recorded. While it is blocked nothing changes, and the
    // character stays underground.
    if (!character || !maze || !maze->IsCellFree(cellX, cellY)) return;
    character->position = TileCentre(cellX, cellY);
    character->DigOut();
}

void PlayerStageData::RemoveSelectedItem() {
    if (itemStack) itemStack->RemoveItemAt(itemStack->GetSelectedIndex());
}
