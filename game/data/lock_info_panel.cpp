/*
 * Builds a message box image with a label on it, writes the reason the lock is closed and wraps
 * both in a Panel. The use count comes from playerStats, the item's name and icon through the two
 * hooks, each of which may be null.
 */
#include "game/data/lock_info_panel.h"

#include "framework/display/static_image.h"
#include "framework/display/texture.h"
#include "framework/display/widgets/panel.h"
#include "framework/text/font.h"
#include "framework/text/label_variants.h"
#include "game/data/content_lock.h"
#include "game/data/game_globals.h"

ItemNameFunction itemNameHook = nullptr;
ItemIconFunction itemIconHook = nullptr;

namespace {

// Applies the same range check as ContentLock::IsLocked, so for a lock found closed there the
// result is at least 1: 10 required and 7 used leave 3.
int RemainingUses(const ContentLock& lock) {
    int uses = 0;
    if (playerStats && lock.itemId >= 0 &&
        lock.itemId < static_cast<int>(playerStats->itemUses.size())) {
        uses = playerStats->itemUses[static_cast<size_t>(lock.itemId)];
    }
    return lock.requiredCount - uses;
}

}  // namespace

std::unique_ptr<Panel> LockInfoPanel(const ContentLock* lock) {
    if (!lock) return nullptr;
    const bool notImplemented = lock->kind == kLockNotImplemented;
    if (!notImplemented && !(lock->kind == kLockItemUses && lock->IsLocked())) return nullptr;

    std::unique_ptr<GDO> content = StaticImage::New(Texture::New("msgbox.png"));
    auto text = std::make_unique<LabelWithShadow>();
    text->New(pressStartFont, 1.0f);
    text->boxSize.Set(kLockTextWidth, kLockTextHeight);
    text->fontScale.Set(0.3f, 0.3f);
    text->uniformScale = true;
    text->lineSpacing = 2.0f;
    text->hAlign = -1;
    text->vAlign = 0;
    text->fitMode = 0;
    // The content owns the label from here on; the raw pointer is kept to set its text and
    // position below.
    Label* label = content->AddChildAt(std::move(text), -1, 0, 0);

    if (notImplemented) {
        label->SetText("NOT IMPLEMENTED YET! :(");
    } else {
        const std::string name = itemNameHook ? itemNameHook(lock->itemId) : std::string();
        label->SetText("USE THE " + name + " " + std::to_string(RemainingUses(*lock)) +
                       " TIMES TO UNLOCK!");
        if (std::unique_ptr<GDO> icon = itemIconHook ? itemIconHook(lock->itemId) : nullptr) {
            label->position.x = kLockTextXWithIcon;
            // The width has to be read before the icon is moved away. An icon 32 wide is placed at
            // -104 - 16 = -120.
            const float iconX = kLockIconRightEdge - icon->Width() / 2;
            content->AddChildAt(std::move(icon), -1, iconX, 0);
        }
    }
    auto panel = std::make_unique<Panel>();
    panel->New(std::move(content));
    return panel;
}
