// A display object with ordered children, a tint and an alpha.
//
// A GDO owns its children; `parent` is a non-owning back reference. Children
// are walked by position with the count taken when the walk begins, so a child
// may move or remove itself (or a sibling) during Update without harm.
//
// Freeing and destroying are two steps: Free releases what an object holds
// (its listener entries, its textures) and empties its child list; the objects
// themselves are destroyed when the last owner lets go. A destroyed listener
// takes its event entries with it (see EventListener), and a destroyed object
// the entries that listen to it, so an object dropped without Free leaves
// nothing behind that points at it.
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
    [[nodiscard]] std::unique_ptr<GDO> Detach();
    // The child leaves the list and is handed to the caller (null out of range).
    [[nodiscard]] std::unique_ptr<GDO> RemoveChildAt(int index);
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
    // Frees every child (in order), then empties the list. Inside a
    // DeferredRelease scope the children outlive the list until the scope ends.
    void Free() override;

    // "alpha", "tint.r", "tint.g", "tint.b", then the base properties.
    bool SetFloatProperty(const std::string& propertyName, float value) override;
};

// While one of these is alive, GDO::Free hands the children it lets go of to
// it instead of destroying them; they are destroyed when the outermost scope
// ends. A stage opens one around its Free, so that a cog freed after the
// display tree can still reach the display objects it knows.
class DeferredRelease {
  public:
    DeferredRelease();
    ~DeferredRelease();
    DeferredRelease(const DeferredRelease&) = delete;
    DeferredRelease& operator=(const DeferredRelease&) = delete;

    static bool Active();
    // Keeps the object until the outermost scope ends (destroys it at once
    // when no scope is open).
    static void Keep(std::unique_ptr<GDO> object);
};
