// A display object with its own width and height.
#pragma once

#include "framework/display/gdo.h"

class GDOWithSize : public GDO {
  public:
    float width = 0;
    float height = 0;

    GDOWithSize* New(float w, float h);
    float Width() override { return width; }
    float Height() override { return height; }
};
