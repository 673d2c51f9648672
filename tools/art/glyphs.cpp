/*
 * Draws short texts in a built-in 5 x 7 pixel font, as filled squares on a canvas. DrawText looks
 * up each character's pattern and steps a pen to the right; TextWidth works out the same advance
 * without drawing. The two must keep using the same cell size and gap, or text placed by its width
 * would be off.
 */
#include "tools/art/glyphs.h"

#include <cstring>

namespace art {

namespace {
// Rows of 5 columns, '#' set.
const char* Glyph(char ch) {
    // A pattern is seven rows of five joined into one string without separators, so a missing
    // space would shift everything after it. Characters without a case, such as lower-case
    // letters, digits and the space, give null.
    switch (ch) {
        case 'A':
            return " ### #   ##   #######   ##   ##   #";
        case 'B':
            return "#### #   ##   ##### #   ##   ##### ";
        case 'C':
            return " ### #   ##    #    #    #   # ### ";
        case 'D':
            return "#### #   ##   ##   ##   ##   ##### ";
        case 'E':
            return "######    #    #### #    #    #####";
        case 'F':
            return "######    #    #### #    #    #    ";
        case 'G':
            return " ### #   ##    # ####   ##   # ####";
        case 'H':
            return "#   ##   ##   #######   ##   ##   #";
        case 'I':
            return "#####  #    #    #    #    #  #####";
        case 'J':
            return "  ###   #    #    #    ##   # ###  ";
        case 'K':
            return "#   ##  # # #  ##   # #  #  # #   #";
        case 'L':
            return "#    #    #    #    #    #    #####";
        case 'M':
            return "#   ### ### # ##   ##   ##   ##   #";
        case 'N':
            return "#   ###  ## # ##  ###   ##   ##   #";
        case 'O':
            return " ### #   ##   ##   ##   ##   # ### ";
        case 'P':
            return "#### #   ##   ##### #    #    #    ";
        case 'Q':
            return " ### #   ##   ##   ## # ##  #  ## #";
        case 'R':
            return "#### #   ##   ##### # #  #  # #   #";
        case 'S':
            return " ### #   ##     ###     ##   # ### ";
        case 'T':
            return "#####  #    #    #    #    #    #  ";
        case 'U':
            return "#   ##   ##   ##   ##   ##   # ### ";
        case 'V':
            return "#   ##   ##   ##   ##   # # #   #  ";
        case 'W':
            return "#   ##   ##   ##   ## # ### ###   #";
        case 'X':
            return "#   ##   # # #   #   # # #   ##   #";
        case 'Y':
            return "#   ##   # # #   #    #    #    #  ";
        case 'Z':
            return "#####    #   #   #   #   #    #####";
        case '!':
            return "  #    #    #    #    #         #  ";
        case '.':
            return "                              #    ";
        default:
            return nullptr;
    }
}
}  // namespace

int TextWidth(const std::string& text, int scale, int gap) {
    if (text.empty()) return 0;
    // The gap after the last character is taken off again. "READY" at scale 1 with gap 2 is 5 * 7
    // - 2 = 33 wide.
    return static_cast<int>(text.size()) * (5 + gap) * scale - gap * scale;
}

void DrawText(Canvas& c, const std::string& text, int x, int y, int scale, Rgba colour, int gap) {
    for (char ch : text) {
        const char* g = Glyph(ch);
        if (g)
            for (int i = 0; i < 35 && g[i]; ++i)
                if (g[i] == '#')
                    c.FillRect(x + (i % 5) * scale, y + (i / 5) * scale, scale, scale, colour);
        // The pen moves even when there is no glyph, so a space shows as a blank cell and
        // TextWidth can count every character alike.
        x += (5 + gap) * scale;
    }
}

}  // namespace art
