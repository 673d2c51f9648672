// The labels of the results: the rows' captions and values, the players' tags
// and the score counters.
#pragma once

#include <memory>
#include <string>

#include "framework/display/rgb.h"
#include "framework/text/label.h"
#include "framework/text/label_variants.h"

class Font;

// A number counting up to a score. A counter made at its target (a score of
// 0) has nothing to count; it still reports once, on its first update, so the
// results go on as if it had counted. The report never comes from inside the
// code that made the counter: that runs in the stage's cog walk, and the
// report's listener pushes a new timer on the stage.
class ScoreCounter : public IncrementalIntLabel {
  public:
    bool reportPending = false;

    void Update(int ms) override;
};

// One line cut to its box.
std::unique_ptr<Label> MakeStatLabel(const std::string& text, int boxWidth, int boxHeight,
                                     Font* font, int hAlign, float scale);
// "PLAYER 1", "P2" and so on in the main font at 1.5, tinted when a colour is given.
std::unique_ptr<Label> MakePlayerTag(const std::string& text, const RGB* colour);
// Shows "0" and counts toward the target.
std::unique_ptr<ScoreCounter> MakeScoreCounter(int target, Font* font, int hAlign, float scale);
