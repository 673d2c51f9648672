// Screen geometry of the virtual screen, read by everything that draws.
//
// The virtual screen is scaled uniformly into the window and centred in it.
// Game::SetVirtualResolution computes offset and scale once; Game::OnRender
// refreshes screenRect every frame.
#pragma once

#include "framework/display/vector.h"

struct ScreenRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

// Top-left corner of the virtual screen in window pixels.
extern Vector screenOffset;
// Virtual pixels -> window pixels (both components equal once set).
extern Vector screenScale;
// Size of the virtual screen; a component <= 0 means "the window's own size".
extern Vector virtualSize;
// The window rectangle the virtual screen covers.
extern ScreenRect screenRect;
// True while the clip rectangle is screenRect, false while it is the whole window.
extern bool clippingOn;

void SetScreenRect(float x, float y, float width, float height);
// Clip to screenRect (values truncated); clippingOn = true.
void SetClipping();
// Clip to the whole window; clippingOn = false.
void ClearClipping();
// Every value above back to its start: no offset, scale 1, the window's own
// size, an empty rectangle, clipping off. Sets no clip on the platform.
void ResetScreen();
