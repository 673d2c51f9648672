/*
 * Collects the image specs by passing one growing vector through each family in turn.
 */
#include "tools/art/inventory.h"

namespace art {

std::vector<ImageSpec> Inventory() {
    std::vector<ImageSpec> out;
    AddCharacterImages(out);
    AddMazeImages(out);
    AddItemImages(out);
    AddEffectImages(out);
    // Appends five specs, which land ahead of the intro's two.
    AddHudImages(out);
    AddIntroImages(out);
    AddTitleImages(out);
    AddCharSelectImages(out);
    AddResultsImages(out);
    return out;
}

}  // namespace art
