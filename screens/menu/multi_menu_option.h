// A title-menu entry with alternatives that up and down step through, one of
// them current. It reads as its current alternative: text, id and lock panel,
// so the entry is locked exactly when the alternative shown is.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/object.h"
#include "screens/menu/menu_option.h"
#include "screens/menu/option_interface.h"

class MultiMenuOption : public Object, public OptionInterface {
  public:
    MultiMenuOption* New();

    // Appends an alternative; the first one appended is shown first.
    MenuOption* AddChoice(std::unique_ptr<MenuOption> choice);
    int ChoiceCount() const { return static_cast<int>(choices.size()); }

    // Steps the current alternative forwards and backwards, wrapping around.
    void Next();
    void Previous();

    // Each reads the current alternative; with no alternatives the entry is
    // empty, available and has id -1.
    std::string GetText() const override;
    Panel* GetLockPanel() const override;
    std::int32_t GetId() const override;

    // Lends the current alternative's panel; a panel is given back to the
    // alternative that lent it, whichever is current by then.
    [[nodiscard]] std::unique_ptr<Panel> LendLockPanel() override;
    bool ReturnLockPanel(std::unique_ptr<Panel>& panel) override;
    void FreeLockPanels() override;

    std::vector<std::unique_ptr<MenuOption>> choices;
    std::int32_t index = 0;

  private:
    MenuOption* Current() const;
};
