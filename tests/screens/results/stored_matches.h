// Player 1's match counters as a state file holds them, read with the game's
// own reader. Free of the game's and the platform's headers, so that a test
// that talks to the X server (whose Xlib names clash with theirs) can use it.
#pragma once

#include <array>
#include <string>

struct StoredCounters {
    int matches = 0;
    int victories = 0;
    int draws = 0;
};

// The game modes as the game numbers them.
constexpr int kStoredSingleMode = 0;
constexpr int kStoredModeCount = 4;

struct StoredMatches {
    bool decoded = false;  // false: missing, or the game would start from the defaults
    std::array<StoredCounters, kStoredModeCount> modes;
};

StoredMatches ReadStoredMatches(const std::string& statePath);
