// Player 1's keyboard keys and match counters as a state file holds them, read
// with the game's own reader. Free of the game's and the platform's headers, so that a test that
// talks to the X server (whose Xlib names clash with theirs) can use it.
#pragma once

#include <array>
#include <string>

// Key slots, as the game numbers its actions.
constexpr int kStoredUpSlot = 0;
constexpr int kStoredDownSlot = 1;
constexpr int kStoredNextItemSlot = 7;
constexpr int kStoredSlotCount = 8;

struct StoredKeys {
    bool decoded = false;  // false: the game would start from the defaults
    std::array<std::string, kStoredSlotCount> keys;
};

StoredKeys ReadStoredKeys(const std::string& statePath);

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
