// Labels that add one behaviour each: a shadow copy, blinking, a popping
// effect text and a number that counts toward a target.
#pragma once

#include <memory>
#include <string>

#include "framework/display/rgb.h"
#include "framework/text/label.h"
#include "framework/tween/tween.h"

// Fired by an IncrementalIntLabel (no data) when its shown value reaches the target.
inline constexpr int kCountFinishedEvent = -54321;

class LabelWithShadow : public Label {
  public:
    Vector shadowOffset;
    RGB shadowColor;

    LabelWithShadow* New(Font* labelFont, float scale);
    // The label again, offset and in the shadow colour, behind itself.
    void Draw() override;
};

class BlinkingLabel : public Label {
  public:
    int period = 0;  // ms: visible for the first half of each period
    int time = 0;

    // rate 1.0 blinks every 500 ms, 2.0 every 250 ms.
    BlinkingLabel* New(Font* labelFont, float rate, float scale);
    void Update(int ms) override;
};

// Visible only while its effect plays: an elastic vertical stretch.
class FXLabel : public LabelWithShadow {
  public:
    std::unique_ptr<Tween> effectTween;

    FXLabel* New(Font* labelFont, float scale);
    // Plays the effect with this text (an empty text replays the old one).
    void ShowText(const std::string& newText);
    void Update(int ms) override;
};

class IncrementalIntLabel : public Label {
  public:
    int target = 0;
    int shown = 0;

    IncrementalIntLabel* New(Font* labelFont, float scale);
    void SetTarget(int value);
    // Jumps to the target at once.
    void FinishCount();
    void Update(int ms) override;

  private:
    void Show(int value);
};
