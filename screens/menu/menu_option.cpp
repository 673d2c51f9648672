/*
 * Keeps an entry's lock panel in ownedPanel_ and lends it out by moving it, while lockPanel goes
 * on pointing at it as the sign of a locked entry.
 */
#include "screens/menu/menu_option.h"

#include <utility>

#include "game/data/lock_info_panel.h"

MenuOption::~MenuOption() {
    FreeLockPanels();
}

MenuOption* MenuOption::New(const std::string& optionText, std::int32_t optionId,
                            const ContentLock* lock) {
    FreeLockPanels();
    text = optionText;
    id = optionId;
    if (lock) ownedPanel_ = LockInfoPanel(lock);
    lockPanel = ownedPanel_.get();
    return this;
}

std::unique_ptr<Panel> MenuOption::LendLockPanel() {
    // A second call before the return gives null.
    return std::move(ownedPanel_);
}

bool MenuOption::ReturnLockPanel(std::unique_ptr<Panel>& panel) {
    // Accepts only the very panel that was lent, and only while it is out; on refusal the caller
    // still owns its panel.
    if (!panel || panel.get() != lockPanel || ownedPanel_) return false;
    ownedPanel_ = std::move(panel);
    return true;
}

void MenuOption::FreeLockPanels() {
    // A lent panel is left to its borrower, and lockPanel stays set.
    if (ownedPanel_) {
        ownedPanel_->Free();
        ownedPanel_.reset();
        lockPanel = nullptr;
    }
}
