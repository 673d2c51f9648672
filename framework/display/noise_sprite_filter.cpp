/*
 * Overlays a target with horizontal lines two units apart and a dark band that moves as time
 * advances. Update copies the target's position and visibility but not its scale, so Draw works
 * the scale into its own sizes.
 */
#include "framework/display/noise_sprite_filter.h"

#include <algorithm>
#include <cmath>

#include "framework/app/random.h"
#include "framework/display/color_stack.h"

std::unique_ptr<NoiseSpriteFilter> NoiseSpriteFilter::New(GDO* target) {
    auto filter = std::make_unique<NoiseSpriteFilter>();
    filter->GDO::New();
    filter->target = target;
    // Filters made together do not run in step.
    filter->time = static_cast<int>(RandomUnit() * 30000.0f);
    return filter;
}

void NoiseSpriteFilter::Update(int ms) {
    time += ms;
    GDO::Update(ms);
    if (target) {
        position.Set(target->position.x, target->position.y);
        visible = target->visible;
    }
}

void NoiseSpriteFilter::Draw() {
    if (!target) return;
    const float hw = target->Width() * 0.5f * target->scale.x;
    const float hh = target->Height() * 0.5f * target->scale.y;
    const int lines = static_cast<int>(std::ceil(hh));
    for (int i = 0; i <= lines; ++i) {
        const float y = 2.0f * i - hh;
        DrawLineSegment(-hw, y, hw, y);
    }
    const float jitter = RandomBetween(-target->scale.y, target->scale.y);
    // A target without height has no band (and nothing to take the modulo by).
    if (!(hh > 0.0f)) return;
    // The centre falls from hh to -2hh, one unit per 8 of time, then starts again. With hh 100 and
    // no jitter, time 800 gives 0 and 1600 gives -100; from -112.5 on nothing is left after
    // clipping, until the restart at 2400.
    const float c = hh - std::fmod(static_cast<float>(time / 8), 3.0f * hh) + jitter;
    const float top = std::max(c - hh * 0.125f, -hh);
    const float bottom = std::min(c + hh * 0.125f, hh);
    if (bottom <= top) return;
    // The colour stack holds no alpha, so it is saved and put back by hand.
    const float alpha = CurrentDrawAlpha();
    PushColor();
    SetCurrentColor(0, 0, 0);
    SetDrawAlpha(0.75f * alpha);
    FillRectangle(-hw, top, 2.0f * hw, bottom - top);
    SetDrawAlpha(alpha);
    PopColor();
}
