// What the match stage shows on behalf of the match's pieces: dust behind a
// walking character and the short texts over a player. The match stage
// implements it; the pieces reach it through the current stage, so outside a
// match (or in a test without one) these calls go nowhere.
#pragma once

#include <string>

class MatchEffects {
  public:
    virtual ~MatchEffects() = default;
    // A puff of dust at a point of the wall layer's coordinates.
    virtual void EmitDust(float x, float y) = 0;
    // A text over player 1 or 2; large for the item effects.
    virtual void ShowPlayerFx(const std::string& text, int playerNumber, bool large) = 0;
};

// The current stage when it is the match stage, else null.
MatchEffects* CurrentMatchEffects();
