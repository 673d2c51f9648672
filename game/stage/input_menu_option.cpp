/*
 * Builds a row from two labels placed left and right of its centre, and keeps a plain pointer to
 * the key label so that the menu can rewrite its text after a rebind.
 */
#include "game/stage/input_menu_option.h"

#include <memory>

#include "framework/text/font.h"
#include "framework/text/label.h"

namespace {

// Both labels of a row: one line in the main font, shrunk into its box.
std::unique_ptr<Label> RowLabel(float boxWidth, const std::string& text) {
    auto label = std::make_unique<Label>();
    label->New(upheavalFont, 1.0f);
    label->hAlign = -1;
    label->fitMode = 2;
    label->fontScale.Set(0.5f, 1.0f);
    label->boxSize.Set(boxWidth, 20);
    label->SetText(text);
    return label;
}

}  // namespace

InputMenuOption* InputMenuOption::New(const std::string& actionName, const std::string& keyName) {
    GDO::New();
    cullingOff = true;
    AddChildAt(RowLabel(120, actionName), -1, -50, 0);
    auto key = RowLabel(80, keyName);
    key->tint.Set(255, 204, 0);
    keyLabel = AddChildAt(std::move(key), -1, 70, 0);
    return this;
}

void InputMenuOption::Free() {
    EmptyGDOContainer::Free();
    // The pointer does not own the label; once it is null, RefreshKeyNames skips the row.
    keyLabel = nullptr;
}
