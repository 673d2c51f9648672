// The three characters' looks, shared by their walk sheets and their
// larger pictures so every image of one character matches.
#pragma once

#include <string>

#include "tools/art/canvas.h"

namespace art {

enum class Who { kJill, kCapn, kThief };

struct Look {
    Who who;
    std::string key;
    int frameH;
    Rgba skin, skinShade;
    Rgba hair, hairShade;
    Rgba hat, hatShade, band;
    Rgba top, topShade, trim;
    Rgba legs, boots;
    Rgba backdropTop, backdropBottom;
};

const Look& LookOf(Who who);

}  // namespace art
