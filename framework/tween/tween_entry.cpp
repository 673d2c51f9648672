/*
 * Ties one owned tween to the float properties it drives. Update advances the tween, writes its
 * scaled and shifted value through the bindings and reports a stop to the caller.
 */
#include "framework/tween/tween_entry.h"

#include <utility>

TweenBinding* TweenBinding::New(ObjectWithFloatProperties* bindTarget,
                                const std::string& propertyName, float bindScale,
                                float bindOffset) {
    target = bindTarget;
    property = propertyName;
    scale = bindScale;
    offset = bindOffset;
    return this;
}

TweenEntry* TweenEntry::New(std::unique_ptr<Tween> entryTween, const std::string& entryName) {
    tween = std::move(entryTween);
    name = entryName;
    bindings.clear();
    return this;
}

void TweenEntry::AddBinding(ObjectWithFloatProperties* target, const std::string& property,
                            float scale, float offset) {
    // Duplicates are not looked for: binding the same property twice writes it twice per update,
    // the later binding last.
    bindings.emplace_back().New(target, property, scale, offset);
}

void TweenEntry::RemoveBinding(ObjectWithFloatProperties* target, const std::string& property) {
    for (auto it = bindings.begin(); it != bindings.end(); ++it) {
        if (it->target == target && it->property == property) {
            // Erasing invalidates the iterator, so the search must end here; a duplicate binding
            // needs another call.
            bindings.erase(it);
            return;
        }
    }
}

bool TweenEntry::Update(int ms) {
    // An idle tween gives false, so a stop is reported once, and one made between updates is not
    // reported here.
    if (!tween || !tween->IsRunning()) return false;
    if (tween->IsActive()) tween->Update(ms);
    // Read after the update, so the end value still reaches the bindings on the stopping tick.
    // With scale 2 and offset 5, a value of 10 sets 25.
    float v = tween->GetValue();
    // By position with the length read again: a listener of the tween's own
    // events may have dropped the bindings meanwhile.
    for (std::size_t i = 0; i < bindings.size(); i++) {
        const TweenBinding& binding = bindings[i];
        if (binding.target)
            binding.target->SetFloatProperty(binding.property, v * binding.scale + binding.offset);
    }
    return !tween->IsRunning();
}

void TweenEntry::Free() {
    bindings.clear();
}
