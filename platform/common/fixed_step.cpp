/*
 * Banks elapsed time in lag_ and pays it out in whole steps.
 */
#include "platform/common/fixed_step.h"

void FixedStep::Reset(double now) {
    last_ = now;
    lag_ = 0;
}

int FixedStep::Advance(double now, double step) {
    // A clock running backwards adds no time.
    if (now > last_) lag_ += now - last_;
    last_ = now;
    int ticks = 0;
    while (lag_ >= step && ticks < kMaxBurst) {
        lag_ -= step;
        ++ticks;
    }
    // Step 10, lag 75: four ticks run, then 35 is dropped.
    if (lag_ >= step) lag_ = 0;  // still behind: the backlog is dropped
    return ticks;
}

double FixedStep::UntilNextTick(double now, double step) const {
    const double left = step - lag_ - (now - last_);
    return left > 0 ? left : 0;
}
