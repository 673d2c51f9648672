// The lock of a title-menu or roster entry. An entry without a lock is never
// locked.
#pragma once

#include <cstdint>

#include "framework/app/object.h"

enum ContentLockKind : std::int32_t {
    kLockNone = 0,
    // Locked while player 1 has used item itemId fewer than requiredCount times.
    kLockItemUses = 2,
    // Always locked: the entry stands for a feature that is not there yet.
    kLockNotImplemented = 3,
};

class ContentLock : public Object {
  public:
    ContentLock() = default;
    explicit ContentLock(std::int32_t kind) : kind(kind) {}

    // Reads player 1's statistics each time, so the lock opens as soon as the
    // count is reached.
    bool IsLocked() const;

    std::int32_t kind = kLockNone;
    std::int32_t itemId = 0;
    std::int32_t requiredCount = 0;
};
