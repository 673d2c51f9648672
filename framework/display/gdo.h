// A display object with ordered children, a tint and an alpha.
//
// A GDO owns its children; `parent` is a non-owning back reference. Children
// are walked by position with the count taken when the walk begins, so a child
// may move or remove itself (or a sibling) during Update without harm.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/app/interfaces.h"
#include "framework/display/gdo_base.h"
#include "framework/display/rgb.h"

class GDO : public GDOBase, public Resource {
  public:
    bool cullingOff = false;
    RGB tint;
    float alpha = 0;
    std::vector<std::unique_ptr<GDO>> children;
    GDO* parent = nullptr;

    GDO() = default;
    ~GDO() override;

    // Tint white, alpha 1, culling on; keeps the tree links (empty after construction).
    GDO* New();

    // Takes a fresh object; inserted at index when 0 <= index < ChildCount(),
    // else appended. Null is ignored. Returns the child.
    GDO* AddChild(std::unique_ptr<GDO> child, int index = -1);
    template <class T>
    T* AddChild(std::unique_ptr<T> child, int index = -1) {
        T* raw = child.get();
        AddChild(std::unique_ptr<GDO>(std::move(child)), index);
        return raw;
    }
    // Moves an object that already stands in a tree (this one included) to
    // this parent. An object without a parent, this object itself or one of
    // its ancestors is refused (returns null): nothing would own it.
    GDO* AddChild(GDO* child, int index = -1);

    template <class T>
    T* AddChildAt(std::unique_ptr<T> child, int index, float x, float y) {
        T* raw = AddChild(std::move(child), index);
        if (raw) raw->position.Set(x, y);
        return raw;
    }
    GDO* AddChildAt(GDO* child, int index, float x, float y);

    // Leaves the parent; the caller receives the object (null without a parent).
    std::unique_ptr<GDO> Detach();
    // The child leaves the list and is handed to the caller (null out of range).
    std::unique_ptr<GDO> RemoveChildAt(int index);
    void SwapChildren(int a, int b);

    GDO* GetChild(int index) const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    int IndexOfChild(const GDO* child) const;
    int IndexOfChildNamed(const std::string& childName) const;
    GDO* GetChildByName(const std::string& childName) const;

    // Updates every enabled child.
    void Update(int ms) override;
    // Draws the subtree under this object's transform, tint and alpha.
    virtual void Render();
    // Frees every child (in order), then empties the list.
    void Free() override;

    // "alpha", "tint.r", "tint.g", "tint.b", then the base properties.
    bool SetFloatProperty(const std::string& propertyName, float value) override;
};
