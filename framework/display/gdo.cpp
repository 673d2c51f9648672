#include "framework/display/gdo.h"

#include <algorithm>
#include <cmath>

#include "framework/app/events.h"
#include "framework/display/color_stack.h"
#include "platform/platform.h"

GDO::~GDO() {
    RemoveEntriesForSource(this);
}

GDO* GDO::New() {
    GDOBase::New();
    tint.Set(255, 255, 255);
    alpha = 1.0f;
    // Children and parent start empty at construction; they are left alone here so
    // that an object may be initialised after it was added (AddChild(...)->New()).
    cullingOff = false;
    return this;
}

GDO* GDO::AddChild(std::unique_ptr<GDO> child, int index) {
    if (!child) return nullptr;
    GDO* raw = child.get();
    raw->parent = this;
    if (index >= 0 && index < ChildCount()) {
        children.insert(children.begin() + index, std::move(child));
    } else {
        children.push_back(std::move(child));
    }
    return raw;
}

GDO* GDO::AddChild(GDO* child, int index) {
    if (!child || !child->parent) return nullptr;
    // Hanging an object below itself would make it own itself.
    for (const GDO* p = this; p; p = p->parent) {
        if (p == child) return nullptr;
    }
    return AddChild(child->Detach(), index);
}

GDO* GDO::AddChildAt(GDO* child, int index, float x, float y) {
    GDO* moved = AddChild(child, index);
    if (moved) moved->position.Set(x, y);
    return moved;
}

std::unique_ptr<GDO> GDO::Detach() {
    if (!parent) return nullptr;
    GDO* from = parent;
    const int at = from->IndexOfChild(this);
    parent = nullptr;
    if (at < 0) return nullptr;
    std::unique_ptr<GDO> owned = std::move(from->children[at]);
    from->children.erase(from->children.begin() + at);
    return owned;
}

std::unique_ptr<GDO> GDO::RemoveChildAt(int index) {
    if (index < 0 || index >= ChildCount()) return nullptr;
    std::unique_ptr<GDO> owned = std::move(children[index]);
    children.erase(children.begin() + index);
    if (owned) owned->parent = nullptr;
    return owned;
}

void GDO::SwapChildren(int a, int b) {
    if (a < 0 || b < 0 || a >= ChildCount() || b >= ChildCount()) return;
    std::swap(children[a], children[b]);
}

GDO* GDO::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children[index].get();
}

int GDO::IndexOfChild(const GDO* child) const {
    for (int i = 0; i < ChildCount(); ++i) {
        if (children[i].get() == child) return i;
    }
    return -1;
}

int GDO::IndexOfChildNamed(const std::string& childName) const {
    for (int i = 0; i < ChildCount(); ++i) {
        if (children[i] && children[i]->name == childName) return i;
    }
    return -1;
}

GDO* GDO::GetChildByName(const std::string& childName) const {
    return GetChild(IndexOfChildNamed(childName));
}

void GDO::Update(int ms) {
    // Count taken at the start; positions re-read, so children may leave meanwhile.
    const int count = ChildCount();
    for (int i = 0; i < count && i < ChildCount(); ++i) {
        GDO* child = children[i].get();
        if (child && child->IsActive()) child->Update(ms);
    }
}

namespace {
// GDO::Render calls in progress. Inside a drawn tree the platform holds the
// current colour (every colour change goes through the colour stack), so
// nested objects may skip telling it what it already has.
int renderDepth = 0;
}  // namespace

void GDO::Render() {
    if (!IsVisible()) return;
    PushTransform();
    const float inheritedAlpha = CurrentDrawAlpha();
    // Identity steps are left out: most objects are neither turned nor scaled.
    if (position.x != 0 || position.y != 0) TranslateTransform(position.x, position.y);
    if (scale.x != 1 || scale.y != 1) ScaleTransform(scale.x, scale.y);
    if (rotation != 0) RotateTransform(rotation);
    if (!cullingOff && !UpdateBoundingCircle(CurrentTransform()).IsOnScreen()) {
        PopTransform();
        return;
    }
    PushColor();
    // The tint replaces the inherited colour; the alpha multiplies.
    if (renderDepth == 0) {
        SetCurrentColor(tint.r, tint.g, tint.b);
    } else {
        SetCurrentColorInSync(tint.r, tint.g, tint.b);
    }
    const float drawAlpha = std::clamp(alpha * inheritedAlpha, 0.0f, 1.0f);
    if (drawAlpha != inheritedAlpha) SetDrawAlpha(drawAlpha);
    ++renderDepth;
    Draw();
    const int count = ChildCount();
    for (int i = 0; i < count && i < ChildCount(); ++i) {
        GDO* child = children[i].get();
        if (child && child->visible) child->Render();
    }
    --renderDepth;
    if (CurrentDrawAlpha() != inheritedAlpha) SetDrawAlpha(inheritedAlpha);
    PopTransform();
    PopColorInSync();
}

void GDO::Free() {
    const int count = ChildCount();
    for (int i = 0; i < count && i < ChildCount(); ++i) {
        if (children[i]) children[i]->Free();
    }
    if (DeferredRelease::Active()) {
        for (auto& child : children) DeferredRelease::Keep(std::move(child));
    }
    children.clear();
}

namespace {
int releaseDepth = 0;
// Never destroyed: an object kept here frees its textures when it goes, which
// must not happen among the exit handlers.
std::vector<std::unique_ptr<GDO>>& KeptObjects() {
    static auto* kept = new std::vector<std::unique_ptr<GDO>>();
    return *kept;
}
}  // namespace

DeferredRelease::DeferredRelease() {
    ++releaseDepth;
}

DeferredRelease::~DeferredRelease() {
    if (--releaseDepth > 0) return;
    // Taken out first: a destructor must not find the list half destroyed.
    std::vector<std::unique_ptr<GDO>> doomed = std::move(KeptObjects());
    KeptObjects().clear();
    doomed.clear();
}

bool DeferredRelease::Active() {
    return releaseDepth > 0;
}

void DeferredRelease::Keep(std::unique_ptr<GDO> object) {
    if (!object) return;
    if (releaseDepth > 0) KeptObjects().push_back(std::move(object));
}

bool GDO::SetFloatProperty(const std::string& propertyName, float value) {
    static const std::string kR = "r", kG = "g", kB = "b";
    if (propertyName == "alpha") {
        alpha = value;
        return true;
    }
    if (propertyName == "tint.r") return tint.SetFloatProperty(kR, value);
    if (propertyName == "tint.g") return tint.SetFloatProperty(kG, value);
    if (propertyName == "tint.b") return tint.SetFloatProperty(kB, value);
    return GDOBase::SetFloatProperty(propertyName, value);
}
