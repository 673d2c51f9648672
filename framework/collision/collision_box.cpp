/*
 * Sets up the boxes and tests a moving one at its offset position.
 */
#include "framework/collision/collision_box.h"

StaticBox* StaticBox::New(float x, float y, float w, float h) {
    Rectangle::New(x, y, w, h);
    // Cleared on every New, also through CollisionBox::New, so set the owner afterwards.
    owner = nullptr;
    return this;
}

CollisionBox* CollisionBox::New(float x, float y, float w, float h, Vector* boxOffset) {
    StaticBox::New(x, y, w, h);
    offset = boxOffset;
    solid = true;
    tag = 0;
    return this;
}

bool CollisionBox::Overlaps(const Rectangle& other, Vector* push, Vector* depth) {
    if (!offset) return Rectangle::Overlaps(other, push, depth);
    float cx = centre.x, cy = centre.y;
    // Shifted for the test only; the stored centre must come back, or offsets would add up.
    centre.Set(cx + offset->x, cy + offset->y);
    bool hit = Rectangle::Overlaps(other, push, depth);
    centre.Set(cx, cy);
    return hit;
}
