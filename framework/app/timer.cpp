/*
 * Counts down on update ticks and fires an event at zero, then rewinds or leaves the stage.
 */
#include "framework/app/timer.h"

#include "framework/app/events.h"

Timer* Timer::New(const std::string& timerName, int durationMs, bool repeats, Object* carried) {
    Cog::New(timerName);
    duration = durationMs;
    repeat = repeats;
    data = carried;
    remaining = duration;
    return this;
}

void Timer::Stop() {
    remaining = duration;
    active = false;
}

void Timer::Update(int ms) {
    // Overshoot is dropped: with 5 ms left, a 16 ms tick fires once and a repeat starts from the
    // full duration.
    remaining -= ms;
    if (remaining <= 0) Fire();
}

void Timer::Fire() {
    ++fireCount;
    remaining = 0;
    FireEvent(this, kTimerEvent, nullptr);
    // Whatever a listener did to the countdown is overridden here.
    Stop();
    if (repeat) {
        active = true;
    } else {
        RemoveFromStage();
    }
}
