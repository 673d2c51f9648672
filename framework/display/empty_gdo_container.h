// A pure container; never culled.
#pragma once

#include "framework/display/gdo.h"

class EmptyGDOContainer : public GDO {
  public:
    EmptyGDOContainer* New();
};
