/*
 * Draws a rectangle around the local origin, either filled or as four line segments, reaching half
 * its width and height to each side: 10 by 4 spans -5 to 5 and -2 to 2.
 */
#include "framework/display/rectangle_gdo.h"

#include "platform/platform.h"

RectangleGDO* RectangleGDO::New(float w, float h, bool outline) {
    GDOWithSize::New(w, h);
    outlineOnly = outline;
    return this;
}

void RectangleGDO::Draw() {
    const float w = width;
    const float h = height;
    if (outlineOnly) {
        DrawLineSegment(-w / 2, -h / 2, w / 2, -h / 2);
        DrawLineSegment(w / 2, -h / 2, w / 2, h / 2);
        DrawLineSegment(w / 2, h / 2, -w / 2, h / 2);
        DrawLineSegment(-w / 2, h / 2, -w / 2, -h / 2);
    } else {
        FillRectangle(-w / 2, -h / 2, w, h);
    }
}
