/*
 * Keeps a list of owned options and an index into it, and takes its text, id and lent panel from
 * whichever option the index selects. Handing a panel back and freeing panels go through the whole
 * list instead, because the index may have moved since the loan.
 */
#include "screens/menu/multi_menu_option.h"

#include <utility>

MultiMenuOption* MultiMenuOption::New() {
    // Must come before the clear, while the choices holding the panels still exist.
    FreeLockPanels();
    choices.clear();
    index = 0;
    return this;
}

MenuOption* MultiMenuOption::AddChoice(std::unique_ptr<MenuOption> choice) {
    if (!choice) return nullptr;
    choices.push_back(std::move(choice));
    return choices.back().get();
}

void MultiMenuOption::Next() {
    ++index;
    if (index >= ChoiceCount()) index = 0;
}

// With three choices, 0 steps back to -1 and becomes 2; with none it stays at 0.
void MultiMenuOption::Previous() {
    --index;
    if (index < 0) index = ChoiceCount() > 0 ? ChoiceCount() - 1 : 0;
}

MenuOption* MultiMenuOption::Current() const {
    if (index < 0 || index >= ChoiceCount()) return nullptr;
    return choices[static_cast<size_t>(index)].get();
}

std::string MultiMenuOption::GetText() const {
    const MenuOption* current = Current();
    return current ? current->GetText() : std::string();
}

Panel* MultiMenuOption::GetLockPanel() const {
    const MenuOption* current = Current();
    return current ? current->GetLockPanel() : nullptr;
}

std::int32_t MultiMenuOption::GetId() const {
    const MenuOption* current = Current();
    return current ? current->GetId() : -1;
}

std::unique_ptr<Panel> MultiMenuOption::LendLockPanel() {
    MenuOption* current = Current();
    return current ? current->LendLockPanel() : nullptr;
}

bool MultiMenuOption::ReturnLockPanel(std::unique_ptr<Panel>& panel) {
    for (auto& choice : choices)
        if (choice->ReturnLockPanel(panel)) return true;
    return false;
}

void MultiMenuOption::FreeLockPanels() {
    for (auto& choice : choices) choice->FreeLockPanels();
}
