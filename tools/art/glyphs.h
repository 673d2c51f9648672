// A 5 x 7 block alphabet for the words painted into images (READY, GO, the
// word mark, the studio name).
#pragma once

#include <string>

#include "tools/art/canvas.h"

namespace art {

// Width in pixels of text drawn with the given cell scale and letter gap.
int TextWidth(const std::string& text, int scale, int gap = 1);
// Draws upper-case text with its top-left at (x, y); every glyph pixel is a
// scale x scale block.
void DrawText(Canvas& c, const std::string& text, int x, int y, int scale, Rgba colour,
              int gap = 1);

}  // namespace art
