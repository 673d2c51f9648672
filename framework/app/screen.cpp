/*
 * Keeps the shared screen geometry and switches the platform's clip between the virtual screen's
 * rectangle and the whole window.
 */
#include "framework/app/screen.h"

#include "framework/display/truncate.h"
#include "platform/platform.h"

Vector screenOffset(0, 0);
Vector screenScale(1, 1);
Vector virtualSize(-1, -1);
ScreenRect screenRect;
bool clippingOn = false;

void ResetScreen() {
    screenOffset.Set(0, 0);
    screenScale.Set(1, 1);
    virtualSize.Set(-1, -1);
    screenRect = {};
    clippingOn = false;
}

void SetScreenRect(float x, float y, float width, float height) {
    // Stores the rectangle only; a clip already in force does not follow until SetClipping runs
    // again.
    screenRect = {x, y, width, height};
}

void SetClipping() {
    SetClipRect(SaturatingTruncate(screenRect.x), SaturatingTruncate(screenRect.y),
                SaturatingTruncate(screenRect.width), SaturatingTruncate(screenRect.height));
    clippingOn = true;
}

void ClearClipping() {
    SetClipRect(0, 0, ScreenWidth(), ScreenHeight());
    clippingOn = false;
}
