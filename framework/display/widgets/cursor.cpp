/*
 * Glides a rectangle from its present place and size to those of a target. MoveTo records the
 * start and restarts the tween; Update blends start and target by the tween's value, reading the
 * target afresh, so one that moves is followed.
 */
#include "framework/display/widgets/cursor.h"

#include <memory>

#include "framework/tween/eases.h"

Cursor* Cursor::New() {
    RectangleGDO::New(0, 0, false);
    startPosition.Set(0, 0);
    startSize.Set(0, 0);
    tween.New(0, 1, 100, std::make_shared<CubicEaseIn>(), false, false);
    target = nullptr;
    return this;
}

void Cursor::MoveTo(GDO* newTarget) {
    startPosition = position;
    startSize.Set(width, height);
    target = newTarget;
    tween.Restart();
}

void Cursor::Update(int ms) {
    if (!tween.IsRunning()) return;
    tween.Update(ms);
    if (!target) return;
    const float f = tween.GetValue();
    // From x 10 towards a target at x 50, a value of 0.25 gives 20.
    position.Set(startPosition.x + f * (target->position.x - startPosition.x),
                 startPosition.y + f * (target->position.y - startPosition.y));
    width = startSize.x + f * (target->Width() - startSize.x);
    height = startSize.y + f * (target->Height() - startSize.y);
}
