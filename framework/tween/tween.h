// A tween moves one float from a start value to an end value over a duration,
// shaped by an ease; it can loop, swing back and forth (yoyo) and announce its
// turning points as events (ids below, source the tween, no data).
#pragma once

#include <memory>
#include <string>

#include "framework/app/interfaces.h"
#include "framework/app/object.h"

// Event ids fired by a tween while its `eventsOn` is true.
inline constexpr int kTweenStopped = 100;    // Stop, or the last pass has ended
inline constexpr int kTweenPaused = 200;     // Pause
inline constexpr int kTweenStarted = 300;    // Restart, Start or StartTo set it running
inline constexpr int kTweenTurned = 400;     // a yoyo pass ended and it turns back
inline constexpr int kTweenLooped = 500;     // a looping pass ended and starts over
inline constexpr int kTweenPassEnded = 600;  // last event of every pass end

class Tween : public Object, public Updateable {
  public:
    // Returns the tween, so creation chains.
    Tween* New(float from, float to, int durationMs, std::shared_ptr<EaseFunction> ease, bool loop,
               bool yoyo);

    // From the start value again, with the pass count cleared.
    virtual void Restart();
    // Continues from where it stands towards the current segment's end.
    void Start();
    // A new pass from the current value to `target`.
    void StartTo(float target);
    void Pause();
    void Stop();
    // Back to the start value; leaves `running` alone.
    void Reset();
    void SetRange(float from, float to);
    // Jumps to time t of the current pass and handles the pass's end.
    float SetTime(int t);

    bool IsActive() override { return running; }
    void Update(int ms) override;

    float GetValue() const { return value; }
    bool IsRunning() const { return running; }

    // The ease is shared: one ease object may shape many tweens.
    std::shared_ptr<EaseFunction> ease;
    int duration = 0;
    bool loop = false;
    bool yoyo = false;
    bool running = false;
    float startValue = 0.0f;
    float endValue = 0.0f;
    float segmentFrom = 0.0f;
    float segmentTo = 0.0f;
    int elapsed = 0;
    float value = 0.0f;
    int passCount = 0;
    bool eventsOn = false;

  private:
    void Announce(int eventId);
};

class TweenWithName : public Tween {
  public:
    TweenWithName* New(const std::string& tweenName, float from, float to, int durationMs,
                       std::shared_ptr<EaseFunction> ease, bool loop, bool yoyo);
    const std::string& GetName() const { return name; }

    std::string name;
};

// Waits `delay` milliseconds after each start before it begins to move.
class TweenWithDelay : public Tween {
  public:
    TweenWithDelay* New(float from, float to, int durationMs, std::shared_ptr<EaseFunction> ease,
                        int delayMs);
    void Restart() override;
    void Update(int ms) override;

    int delay = 0;
    int delayElapsed = 0;
};
