// Apart from fresh_globals.cpp, so that a test of the framework alone never
// pulls the game data in.
#include "game/data/game_globals.h"
#include "tests/support/fresh_globals.h"

// The base resets the framework's globals first on the way in and last on the
// way out.
FreshGameGlobals::FreshGameGlobals() {
    ResetGameGlobals();
}

FreshGameGlobals::~FreshGameGlobals() {
    ResetGameGlobals();
}

void FreshGameGlobals::Reset() {
    ResetGameGlobals();
    FreshGlobals::Reset();
}
