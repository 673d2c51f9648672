// Apart from fresh_globals.cpp, so that a test of the framework alone never
// pulls the game data in.
#include "game/data/game_globals.h"
#include "tests/support/fresh_globals.h"

FreshGameGlobals::FreshGameGlobals() {
    Reset();
}

FreshGameGlobals::~FreshGameGlobals() {
    Reset();
}

void FreshGameGlobals::Reset() {
    ResetGameGlobals();
    FreshGlobals::Reset();
}
