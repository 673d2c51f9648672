// The global event list: listeners register for a source (or any, null) and an
// event id (or any, kAnyEventId); FireEvent delivers synchronously in
// registration order. The data object may be changed by a listener; later
// listeners and the firing code see the change.
//
// Entries are non-owning: every listener removes its entries in its Free.
#pragma once

#include "framework/app/interfaces.h"

constexpr int kAnyEventId = -9999999;

void AddListener(EventListener* listener, Object* source, int eventId);
// Removes every entry of the listener; null is ignored.
void RemoveListener(EventListener* listener);
// Removes every entry that listens to this source (an object being destroyed:
// another object made later at its address must not be taken for it).
void RemoveEntriesForSource(const Object* source);
// Entries appended during the delivery are reached in the same walk.
void FireEvent(Object* source, int eventId, Object* data);

// Entries currently registered (for tests and diagnostics).
int ListenerEntryCount();
// Drops every entry, so one test cannot leak registrations into the next.
void ClearAllListenersForTests();
