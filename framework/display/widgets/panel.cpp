#include "framework/display/widgets/panel.h"

#include <utility>

#include "framework/tween/elastic_eases.h"

Panel* Panel::New(std::unique_ptr<GDO> newContent) {
    GDO::New();
    cullingOff = true;
    tween.New(1, 0, 300, std::make_shared<ElasticEaseInOut>(), false, false);
    tween.eventsOn = false;
    scale.y = 0;
    visible = false;
    enabled = false;
    animating = false;
    content = newContent ? AddChild(std::move(newContent)) : nullptr;
    return this;
}

void Panel::Show(bool instant) {
    enabled = true;
    visible = true;
    if (instant) {
        // Open at once also while a stretch runs: a closing one would carry on
        // and close the panel again.
        tween.Stop();
        scale.y = 1;
        return;
    }
    animating = true;
    scale.y = 0;
    tween.startValue = tween.segmentFrom = 0;
    tween.endValue = tween.segmentTo = 1;
    tween.Restart();
}

void Panel::Hide(bool instant) {
    if (instant) {
        scale.y = 0;
        return;
    }
    animating = true;
    tween.startValue = tween.segmentFrom = 1;
    tween.endValue = tween.segmentTo = 0;
    tween.Restart();
}

float Panel::Width() {
    return content ? content->Width() : 0;
}

float Panel::Height() {
    return content ? content->Height() : 0;
}

void Panel::Update(int ms) {
    if (!enabled) return;
    GDO::Update(ms);
    UpdateStretch(ms);
}

void Panel::UpdateStretch(int ms) {
    if (!enabled) return;
    if (tween.IsRunning()) {
        tween.Update(ms);
        scale.y = tween.GetValue();
        return;
    }
    // Only an opening that ended exactly at full height leaves the panel shown.
    const bool open = scale.y == 1.0f;
    visible = open;
    enabled = open;
    animating = false;
}

void Panel::Free() {
    EmptyGDOContainer::Free();
    content = nullptr;
}
