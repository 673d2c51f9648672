// The game data made once, at the first stage creation, and kept for the run:
// the two fonts, the options, the statistics, both players, the input devices
// (the four joystick ports, then the keyboard with the mouse) and the saved data.
#pragma once

// The one-time set-up; does nothing after its first call.
void InitGameGlobals();
// True once InitGameGlobals has run.
bool GameGlobalsMade();
// Drops everything InitGameGlobals made and clears the game data (the end of a
// run, or between tests), so the next InitGameGlobals starts afresh.
void ReleaseGameGlobals();

inline constexpr int kJoystickPorts = 4;
