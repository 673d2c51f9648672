// The fixed-step accumulator of the main loop: at most kMaxBurst ticks before
// each render; a backlog still left after a burst is dropped.
#pragma once

class FixedStep {
  public:
    static constexpr int kMaxBurst = 4;

    // Starts afresh at `now` (seconds) with no backlog, e.g. after a pause.
    void Reset(double now);
    // The ticks to run now for a step of `step` seconds.
    int Advance(double now, double step);
    // Seconds from `now` until the next tick is due (0 when already due).
    double UntilNextTick(double now, double step) const;

  private:
    double last_ = 0;
    double lag_ = 0;
};
