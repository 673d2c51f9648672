// SIGTERM (a logout, a shutdown), SIGINT (Ctrl+C in the game's terminal) and
// SIGHUP (that terminal closed) end the game as its EXIT does: the handler only
// records the signal, and the main loop ends at its next turn, which stores the
// state and returns normally. Signals that come together (a closed terminal
// sends SIGHUP twice, a logout SIGTERM and then SIGHUP) count as that one
// stop; one that comes later, while the game is still ending, ends it at once.
#pragma once

// While one lives (the main loop's run), the three signals are caught; one
// that was ignored when it was made (a background job of a script) stays
// ignored. The old dispositions come back when it goes. One at a time.
class StopSignals {
  public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The first signal caught since the latest one was made, or 0.
    static int Caught();
};

// Within this long of the first signal caught, another one is part of the same
// stop; later, it ends the game at once (a player's second Ctrl+C).
constexpr long long kStopSignalsTogetherNs = 1'000'000'000;
