// What the maze rules need of a figure walking through the maze and of its
// player's match record. The match's Character and PlayerStageData implement
// these, so the rules do not depend on the rest of the match.
#pragma once

#include "framework/app/object.h"
#include "framework/collision/collision_box.h"

// Directions: 0 right, 1 left, 2 up, 3 down; -1 none.

// The data of event 0: a turn that a listener may refuse (pending := false).
class CharacterDirectionRequest : public Object {
  public:
    bool pending = false;
    int from = 0;
    int to = 0;
};

// A character as the maze sees it. The character is also a GDO: the maze reads
// and moves its position (tile-map coordinates).
class MazeWalker {
  public:
    static constexpr int kDiggingPower = 1;

    virtual ~MazeWalker() = default;
    virtual int Facing() = 0;
    virtual int OwnStatusKind() = 0;
    // States 2 (digging in or out) and 3 (underground).
    virtual bool IsDigging() = 0;
    // State 1.
    virtual bool IsTeleporting() = 0;
};

// The data of event 1: the player's record of the match.
class MazeWalkerRecord {
  public:
    virtual ~MazeWalkerRecord() = default;
    // The tile the character stands on, written on every event 1.
    virtual void SetCell(int x, int y) = 0;
    // The character's box; its offset is the character's world position.
    virtual CollisionBox* WalkerBox() = 0;
};
