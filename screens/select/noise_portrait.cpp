/*
 * Builds a portrait with a hidden noise sprite and a hidden filter as its children, which callers
 * find again by name to show them or copy their state.
 */
#include "screens/select/noise_portrait.h"

#include "framework/display/noise_sprite_filter.h"
#include "framework/display/sprite.h"
#include "framework/display/texture_registry.h"
#include "framework/display/tile_set.h"

namespace {
constexpr int kNoiseTileWidth = 100;
constexpr int kNoiseTileHeight = 180;
constexpr int kNoiseFps = 10;
}  // namespace

std::unique_ptr<StaticImage> NoisePortrait(TexturePtr texture, float scaleX) {
    auto portrait = StaticImage::New(std::move(texture));
    portrait->scale.x = scaleX;

    auto noise = Sprite::New(
        TileSet::New(GetTexture("noise.png", 1), kNoiseTileWidth, kNoiseTileHeight), kNoiseFps);
    noise->AddSequence("noise-y", 0, 3, true);
    noise->PlaySequence("noise-y");
    // The tiles are half the portrait's size.
    noise->scale.Set(2 * scaleX, 2.0f);
    noise->visible = false;
    noise->name = kNoiseSpriteName;
    // AddChild takes ownership, so the plain pointer is kept for the filter, which needs the
    // sprite as its target.
    Sprite* target = portrait->AddChild(std::move(noise));

    std::unique_ptr<NoiseSpriteFilter> filter = NoiseSpriteFilter::New(target);
    filter->alpha = 0.5f;
    filter->visible = false;
    filter->name = kNoiseFilterName;
    portrait->AddChild(std::move(filter));
    return portrait;
}
