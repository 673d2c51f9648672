/*
 * Compares the shared statistics with the lock at each call; missing statistics or an itemId
 * outside the table count as 0 uses, so a positive requiredCount then keeps the entry locked.
 */
#include "game/data/content_lock.h"

#include "game/data/game_globals.h"

bool ContentLock::IsLocked() const {
    switch (kind) {
        case kLockItemUses: {
            std::int32_t uses = 0;
            if (playerStats && itemId >= 0 &&
                itemId < static_cast<std::int32_t>(playerStats->itemUses.size())) {
                uses = playerStats->itemUses[static_cast<size_t>(itemId)];
            }
            return uses < requiredCount;
        }
        case kLockNotImplemented:
            return true;
        default:
            return false;
    }
}
