// A cog that counts down and fires event -8000 (source: the timer, data: null),
// once or repeatedly. A listener reads the timer's own `data`.
#pragma once

#include <string>

#include "framework/app/cog.h"

constexpr int kTimerEvent = -8000;

class Timer : public Cog {
  public:
    int duration = 0;  // ms
    bool repeat = false;
    Object* data = nullptr;  // carried for the listener; not owned
    int remaining = 0;       // ms
    int fireCount = 0;

    Timer* New(const std::string& timerName, int durationMs, bool repeats, Object* carried);

    // Rewinds and switches off.
    void Stop() override;
    void Update(int ms) override;
    // Announces the end, then rewinds: counts again when repeating, else
    // leaves the stage.
    void Fire();
    void Reset() { remaining = duration; }
    // Switches off, keeping the time left.
    void Pause() { active = false; }
};
