// The match's clock as the heads-up display reads it. The match stage
// implements it; outside a match the clock is absent.
#pragma once

class MatchClock {
  public:
    // A match lasts this long (ms of match time).
    static constexpr int kMatchLength = 150000;

    virtual ~MatchClock() = default;
    // Match time left in ms, 0 .. kMatchLength.
    virtual int GetTimeLeft() const = 0;
};

// The current stage when it is the match stage, else null.
MatchClock* CurrentMatchClock();
