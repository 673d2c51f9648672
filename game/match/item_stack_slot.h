// One item icon: shows an item type (or none), pops in when its content
// changes and wobbles briefly when a use was refused. Also used on its own
// wherever an item icon is shown.
#pragma once

#include <memory>

#include "framework/display/sprite.h"
#include "framework/tween/tween.h"

class ItemStackSlot : public Sprite {
  public:
    static constexpr int kNoItem = -1;
    static constexpr int kPopMs = 200;
    static constexpr int kWobbleMs = 300;

    int itemId = 0;  // 0..7, or -1 for none
    std::unique_ptr<Tween> popTween;
    int wobbleTime = 0;  // ms left; 0 = still

    // Cut from "item_icons.png": tile 0 none, tile n + 1 item type n.
    static std::unique_ptr<ItemStackSlot> New(int itemId);

    // Shows the item (or none for a negative id) and pops it in.
    void SetItem(int newItemId);
    void StartBlink() { wobbleTime = kWobbleMs; }
    void StopBlink() { wobbleTime = 0; }
    int GetItem() const { return itemId; }

    void Update(int ms) override;
};
