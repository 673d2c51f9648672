/*
 * Checks when a content lock counts as open, with the use counts placed in the global playerStats.
 * Each test resets that pointer at its end, because the second one starts by relying on it being
 * null.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/data/content_lock.h"
#include "game/data/game_globals.h"

TEST(ContentLockTest, ItemUsesLockOpensAtTheRequiredCount) {
    playerStats = std::make_unique<PlayerStats>();
    ContentLock lock(kLockItemUses);
    lock.itemId = 6;
    lock.requiredCount = 5;
    // Locked while the uses are below the required count: 4 of 5 stays locked, 5 of 5 opens.
    for (int uses = 0; uses < 5; ++uses) {
        playerStats->itemUses[6] = uses;
        EXPECT_TRUE(lock.IsLocked()) << uses;
    }
    playerStats->itemUses[6] = 5;
    EXPECT_FALSE(lock.IsLocked());
    playerStats->itemUses[6] = 0;
    playerStats->itemUses[5] = 9;  // another item does not count
    EXPECT_TRUE(lock.IsLocked());
    playerStats.reset();
}

TEST(ContentLockTest, KindsAndOddLocks) {
    EXPECT_TRUE(ContentLock(kLockNotImplemented).IsLocked());
    EXPECT_FALSE(ContentLock(kLockNone).IsLocked());
    EXPECT_FALSE(ContentLock(1).IsLocked());
    ContentLock fresh(kLockItemUses);
    EXPECT_EQ(fresh.itemId, 0);
    EXPECT_EQ(fresh.requiredCount, 0);
    // Zero uses against a requirement of zero is already enough, even while playerStats is null.
    EXPECT_FALSE(fresh.IsLocked());

    // No statistics yet, or an item outside the table: counted as no uses.
    ContentLock odd(kLockItemUses);
    odd.requiredCount = 1;
    EXPECT_TRUE(odd.IsLocked());
    playerStats = std::make_unique<PlayerStats>();
    odd.itemId = 8;
    EXPECT_TRUE(odd.IsLocked());
    odd.itemId = -1;
    EXPECT_TRUE(odd.IsLocked());
    playerStats.reset();
}
