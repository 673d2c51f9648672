// An overlay that follows another display object and draws moving scan lines
// and a dark band over it. Meant to sit beside its target under one parent.
#pragma once

#include <memory>

#include "framework/display/gdo.h"

class NoiseSpriteFilter : public GDO {
  public:
    GDO* target = nullptr;  // not owned
    int time = 0;

    static std::unique_ptr<NoiseSpriteFilter> New(GDO* target);

    // Advances the clock, then takes the target's position and visibility.
    void Update(int ms) override;
    void Draw() override;
};
