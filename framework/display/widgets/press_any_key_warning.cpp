/*
 * Builds a prompt from a 230 by 50 rectangle, a black one of 222 by 42 centred in it, which leaves
 * a border of 4 on each side, and a blinking label.
 */
#include "framework/display/widgets/press_any_key_warning.h"

#include <memory>

#include "framework/text/font.h"
#include "framework/text/label_variants.h"

PressAnyKeyWarning* PressAnyKeyWarning::New() {
    // The white frame, with a black box inside it.
    RectangleGDO::New(230, 50, false);
    auto inner = std::make_unique<RectangleGDO>();
    inner->New(222, 42, false);
    inner->tint.Set(0, 0, 0);
    AddChildAt(std::move(inner), -1, 0, 0);

    auto text = std::make_unique<BlinkingLabel>();
    text->New(upheavalFont, 2.0f, 1.0f);  // a 250 ms period
    text->hAlign = 0;
    text->fitMode = 2;
    text->boxSize.Set(220, 40);
    text->SetText("PRESS ANY KEY");
    // The child list now owns the label; this plain pointer is for access only and is cleared in
    // Free.
    label = AddChildAt(std::move(text), -1, 0, 0);
    return this;
}

void PressAnyKeyWarning::Free() {
    GDO::Free();
    label = nullptr;
}
