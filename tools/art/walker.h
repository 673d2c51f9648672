// One walk-sheet frame: a small figure in a 32 x frameH cell, feet on the
// bottom row.
#pragma once

#include "tools/art/canvas.h"
#include "tools/art/looks.h"

namespace art {

enum class Facing { kDown, kUp, kRight, kLeft };

// step runs -1..1 through a stride (0 = feet together).
Canvas DrawWalkFrame(const Look& look, Facing facing, float step);

}  // namespace art
