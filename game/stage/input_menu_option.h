// One action row of the input configuration: the action's name on the left
// and, in yellow, the name of the key bound to it on the right. Its fixed size
// sizes the menu's highlight on the row.
#pragma once

#include <string>

#include "framework/display/empty_gdo_container.h"

class Label;

class InputMenuOption : public EmptyGDOContainer {
  public:
    static constexpr float kRowWidth = 240;
    static constexpr float kRowHeight = 24;

    // The label that shows the bound key name; a child.
    Label* keyLabel = nullptr;

    InputMenuOption* New(const std::string& actionName, const std::string& keyName);

    float Width() override { return kRowWidth; }
    float Height() override { return kRowHeight; }
    void Free() override;
};
