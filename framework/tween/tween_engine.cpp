/*
 * Owns the named entries and ticks them in a walk that survives listeners changing the map.
 * changeCount_ tells the walk that its iterator may be stale, and walkDepth_ with retired_ keeps
 * freed entries alive until the outermost walk has ended.
 */
#include "framework/tween/tween_engine.h"

#include <utility>

#include "framework/app/events.h"

TweenEngine* TweenEngine::New(const std::string& engineName) {
    Cog::New(engineName);
    Free();
    return this;
}

Tween* TweenEngine::AddTween(std::unique_ptr<Tween> tween, const std::string& entryName) {
    // The tween was passed by ownership and dies here, so callers must go on with the returned
    // pointer, not one they kept.
    if (entries.find(entryName) != entries.end()) return nullptr;
    auto entry = std::make_unique<TweenEntry>();
    entry->New(std::move(tween), entryName);
    Tween* added = entry->GetTween();
    entries.emplace(entryName, std::move(entry));
    changeCount_++;
    return added;
}

TweenEntry* TweenEngine::FindEntry(const std::string& entryName) const {
    auto it = entries.find(entryName);
    return it == entries.end() ? nullptr : it->second.get();
}

void TweenEngine::Bind(const std::string& entryName, ObjectWithFloatProperties* target,
                       const std::string& property, float scale, float offset) {
    if (TweenEntry* entry = FindEntry(entryName))
        entry->AddBinding(target, property, scale, offset);
}

void TweenEngine::Unbind(const std::string& entryName, ObjectWithFloatProperties* target,
                         const std::string& property) {
    if (TweenEntry* entry = FindEntry(entryName)) entry->RemoveBinding(target, property);
}

Tween* TweenEngine::GetTween(const std::string& entryName) const {
    TweenEntry* entry = FindEntry(entryName);
    return entry ? entry->GetTween() : nullptr;
}

void TweenEngine::Update(int ms) {
    walkDepth_++;
    auto it = entries.begin();
    while (it != entries.end()) {
        // Read before the entry's update, because the tween's own events can change the map as
        // well as the event fired below.
        unsigned seen = changeCount_;
        TweenEntry* entry = it->second.get();
        if (entry->Update(ms)) FireEvent(this, kTweenEntryEnded, entry);
        // Unchanged: the next entry. Changed by a listener: the first entry
        // named after this one (which is still alive, retired at worst).
        if (changeCount_ == seen)
            ++it;
        else
            it = entries.upper_bound(entry->GetName());
    }
    // A listener may call Update again; only the outermost walk may destroy retired entries, since
    // outer walks still hold pointers to them.
    if (--walkDepth_ == 0) retired_.clear();
}

void TweenEngine::Free() {
    for (auto& [entryName, entry] : entries) {
        entry->Free();
        // Moving the pointer out leaves a null in the map until the clear below; outside a walk,
        // that clear destroys the entries at once.
        if (walkDepth_ > 0) retired_.push_back(std::move(entry));
    }
    entries.clear();
    changeCount_++;
}
