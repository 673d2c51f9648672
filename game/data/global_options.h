// The options that outlive every stage (saved with the game data).
#pragma once

#include "framework/app/object.h"

class GlobalOptions : public Object {
  public:
    // The match shows the minimap; toggled by the pause menu.
    bool showMiniMap = false;
};
