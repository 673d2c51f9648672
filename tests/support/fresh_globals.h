// The globals the game keeps, back at their start when a test begins and again
// when it ends, so that no test leaks state into the next. Hold one as the
// first member of a fixture: it resets before the other members are made and
// after they are gone.
//
// Each concern has its one reset, in the header that owns it:
//   the event list        ClearAllListenersForTests   (framework/app/events.h)
//   the fonts             FreeGlobalFonts             (framework/text/font.h)
//   the texture registry  ClearTextureRegistry        (framework/display/texture_registry.h)
//   the screen            ResetScreen                 (framework/app/screen.h)
//   the random seed       ResetRandomSeed             (framework/app/random.h)
//   the input devices     ReleaseInputHardware        (framework/input/input_devices.h)
//   the game data         ResetGameGlobals            (game/data/game_globals.h)
#pragma once

// The framework's globals.
class FreshGlobals {
  public:
    FreshGlobals();
    ~FreshGlobals();
    FreshGlobals(const FreshGlobals&) = delete;
    FreshGlobals& operator=(const FreshGlobals&) = delete;
    static void Reset();
};

// The game data as well (players, options, statistics, saved document, mode),
// dropped before the framework's globals. What the application module makes
// (InitGameGlobals) its ReleaseGameGlobals takes down.
class FreshGameGlobals : public FreshGlobals {
  public:
    FreshGameGlobals();
    ~FreshGameGlobals();
    static void Reset();
};
