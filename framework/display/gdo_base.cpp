/*
 * Resets a display object to working defaults, derives its culling circle from a transform and
 * sets its numeric properties by name. The circle is worked out afresh from the matrix and the
 * virtual Width and Height, so bounds describes only the last matrix passed.
 */
#include "framework/display/gdo_base.h"

#include <algorithm>
#include <cmath>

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
    const float halfW = Width() * 0.5f;
    const float halfH = Height() * 0.5f;
    bounds.centre.Set(matrix.tx, matrix.ty);
    // Zero times an infinite term is NaN, not zero, so a matrix that is not finite takes the full
    // calculation.
    if (halfW == 0 && halfH == 0 && std::isfinite(matrix.ix + matrix.iy + matrix.jx + matrix.jy)) {
        // Most containers have no size: both corners map onto the centre.
        boundA.Set(0, 0);
        boundB.Set(0, 0);
        bounds.radius = 0;
        return bounds;
    }
    // Two corners are enough, as the other two mirror them through the centre. A 6 by 8 object
    // under an unscaled matrix gives (3, 4) and (3, -4), so radius 5; a skew makes the two lengths
    // differ.
    boundA.Set(halfW, halfH);
    boundB.Set(halfW, -halfH);
    boundA.Transform(matrix);
    boundB.Transform(matrix);
    // Taking the translation off again leaves offsets from the centre, whose lengths are the
    // candidate radii.
    boundA.Set(boundA.x - matrix.tx, boundA.y - matrix.ty);
    boundB.Set(boundB.x - matrix.tx, boundB.y - matrix.ty);
    // One square root: the root of the larger square is the larger length.
    const float squareA = boundA.x * boundA.x + boundA.y * boundA.y;
    const float squareB = boundB.x * boundB.x + boundB.y * boundB.y;
    bounds.radius = std::sqrt(std::max(squareA, squareB));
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
