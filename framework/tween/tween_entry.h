// One named tween of a TweenEngine and the float properties it drives: each
// bound property follows the tween's value × scale + offset.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/app/interfaces.h"
#include "framework/tween/tween.h"

// The target is not owned: whoever frees it unbinds it first.
class TweenBinding {
  public:
    TweenBinding* New(ObjectWithFloatProperties* bindTarget, const std::string& propertyName,
                      float bindScale, float bindOffset);

    ObjectWithFloatProperties* target = nullptr;
    std::string property;
    float scale = 0.0f;
    float offset = 0.0f;
};

class TweenEntry : public Object, public Resource {
  public:
    TweenEntry() = default;
    TweenEntry(const TweenEntry&) = delete;
    TweenEntry& operator=(const TweenEntry&) = delete;

    // Takes the tween; no bindings yet.
    TweenEntry* New(std::unique_ptr<Tween> entryTween, const std::string& entryName);

    void AddBinding(ObjectWithFloatProperties* target, const std::string& property, float scale,
                    float offset);
    // The first binding with that very target and that property name.
    void RemoveBinding(ObjectWithFloatProperties* target, const std::string& property);

    // Advances a running tween and copies its value into every binding; true
    // when the tween stopped running on this update.
    bool Update(int ms);

    Tween* GetTween() const { return tween.get(); }
    const std::string& GetName() const { return name; }
    // Drops the bindings (the tween stays with the entry).
    void Free() override;

    std::unique_ptr<Tween> tween;
    std::string name;
    std::vector<TweenBinding> bindings;
};
