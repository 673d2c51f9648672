/*
 * Resets the display object, then stores the size its Width and Height report.
 */
#include "framework/display/gdo_with_size.h"

GDOWithSize* GDOWithSize::New(float w, float h) {
    GDO::New();
    width = w;
    height = h;
    return this;
}
