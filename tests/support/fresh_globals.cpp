/*
 * The constructor and the destructor both run the static Reset, which a test may also call midway;
 * it puts back one piece of global state after another.
 */
#include "tests/support/fresh_globals.h"

#include "framework/app/events.h"
#include "framework/app/random.h"
#include "framework/app/screen.h"
#include "framework/display/texture_registry.h"
#include "framework/input/input_devices.h"
#include "framework/text/font.h"

FreshGlobals::FreshGlobals() {
    Reset();
}

FreshGlobals::~FreshGlobals() {
    Reset();
}

void FreshGlobals::Reset() {
    // Fonts first: their pages are registered textures.
    FreeGlobalFonts();
    ClearTextureRegistry();
    ClearAllListenersForTests();
    ResetScreen();
    ResetRandomSeed();
    ReleaseInputHardware();
}
