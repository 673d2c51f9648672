// The large portrait of the character select with its noise overlay: a
// moving noise sprite ("LOCKED") and the scan-line filter that follows it
// ("FILTER"), both hidden. Showing "LOCKED" marks a locked roster entry.
#pragma once

#include <memory>

#include "framework/display/static_image.h"

inline constexpr const char* kNoiseSpriteName = "LOCKED";
inline constexpr const char* kNoiseFilterName = "FILTER";

std::unique_ptr<StaticImage> NoisePortrait(TexturePtr texture, float scaleX);
