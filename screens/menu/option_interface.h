// What the title menu reads from an entry, whether it is a plain option or one
// with alternatives: the text shown, the panel explaining a lock, and the id
// the menu acts on when the entry is chosen.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class Panel;

class OptionInterface {
  public:
    virtual ~OptionInterface() = default;

    virtual std::string GetText() const = 0;
    // Null while the entry is available.
    virtual Panel* GetLockPanel() const = 0;
    virtual std::int32_t GetId() const = 0;

    // The lock panel is owned by its entry while it is not shown; the menu
    // borrows it while it stands in the overlay and hands it back once closed.
    // Lending gives null when there is no lock panel or it is already lent.
    [[nodiscard]] virtual std::unique_ptr<Panel> LendLockPanel() = 0;
    // Gives back a panel this entry lent; returns false (and drops nothing:
    // the panel is returned to the caller through `panel`) when it is not one.
    virtual bool ReturnLockPanel(std::unique_ptr<Panel>& panel) = 0;
    // Frees the lock panels this entry still holds.
    virtual void FreeLockPanels() = 0;
};
