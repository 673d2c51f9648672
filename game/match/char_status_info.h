// A timed status effect of a character: its kind and the milliseconds left.
#pragma once

#include <cstdint>

// Own effects (given by the player's own items) and inflicted effects (put on
// it by the opponent). 0 is no effect.
enum CharStatusKind : std::int32_t {
    kStatusNone = 0,
    kStatusDiggingPower = 1,
    kStatusTurbo = 2,
    kStatusConfused = 3,
    kStatusSlow = 4,
};

// How long the items' effects last.
inline constexpr int kStatusEffectMs = 5000;

class CharStatusInfo {
  public:
    std::int32_t time = 0;  // ms left
    std::int32_t kind = kStatusNone;

    void Set(int newKind, int ms) {
        kind = newKind;
        time = ms;
    }
    void Clear() { Set(kStatusNone, 0); }
    int Time() const { return time; }
    int Kind() const { return kind; }
    // Never below 0; the effect ends when the time has run out.
    void CountDown(int ms) {
        time -= ms;
        if (time < 0) time = 0;
        if (time == 0) kind = kStatusNone;
    }
};
