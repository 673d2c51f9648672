// The cog that keeps a stage's named tweens: every tick it advances each
// running tween (in name order), copies the value into the bound properties
// and announces each entry whose tween has just stopped (event 1000, data the
// TweenEntry).
//
// Listeners may add tweens or free the engine from inside the walk: an entry
// added under a later name is reached in the same walk, one under an earlier
// name on the next tick, and after Free the walk ends.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/cog.h"
#include "framework/tween/tween.h"
#include "framework/tween/tween_entry.h"

inline constexpr int kTweenEntryEnded = 1000;

class TweenEngine : public Cog {
  public:
    TweenEngine* New(const std::string& engineName);

    // A new entry under that name; a taken name keeps its old entry and the
    // given tween is dropped. Returns the added tween, or null.
    Tween* AddTween(std::unique_ptr<Tween> tween, const std::string& entryName);
    // Nothing for a name without an entry.
    void Bind(const std::string& entryName, ObjectWithFloatProperties* target,
              const std::string& property, float scale, float offset);
    void Unbind(const std::string& entryName, ObjectWithFloatProperties* target,
                const std::string& property);
    // Null for a name without an entry.
    Tween* GetTween(const std::string& entryName) const;

    void Update(int ms) override;
    // Frees every entry and empties `entries`.
    void Free() override;

    // Ordered by name, char by char.
    std::map<std::string, std::unique_ptr<TweenEntry>, std::less<>> entries;

  private:
    TweenEntry* FindEntry(const std::string& entryName) const;

    int walkDepth_ = 0;
    // Bumped whenever `entries` changes, so a walk knows to find its place again.
    unsigned changeCount_ = 0;
    // Entries freed during a walk live until the walk is over.
    std::vector<std::unique_ptr<TweenEntry>> retired_;
};
