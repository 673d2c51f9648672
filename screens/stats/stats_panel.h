// Player 1's saved record, shown from the title menu's "PLAYER STATS": the
// matches won, drawn and lost per game mode, and how often each item was used.
// A static picture, built from the statistics as they stand when it is made.
#pragma once

#include <string>

#include "framework/display/rectangle_gdo.h"
#include "framework/text/label.h"

class StatsPanel : public RectangleGDO {
  public:
    static constexpr float kWidth = 600;
    static constexpr float kHeight = 300;

    // The black 600 x 300 box with its texts and icons, read from playerStats
    // and player1Data (either may be missing: the counts then read 0).
    StatsPanel* New();
};

// A centred one-line label in the small font at scale 0.3, appended to parent.
Label* AddSmallText(GDO* parent, const std::string& text, float x, float y);
// The same in the main font at scale 1.0.
Label* AddLargeText(GDO* parent, const std::string& text, float x, float y);
