// The review sheet: every image with its name and size, and every animation's
// frames in order.
#pragma once

#include <string>
#include <vector>

#include "tools/art/canvas.h"
#include "tools/art/inventory.h"

namespace art {

struct DrawnImage {
    const ImageSpec* entry;
    Canvas image;
};

bool WriteContactSheet(const std::string& path, const std::vector<DrawnImage>& images);

}  // namespace art
