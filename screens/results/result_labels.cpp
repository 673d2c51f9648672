/*
 * Builds the text of the results screen and adds a counter that reports its end even when there is
 * nothing to count. The factory sets the pending flag from the starting value and the target, and
 * the counter's first update uses it up.
 */
#include "screens/results/result_labels.h"

#include "framework/app/events.h"
#include "framework/text/font.h"

void ScoreCounter::Update(int ms) {
    if (reportPending) {
        // Cleared before the event fires, so the report goes out once even if a listener causes
        // another update.
        reportPending = false;
        if (shown == target) {
            GDO::Update(ms);
            FireEvent(this, kCountFinishedEvent, nullptr);
            return;
        }
    }
    IncrementalIntLabel::Update(ms);
}

std::unique_ptr<Label> MakeStatLabel(const std::string& text, int boxWidth, int boxHeight,
                                     Font* font, int hAlign, float scale) {
    auto label = std::make_unique<Label>();
    label->New(font, 1.0f);
    label->fitMode = 1;
    label->fontScale.Set(scale, scale);
    label->hAlign = hAlign;
    label->boxSize.Set(static_cast<float>(boxWidth), static_cast<float>(boxHeight));
    label->SetText(text);
    return label;
}

std::unique_ptr<Label> MakePlayerTag(const std::string& text, const RGB* colour) {
    auto label = std::make_unique<Label>();
    label->New(upheavalFont, 1.0f);
    label->hAlign = 0;
    label->fitMode = 1;
    label->fontScale.Set(1.5f, 1.5f);
    label->SetText(text);
    if (colour) label->tint.Set(colour->r, colour->g, colour->b);
    return label;
}

std::unique_ptr<ScoreCounter> MakeScoreCounter(int target, Font* font, int hAlign, float scale) {
    auto counter = std::make_unique<ScoreCounter>();
    counter->New(font, 1.0f);
    counter->fitMode = 1;
    counter->fontScale.Set(scale, scale);
    counter->hAlign = hAlign;
    counter->boxSize.Set(100, 44);
    counter->SetText("0");
    counter->target = target;
    // Needs the target and the starting value: with the label at 0, a target of 0 sets the flag
    // and 500 leaves it clear.
    counter->reportPending = counter->shown == target;
    return counter;
}
