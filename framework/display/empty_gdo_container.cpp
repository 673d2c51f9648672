/*
 * Initialises a display object, then turns culling off, which GDO::New had turned on.
 */
#include "framework/display/empty_gdo_container.h"

EmptyGDOContainer* EmptyGDOContainer::New() {
    GDO::New();
    cullingOff = true;
    return this;
}
