/*
 * Builds on the label's layout and drawing to add a shadow, blinking, an effect and a counter. The
 * timed labels run in their Update, which also calls GDO::Update, and change visible, the scale or
 * the text for the next draw. Each New first runs its base's New, then sets its own fields over
 * those defaults.
 */
#include "framework/text/label_variants.h"

#include <algorithm>

#include "framework/app/events.h"
#include "framework/display/color_stack.h"
#include "framework/tween/elastic_eases.h"
#include "platform/platform.h"

LabelWithShadow* LabelWithShadow::New(Font* labelFont, float scale) {
    Label::New(labelFont, scale);
    shadowOffset.Set(2, 2);
    shadowColor.Set(82, 82, 82);
    return this;
}

void LabelWithShadow::Draw() {
    // The shadow goes first so that the text covers it. Offset and colour are both restored before
    // the second pass.
    PushTransform();
    PushColor();
    TranslateTransform(shadowOffset.x, shadowOffset.y);
    SetCurrentColor(shadowColor.r, shadowColor.g, shadowColor.b);
    Label::Draw();
    PopTransform();
    PopColor();
    Label::Draw();
}

BlinkingLabel* BlinkingLabel::New(Font* labelFont, float rate, float scale) {
    Label::New(labelFont, scale);
    // Rate 2 gives 500 / 2 = 250 ms. The lower bound on the rate avoids a division by zero and
    // keeps the largest result, about 50 million, inside an int.
    period = static_cast<int>(500.0f / std::max(rate, 0.00001f));
    time = 0;
    return this;
}

void BlinkingLabel::Update(int ms) {
    GDO::Update(ms);
    time += ms;
    visible = time <= period / 2;
    // Tested after visible is set, so the update that completes a period still hides the label.
    // Time beyond the period is discarded.
    if (time >= period) time = 0;
}

FXLabel* FXLabel::New(Font* labelFont, float scale) {
    LabelWithShadow::New(labelFont, scale);
    hAlign = 0;
    fitMode = 1;
    // hAlign and fitMode were assigned directly, so the layout has to be run by hand.
    UpdateLayout();
    shadowColor.Set(0, 0, 0);
    visible = false;
    effectTween = std::make_unique<Tween>();
    effectTween->New(0.0f, 0.2f, 500, std::make_shared<ElasticEaseOut>(), false, true);
    return this;
}

void FXLabel::ShowText(const std::string& newText) {
    effectTween->Stop();
    if (!newText.empty()) {
        text = newText;
        UpdateLayout();
    }
    // The label appears at the next Update, which sets visible from the running tween.
    effectTween->Restart();
}

void FXLabel::Update(int ms) {
    effectTween->Update(ms);
    GDO::Update(ms);
    visible = effectTween->IsRunning();
    // The factor 5 maps the tween's 0.2 to a scale of 1, the normal height.
    if (visible) scale.y = effectTween->GetValue() * 5.0f;
}

IncrementalIntLabel* IncrementalIntLabel::New(Font* labelFont, float scale) {
    Label::New(labelFont, scale);
    target = 0;
    shown = 0;
    return this;
}

void IncrementalIntLabel::SetTarget(int value) {
    target = value;
}

void IncrementalIntLabel::Show(int value) {
    shown = value;
    text = std::to_string(shown);
    UpdateLayout();
}

void IncrementalIntLabel::Update(int ms) {
    GDO::Update(ms);
    if (shown == target) return;
    // In 64 bits: the gap between two ints may not fit in one.
    const long long d = static_cast<long long>(target) - shown;
    // Steps are per update, not per millisecond. A gap of 105 closes by 10 once, then 95 times by
    // 1. Ten is used only above 100, so the target is not overshot.
    const long long step = (d > 100 || d < -100) ? 10 : 1;
    Show(static_cast<int>(shown + (d > 0 ? step : -step)));
    // The text is already up to date when listeners run. Later updates return early, so the event
    // is not repeated.
    if (shown == target) FireEvent(this, kCountFinishedEvent, nullptr);
}

void IncrementalIntLabel::FinishCount() {
    if (shown == target) return;
    Show(target);
    FireEvent(this, kCountFinishedEvent, nullptr);
}
