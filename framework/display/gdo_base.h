// The base of every display object (and of Window): placement, flags, name and
// the bounding circle used for culling.
#pragma once

#include <string>

#include "framework/app/interfaces.h"
#include "framework/display/circle.h"
#include "framework/display/vector.h"
#include "platform/platform.h"

class GDOBase : public Object,
                public ObjectWithFloatProperties,
                public Drawable,
                public Updateable {
  public:
    bool visible = false;
    Vector position;
    float rotation = 0;  // degrees
    Vector scale;
    Circle bounds;  // window pixels, refreshed while drawing
    Vector boundA;  // scratch for UpdateBoundingCircle
    Vector boundB;
    bool enabled = false;
    std::string name;

    GDOBase() = default;
    GDOBase(const GDOBase&) = delete;
    GDOBase& operator=(const GDOBase&) = delete;

    // Working defaults: visible, enabled, scale 1, at the origin, unnamed.
    GDOBase* New();
    // Returns the object, so creation and naming chain.
    GDOBase* SetName(const std::string& newName);

    virtual float Width() { return 0; }
    virtual float Height() { return 0; }

    // The circle around the object's rectangle (centred on its origin) under
    // the matrix; written into `bounds`, which is returned.
    Circle& UpdateBoundingCircle(const Mat2D& matrix);

    bool IsVisible() override { return visible; }
    void Draw() override {}
    bool IsActive() override { return enabled; }
    void Update(int ms) override {}
    // "rotation", "scale.x", "scale.y", "scale", "position.x", "position.y",
    // "enabled", "visible".
    bool SetFloatProperty(const std::string& propertyName, float value) override;
};
