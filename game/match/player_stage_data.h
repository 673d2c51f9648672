// A player's record for the length of one match: it binds the player's
// PlayerData to its character, the match's maze, its item stack, its
// collision box, its marker and its controller. The match stage builds one
// per player, owns it and sets the player's `stageData` to it.
#pragma once

#include <memory>

#include "framework/app/cog.h"
#include "framework/collision/collision_box.h"
#include "framework/display/sprite.h"
#include "framework/display/vector.h"
#include "framework/tween/tween.h"
#include "game/maze/maze_walker.h"

class Character;
class GameMaze;
class ItemStack;
class PlayerData;

class PlayerStageData : public Object, public MazeWalkerRecord {
  public:
    // Event 1 (source the character, data this record): once per match tick;
    // the maze records the tile and pushes back or digs.
    static constexpr int kMatchTick = 1;
    static constexpr int kBoxSize = 32;

    Character* character = nullptr;  // not owned: the wall layer holds it
    PlayerData* playerData = nullptr;
    GameMaze* maze = nullptr;
    int cellX = 0;  // the tile the character stands on, written by the maze
    int cellY = 0;
    ItemStack* itemStack = nullptr;  // not owned: the heads-up display holds it
    Vector placement;                // start position, tile-map coordinates
    Vector worldPos;                 // the box's offset: tile-map position + character position
    Sprite* marker = nullptr;        // owned here until the stage takes it (TakeMarker)
    Tween markerTween;
    CollisionBox* box = nullptr;  // see CreateBox
    int placementFacing = 0;
    Cog* controller = nullptr;  // not owned: the stage's cog stack holds it

    static std::unique_ptr<PlayerStageData> New(PlayerData* playerData, GameMaze* maze);

    // Hands the marker to the display tree (once; the stage appends it to the
    // maze tile map).
    std::unique_ptr<Sprite> TakeMarker();
    // The character's 32 x 32 box, offset by `worldPos`, owned by this record;
    // the stage gives it to the box engine as a mover.
    CollisionBox* CreateBox();

    // Start position on tile (x, y); the maze starts listening to the character.
    void PlaceOnCell(int x, int y);
    // Back on the start position, facing the start direction.
    void MoveToPlacement();
    // Once per match tick, after the display tree and the cogs: bounces the
    // marker, refreshes `worldPos` and fires event 1.
    void PlaceMarker();
    // An underground character comes out on its tile when that tile is free.
    void FinishDig();
    void RemoveSelectedItem();
    // Uses the selected item; true when it was used (and removed).
    bool UseItem();

    Sprite* Marker() const { return marker; }
    int PlayerNumber() const;

    void SetCell(int x, int y) override {
        cellX = x;
        cellY = y;
    }
    CollisionBox* WalkerBox() override { return box; }

  private:
    // The other player's record, or null.
    PlayerStageData* Opponent() const;
    // The centre of a tile in tile-map coordinates.
    Vector TileCentre(int x, int y) const;
    void ShowFx(const char* text, int playerNumber) const;

    std::unique_ptr<Sprite> ownedMarker_;
    std::unique_ptr<CollisionBox> ownedBox_;
    Character* listenedCharacter_ = nullptr;
};
