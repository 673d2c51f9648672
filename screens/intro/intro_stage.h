// The studio's intro, the first stage of every run: the logo base on black,
// the monster rising behind it while it grows from nothing, the web address
// revealed beneath, a hold, a fade to black, then the title without the
// closing wipe. It takes no input and always runs its five seconds.
#pragma once

#include "framework/app/interfaces.h"
#include "framework/app/stage.h"

class TweenEngine;

class IntroStage : public Stage, public EventListener {
  public:
    static constexpr int kMonsterRiseMs = 2000;
    static constexpr int kHoldMs = 1500;
    static constexpr int kFadeMs = 1500;
    static constexpr int kUrlRevealMs = 3000;
    static constexpr float kUrlWidth = 300;

    // Null until the second load step.
    TweenEngine* tweenEngine = nullptr;

    // Three load steps: the pictures, the tweens, the hold timer.
    IntroStage* New();
    void LoadStep(int step) override;
    // The monster's rise starts the hold timer, the timer starts the fade,
    // the end of the fade hands over to the title.
    void OnEvent(Object* source, int eventId, Object* data) override;
    void Free() override;
};
