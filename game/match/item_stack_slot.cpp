/*
 * Draws one item icon and animates it by scale and rotation. SetItem picks the sequence for the
 * type and restarts the pop tween; Update then turns the tween's value into the scale and the
 * remaining wobble time into the rotation. The two effects are independent and can run together.
 */
#include "game/match/item_stack_slot.h"

#include <cmath>
#include <numbers>
#include <string>

#include "framework/display/texture_registry.h"
#include "framework/display/tile_set.h"
#include "framework/tween/eases.h"
#include "game/match/item_types.h"

namespace {

// "ITEM_NONE", "ITEM_0" .. "ITEM_7": built once, so changing a slot allocates nothing.
const std::string& SequenceFor(int itemId) {
    static const std::string kNone = "ITEM_NONE";
    static const std::string kItems[kUsableItemTypeCount] = {
        "ITEM_0", "ITEM_1", "ITEM_2", "ITEM_3", "ITEM_4", "ITEM_5", "ITEM_6", "ITEM_7"};
    return IsUsableItemType(itemId) ? kItems[itemId] : kNone;
}

}  // namespace

std::unique_ptr<ItemStackSlot> ItemStackSlot::New(int itemId) {
    auto slot = std::make_unique<ItemStackSlot>();
    slot->Init(TileSet::New(GetTexture("item_icons.png", 1), 32, 32), 10);
    slot->AddSequence(SequenceFor(kNoItem), std::vector<int>{0}, true);
    for (int n = 0; n < kUsableItemTypeCount; ++n)
        slot->AddSequence(SequenceFor(n), std::vector<int>{n + 1}, true);
    slot->popTween = std::make_unique<Tween>();
    slot->popTween->New(0.0f, 1.0f, kPopMs, std::make_shared<LinearEase>(), false, false);
    // Comes last, since it plays one of the sequences added above and starts the pop.
    slot->SetItem(itemId);
    return slot;
}

void ItemStackSlot::SetItem(int newItemId) {
    itemId = newItemId;
    // Named sequences are not restarted when current; the pop shows the change.
    PlaySequence(SequenceFor(newItemId >= 0 ? newItemId : kNoItem));
    if (popTween) popTween->Restart();
}

void ItemStackSlot::Update(int ms) {
    if (popTween) {
        popTween->Update(ms);
        // The scale grows evenly from 0 to 1 over 200 ms, so it is about 0.25 after 50 ms. Once
        // the tween has stopped, the scale is set to exactly 1.
        scale.x = popTween->IsRunning() ? popTween->GetValue() : 1.0f;
        scale.y = scale.x;
    }
    if (wobbleTime > 0) {
        // The time may drop below 0 here; the next tick then takes the other branch and sets time
        // and rotation to 0.
        wobbleTime -= ms;
        // About 1.7 swings of +-5 degrees over the 300 ms.
        rotation = 5.0f * std::sin(2.0f * static_cast<float>(wobbleTime) *
                                   std::numbers::pi_v<float> / 180.0f);
    } else {
        wobbleTime = 0;
        rotation = 0;
    }
    Sprite::Update(ms);
}
