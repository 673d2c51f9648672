// The credits: role headings, each followed by the people who filled the
// role, scroll slowly up the screen. Player 1 holds ACCEPT to scroll four
// times as fast or CANCEL to leave early; at the end a blinking "PRESS ANY
// KEY" waits for any key of player 1, then the title returns. A plain stage:
// no overlay and no device hand-out.
#pragma once

#include <memory>
#include <string>

#include "framework/app/stage.h"

class Label;

class CreditsStage : public Stage {
  public:
    // Pixels per update; the credits step a fixed 16 ms whatever the tick took.
    static constexpr float kScrollStep = 0.8f;
    static constexpr float kFastExtraStep = 2.4f;
    static constexpr int kFixedStepMs = 16;
    // The first line starts below the bottom edge of the screen.
    static constexpr float kStartScroll = 180;

    // The root container's vertical offset; the credits move up as it decreases.
    float scroll = 0;
    // The y of the last line added; after loading, the end of the credits.
    float nextY = 0;

    // One load step.
    CreditsStage* New();
    void LoadStep(int step) override;
    void OnUpdate(int ms) override;

    // A new line, 50 (heading) or 20 (name) pixels below the last one; the
    // caller appends it to the root container.
    std::unique_ptr<Label> AddHeading(const std::string& text);
    std::unique_ptr<Label> AddName(const std::string& text);
    // One of four joke job titles, picked by the random generator.
    static std::string RandomJobTitle();

    // The scroll at which the credits stop: the last line has left the top
    // and the prompt stands just above the centre.
    float EndScroll() const;
};
