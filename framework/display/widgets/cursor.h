// The highlight rectangle of an option menu: it glides onto the selected
// option and takes its size in 100 ms. The cursor and its targets share one
// parent, so their positions are comparable.
#pragma once

#include "framework/display/rectangle_gdo.h"
#include "framework/display/vector.h"
#include "framework/tween/tween.h"

class Cursor : public RectangleGDO {
  public:
    Vector startPosition;
    Vector startSize;
    // 0 to 1: the share of the way from the start to the target.
    Tween tween;
    // Not owned; the menu retargets the cursor before it drops an option.
    GDO* target = nullptr;

    // Filled, 0 x 0, at rest.
    Cursor* New();
    // Starts a glide from where the cursor stands now.
    void MoveTo(GDO* newTarget);
    // Only while gliding; the children are not updated.
    void Update(int ms) override;
};
