// The bar across the top of the match: both players' faces and character
// names, both scores and the match time. The shown scores count one point per
// step toward the real ones, so a treasure rolls up visibly; the time blinks
// during the last ten seconds.
#pragma once

#include <memory>

#include "framework/display/empty_gdo_container.h"

class Label;
class PlayerData;

class TopBar : public EmptyGDOContainer {
  public:
    // Match time gathered before the shown scores take their next step.
    static constexpr int kCountStep = 100;

    int countTime = 0;  // ms gathered toward the next counting step
    int shownScore1 = 0;
    int shownScore2 = 0;

    // The faces, the bar, the names, "P1_SCORE", "P2_SCORE" and "TIME_LABEL",
    // from both players' chosen characters (a player without one shows the
    // first or second character of the roster).
    TopBar* New();

    // "007", "042", "100", "1000": the score with leading zeros to three digits.
    static void SetScoreText(Label* label, int score);
    // "TIME_LABEL" from the match clock: mm:ss, blinking below ten seconds.
    // Nothing outside a match.
    void SetTimeText();

    // Once per update of play (never during the opening or while paused).
    void Update(int ms) override;

  private:
    // The label's text is replaced only when it changes, so the bar's update
    // does no layout work and allocates nothing most of the time.
    static void SetTextIfChanged(Label* label, const char* text);
};
