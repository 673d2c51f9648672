// One walk-sheet frame: a small figure in a 32 x frameH cell, feet on the
// bottom row.
#pragma once

#include "tools/art/canvas.h"
#include "tools/art/looks.h"

namespace art {

// phase runs 0..1 through one full stride (two steps); a negative phase
// draws the figure standing with its feet together.
Canvas DrawWalkFrame(const Look& look, Facing facing, float phase);

}  // namespace art
