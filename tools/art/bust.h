// The characters' larger pictures (face, portrait, win, lose), drawn at half
// size and doubled so they keep the chunky pixel look of the walk sheets.
// Every picture faces left.
#pragma once

#include "tools/art/canvas.h"
#include "tools/art/looks.h"

namespace art {

enum class Mood { kNeutral, kHappy, kSad };

// A head of radius r (half-size pixels) centred at (cx, cy), hat included.
void DrawBustHead(Canvas& c, const Look& l, float cx, float cy, float r, Mood mood);
// Shoulders and torso below a head of radius r down to the canvas bottom;
// raiseArm lifts the front arm with a prize in hand.
void DrawBustBody(Canvas& c, const Look& l, float cx, float cy, float r, bool raiseArm, bool slump);
// The themed backdrop of a character's panels.
void DrawBackdrop(Canvas& c, const Look& l, bool gloomy);

}  // namespace art
