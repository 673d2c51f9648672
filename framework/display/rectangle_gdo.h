// A filled or outlined rectangle centred on its position.
#pragma once

#include "framework/display/gdo_with_size.h"

class RectangleGDO : public GDOWithSize {
  public:
    bool outlineOnly = false;

    RectangleGDO* New(float w, float h, bool outline);
    void Draw() override;
};
