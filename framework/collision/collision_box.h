// The boxes the box engine works with: static boxes lie in its grid, collision
// boxes move (their offset is the owner's position) or are tested as targets.
#pragma once

#include "framework/collision/rectangle.h"

class StaticBox : public Rectangle {
  public:
    // Not owned; for the user to find its own object from a hit.
    Object* owner = nullptr;

    StaticBox* New(float x, float y, float w, float h);
};

class CollisionBox : public StaticBox {
  public:
    // Not owned. Added to the centre whenever the box is tested; the engine
    // writes the separated position back into it.
    Vector* offset = nullptr;
    bool solid = true;
    int tag = 0;

    CollisionBox* New(float x, float y, float w, float h, Vector* boxOffset);

    // Tested at centre + offset when there is an offset.
    bool Overlaps(const Rectangle& other, Vector* push, Vector* depth) override;
};

// The data of events 100 and 101; one record per engine, rewritten each time.
class CollisionData : public Object {
  public:
    StaticBox* other = nullptr;  // the box that was hit
    Vector push;                 // separates the moving box from it; what a
                                 // listener leaves here is what the box is moved by
    Vector depth;                // the overlap on each axis
};
