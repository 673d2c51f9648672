#include "framework/app/events.h"

#include <algorithm>
#include <vector>

namespace {
struct ListenerEntry {
    Object* source;
    int eventId;
    EventListener* listener;
};

// Never destroyed: a listener that lives in static storage may be destroyed
// after everything else and still looks its entries up.
std::vector<ListenerEntry>& Entries() {
    static auto* entries = new std::vector<ListenerEntry>();
    return *entries;
}
}  // namespace

EventListener::~EventListener() {
    RemoveListener(this);
}

void AddListener(EventListener* listener, Object* source, int eventId) {
    Entries().push_back({source, eventId, listener});
}

void RemoveListener(EventListener* listener) {
    if (!listener) return;
    auto& entries = Entries();
    std::erase_if(entries, [listener](const ListenerEntry& e) { return e.listener == listener; });
}

void RemoveEntriesForSource(const Object* source) {
    if (!source) return;
    auto& entries = Entries();
    std::erase_if(entries, [source](const ListenerEntry& e) { return e.source == source; });
}

void FireEvent(Object* source, int eventId, Object* data) {
    auto& entries = Entries();
    // The length is re-read at every step: entries added during a delivery are
    // reached, and removals never leave the walk past the end.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ListenerEntry entry = entries[i];
        if ((entry.source == source || entry.source == nullptr) &&
            (entry.eventId == eventId || entry.eventId == kAnyEventId) && entry.listener) {
            entry.listener->OnEvent(source, eventId, data);
        }
    }
}

int ListenerEntryCount() {
    return static_cast<int>(Entries().size());
}

void ClearAllListenersForTests() {
    auto& entries = Entries();
    entries.clear();
    entries.shrink_to_fit();
}
