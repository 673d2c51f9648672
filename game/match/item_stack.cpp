/*
 * Keeps a player's held items packed from slot 0 and the selection on one of them. AddItem and
 * RemoveItemAt shift item types between fixed slot objects, then let SelectNextItem repair the
 * selection, which in turn moves or hides the cursor through PlaceCursor. ClearItems and
 * TradeItems are built from these two, so they keep the same rules.
 */
#include "game/match/item_stack.h"

#include <string>

#include "game/data/player_data.h"

namespace {
const std::string kCursorName = "CURSOR";
}

std::unique_ptr<ItemStack> ItemStack::New(PlayerData* player) {
    auto stack = std::make_unique<ItemStack>();
    stack->GDO::New();
    stack->cullingOff = true;
    // The slots lie at x = -68, -26, 16 and 58.
    for (int i = 0; i < kSlotCount; ++i) {
        stack->slots[i] = stack->AddChildAt(ItemStackSlot::New(ItemStackSlot::kNoItem), -1,
                                            kSlotPitch * static_cast<float>(i) + 16 - 84, 0.0f);
    }
    stack->selected = -1;
    const int number = player ? player->GetPlayerNumber() : 1;
    auto frame = StaticImage::New(Texture::New("itframe_p" + std::to_string(number) + ".png", 1));
    frame->SetName(kCursorName);
    stack->cursor = stack->AddChild(std::move(frame));
    // With no items yet, this sets the selection to -1 and hides the frame. The frame must already
    // be named and added, or the call would return early.
    stack->SelectNextItem(1);
    return stack;
}

int ItemStack::GetItemAt(int index) const {
    return IsHeld(index) ? slots[index]->itemId : ItemStackSlot::kNoItem;
}

void ItemStack::AddItem(int itemType) {
    int target;
    if (itemCount < kSlotCount) {
        target = itemCount++;
    } else {
        // Full: the oldest is dropped and the selection follows its item down.
        for (int i = 0; i < kSlotCount - 1; ++i) slots[i]->SetItem(slots[i + 1]->itemId);
        target = kSlotCount - 1;
        // With slot 0 selected, the selected item is the one dropped, and the selection stays on
        // slot 0 with the next oldest.
        if (selected > 0) SelectNextItem(-1);
    }
    slots[target]->SetItem(itemType);
    // The slot is filled first, because the selection skips slots without an item.
    if (selected < 0) SelectNextItem(1);
}

void ItemStack::RemoveItemAt(int index) {
    if (!IsHeld(index)) return;
    slots[index]->StopBlink();
    for (int i = index; i < itemCount - 1; ++i) slots[i]->SetItem(slots[i + 1]->itemId);
    --itemCount;
    slots[itemCount]->SetItem(ItemStackSlot::kNoItem);
    // The last item gone: the selection moves back; else it stays and so
    // lands on the item that slid into its slot.
    if (index >= itemCount) SelectNextItem(-1);
}

void ItemStack::ClearItems() {
    // Each round takes the oldest item; rounds left over once the stack is empty do nothing. The
    // last removal sets the selection to -1.
    for (int i = 0; i < kSlotCount; ++i) RemoveItemAt(0);
}

void ItemStack::SelectNextItem(int direction) {
    if (!cursor || GetChildByName(kCursorName) != cursor) return;
    if (itemCount > 0) {
        const int step = direction > 0 ? 1 : -1;
        int i = selected;
        // At most itemCount steps, also from a start outside the held items.
        for (int n = 0; n < itemCount; ++n) {
            i += step;
            if (i < 0) i = itemCount - 1;
            if (i >= itemCount) i = 0;
            if (slots[i]->itemId != ItemStackSlot::kNoItem) {
                selected = i;
                break;
            }
        }
    } else {
        selected = -1;
    }
    PlaceCursor();
}

void ItemStack::PlaceCursor() {
    if (IsHeld(selected)) {
        cursor->position = slots[selected]->position;
        cursor->visible = true;
    } else {
        cursor->visible = false;
    }
}

// Copies its own types before clearing, since the slots are overwritten by the other's items. Both
// stacks keep the order oldest first, and each ends with its oldest received item selected, or
// with -1 if it received none.
void ItemStack::TradeItems(ItemStack* other) {
    if (!other || other == this) return;
    std::array<int, kSlotCount> mine{};
    const int mineCount = itemCount;
    for (int i = 0; i < mineCount; ++i) mine[i] = slots[i]->itemId;
    ClearItems();
    for (int i = 0; i < other->itemCount; ++i) AddItem(other->slots[i]->itemId);
    other->ClearItems();
    for (int i = 0; i < mineCount; ++i) other->AddItem(mine[i]);
}

void ItemStack::BlinkSelected() {
    if (IsHeld(selected)) slots[selected]->StartBlink();
}

int ItemStack::FindSlotOfItem(int itemType) const {
    if (!IsHeld(selected)) return -1;
    for (int n = 0; n < itemCount; ++n) {
        // With four items and slot 2 selected, the order is 2, 3, 0, 1.
        const int i = (selected + n) % itemCount;
        if (slots[i]->itemId == itemType) return i;
    }
    return -1;
}
