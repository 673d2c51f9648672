// A framed box with a blinking "PRESS ANY KEY" in the main font, shown while
// the input configuration waits for a key. GDO::Update makes the label blink.
#pragma once

#include "framework/display/rectangle_gdo.h"

class BlinkingLabel;

class PressAnyKeyWarning : public RectangleGDO {
  public:
    BlinkingLabel* label = nullptr;  // a child

    PressAnyKeyWarning* New();
    void Free() override;
};
