// The row of up to four items a player holds, oldest first, with the
// player's selection frame around the selected one. A fifth item drops the
// oldest; the selection follows its item and wraps around.
//
// Invariant: slots 0 .. itemCount - 1 hold item types 0..7, the others -1;
// `selected` is -1 exactly when itemCount is 0, else in 0 .. itemCount - 1.
#pragma once

#include <array>
#include <memory>

#include "framework/display/empty_gdo_container.h"
#include "framework/display/static_image.h"
#include "game/match/item_stack_slot.h"

class PlayerData;

class ItemStack : public EmptyGDOContainer {
  public:
    static constexpr int kSlotCount = 4;
    static constexpr float kSlotPitch = 42.0f;

    int itemCount = 0;
    std::array<ItemStackSlot*, kSlotCount> slots{};  // children of the stack
    int selected = -1;
    StaticImage* cursor = nullptr;  // the child "CURSOR"

    // Four empty slots and the frame of the player's number.
    static std::unique_ptr<ItemStack> New(PlayerData* player);

    void AddItem(int itemType);
    // Nothing for an index outside the held items.
    void RemoveItemAt(int index);
    void ClearItems();
    // Steps the selection forward (direction > 0) or back to the next held
    // item, wrapping around.
    void SelectNextItem(int direction);
    // Exchanges the whole contents with the other stack.
    void TradeItems(ItemStack* other);
    // The selected icon shakes (a refused use).
    void BlinkSelected();
    // The first slot from the selection on (wrapping) holding that type; -1 when none.
    int FindSlotOfItem(int itemType) const;

    int GetItemCount() const { return itemCount; }
    int GetSelectedIndex() const { return selected; }
    // -1 outside the held items.
    int GetItemAt(int index) const;

    float Width() override { return 168.0f; }
    float Height() override { return 42.0f; }

  private:
    bool IsHeld(int index) const { return index >= 0 && index < itemCount; }
    void PlaceCursor();
};
