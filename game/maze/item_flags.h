// What the maze's pieces read and set on an item lying in the maze; the
// match's items derive from it.
#pragma once

#include "framework/app/object.h"

class ItemFlags : public Object {
  public:
    bool collectable = false;  // can still be picked up
    bool present = false;      // lies in the maze and counts as there
};

// The data of event 777: the tile whose item changed.
class ItemSpawnData : public Object {
  public:
    int x = 0;
    int y = 0;
};

// A tile and its distance in a search of free tiles.
struct CellInfo {
    int x = 0;
    int y = 0;
    int depth = 0;
};
