/*
 * Moves a value through passes, each running from segmentFrom to segmentTo. Update feeds the time
 * to SetTime, which either computes the value from the ease or ends the pass by stopping, starting
 * over or turning back. startValue and endValue keep the full range for Restart and Reset, while
 * StartTo replaces only the segment.
 */
#include "framework/tween/tween.h"

#include <utility>

#include "framework/app/events.h"

Tween* Tween::New(float from, float to, int durationMs, std::shared_ptr<EaseFunction> easeFn,
                  bool loops, bool yoyos) {
    startValue = segmentFrom = value = from;
    endValue = segmentTo = to;
    duration = durationMs;
    ease = std::move(easeFn);
    loop = loops;
    yoyo = yoyos;
    running = false;
    elapsed = 0;
    return this;
}

void Tween::Announce(int eventId) {
    if (eventsOn) FireEvent(this, eventId, nullptr);
}

void Tween::Restart() {
    passCount = 0;
    elapsed = 0;
    segmentFrom = startValue;
    segmentTo = endValue;
    value = startValue;
    // With equal ends there is nothing to move: no event goes out and the running flag keeps its
    // state.
    if (startValue != endValue) {
        Announce(kTweenStarted);
        running = true;
    }
}

void Tween::Start() {
    // Elapsed time is kept, so a paused pass goes on where it was; after Stop, which zeroes it,
    // the segment plays from segmentFrom again.
    if (value != segmentTo) {
        Announce(kTweenStarted);
        running = true;
    }
}

void Tween::StartTo(float target) {
    elapsed = 0;
    // Starting at the current value avoids a jump when a moving tween is redirected; the new pass
    // takes the full duration however short the way is.
    segmentFrom = value;
    segmentTo = target;
    if (segmentFrom != segmentTo) {
        Announce(kTweenStarted);
        running = true;
    }
}

void Tween::Pause() {
    Announce(kTweenPaused);
    running = false;
}

void Tween::Stop() {
    Announce(kTweenStopped);
    elapsed = 0;
    running = false;
}

void Tween::Reset() {
    segmentFrom = startValue;
    segmentTo = endValue;
    value = startValue;
}

void Tween::SetRange(float from, float to) {
    // Value and elapsed time stay, so a running tween takes up the new range at its next update.
    startValue = segmentFrom = from;
    endValue = segmentTo = to;
}

float Tween::SetTime(int t) {
    elapsed = t;
    // A pass without duration ends at once instead of dividing by zero.
    if (duration > 0 && t <= duration) {
        // A time equal to the duration still belongs to the pass: with duration 100 and ticks of
        // 50, the second tick computes the end value and the third ends the pass.
        float change = segmentTo - segmentFrom;
        float d = static_cast<float>(duration);
        float ft = static_cast<float>(t);
        value = ease ? ease->Ease(ft, segmentFrom, change, d) : change * ft / d + segmentFrom;
        return value;
    }
    // The pass has ended; the time overshooting its end is dropped.
    value = segmentTo;
    if (!loop && !yoyo) {
        Announce(kTweenStopped);
        running = false;
        elapsed = 0;
    } else {
        // A yoyo without loop gets two passes, out and back: the first end counts 1 and turns, the
        // second counts 2 and stops.
        passCount++;
        if (!yoyo) {
            Announce(kTweenLooped);
            elapsed = 0;
        } else if (passCount < 2 || loop) {
            Announce(kTweenTurned);
            // The value already stands at segmentTo, so this swaps the ends: 0 to 10 becomes 10 to
            // 0. Differing ends also announce a start after the turn.
            StartTo(segmentFrom);
        } else {
            Stop();
        }
    }
    Announce(kTweenPassEnded);
    return value;
}

void Tween::Update(int ms) {
    if (running) SetTime(elapsed + ms);
}

TweenWithName* TweenWithName::New(const std::string& tweenName, float from, float to,
                                  int durationMs, std::shared_ptr<EaseFunction> easeFn, bool loops,
                                  bool yoyos) {
    Tween::New(from, to, durationMs, std::move(easeFn), loops, yoyos);
    name = tweenName;
    return this;
}

TweenWithDelay* TweenWithDelay::New(float from, float to, int durationMs,
                                    std::shared_ptr<EaseFunction> easeFn, int delayMs) {
    Tween::New(from, to, durationMs, std::move(easeFn), false, false);
    delay = delayMs;
    delayElapsed = 0;
    return this;
}

void TweenWithDelay::Restart() {
    Tween::Restart();
    delayElapsed = 0;
}

void TweenWithDelay::Update(int ms) {
    if (!running) return;
    // With a delay of 100 and ticks of 30, three ticks only wait; the fourth reaches 120 and moves
    // the tween by 30, not 20.
    delayElapsed += ms;
    // The tick on which the delay runs out advances the tween by that whole tick.
    if (delayElapsed >= delay) SetTime(elapsed + ms);
}
