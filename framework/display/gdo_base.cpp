#include "framework/display/gdo_base.h"

#include <algorithm>

GDOBase* GDOBase::New() {
    visible = true;
    enabled = true;
    position.Set(0, 0);
    scale.Set(1, 1);
    rotation = 0;
    name.clear();
    bounds.New(0, 0, 0);
    boundA.Set(0, 0);
    boundB.Set(0, 0);
    return this;
}

GDOBase* GDOBase::SetName(const std::string& newName) {
    name = newName;
    return this;
}

Circle& GDOBase::UpdateBoundingCircle(const Mat2D& matrix) {
    boundA.Set(Width() * 0.5f, Height() * 0.5f);
    boundB.Set(boundA.x, -boundA.y);
    boundA.Transform(matrix);
    boundB.Transform(matrix);
    bounds.centre.Set(matrix.tx, matrix.ty);
    boundA.Set(boundA.x - matrix.tx, boundA.y - matrix.ty);
    boundB.Set(boundB.x - matrix.tx, boundB.y - matrix.ty);
    bounds.radius = std::max(boundA.Length(), boundB.Length());
    return bounds;
}

bool GDOBase::SetFloatProperty(const std::string& propertyName, float value) {
    if (propertyName == "rotation") {
        rotation = value;
    } else if (propertyName == "scale.x") {
        scale.x = value;
    } else if (propertyName == "scale.y") {
        scale.y = value;
    } else if (propertyName == "scale") {
        scale.Set(value, value);
    } else if (propertyName == "position.x") {
        position.x = value;
    } else if (propertyName == "position.y") {
        position.y = value;
    } else if (propertyName == "enabled") {
        enabled = value != 0;
    } else if (propertyName == "visible") {
        visible = value != 0;
    } else {
        return false;
    }
    return true;
}
