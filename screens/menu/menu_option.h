// A plain entry of the title menu: a text, an id, and the lock panel built
// once from the entry's lock (null when the lock does not hold). Whether the
// entry counts as locked is therefore fixed for the option's whole life.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/app/object.h"
#include "framework/display/widgets/panel.h"
#include "screens/menu/option_interface.h"

class ContentLock;

class MenuOption : public Object, public OptionInterface {
  public:
    MenuOption() = default;
    MenuOption(const MenuOption&) = delete;
    MenuOption& operator=(const MenuOption&) = delete;
    ~MenuOption() override;

    // The lock is read only here; a null lock, or one that is open, leaves the
    // option available.
    MenuOption* New(const std::string& optionText, std::int32_t optionId, const ContentLock* lock);

    std::string GetText() const override { return text; }
    Panel* GetLockPanel() const override { return lockPanel; }
    std::int32_t GetId() const override { return id; }

    [[nodiscard]] std::unique_ptr<Panel> LendLockPanel() override;
    bool ReturnLockPanel(std::unique_ptr<Panel>& panel) override;
    void FreeLockPanels() override;

    std::string text;
    std::int32_t id = 0;
    // Stays set while the panel is lent, so the menu still shows the entry as locked.
    Panel* lockPanel = nullptr;

  private:
    // Holds the panel whenever it is not lent out.
    std::unique_ptr<Panel> ownedPanel_;
};
