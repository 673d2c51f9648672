// The characters' larger pictures (face, portrait, win, lose), drawn at half
// size and doubled so they keep the chunky pixel look of the walk sheets.
// Every picture faces left.
#pragma once

#include "tools/art/canvas.h"
#include "tools/art/looks.h"

namespace art {

// The head of radius r (half-size pixels) centred at (cx, cy); a slumped
// figure's shoulders sit higher. bottom is the canvas's last row.
Bust MakeBust(float cx, float cy, float r, float bottom, bool slump);

// The head, hat included.
void DrawBustHead(Canvas& c, const Look& l, const Bust& b, Mood mood);
// Shoulders and torso below the head down to the canvas bottom; raiseArm
// lifts the front arm with the character's prize in hand.
void DrawBustBody(Canvas& c, const Look& l, const Bust& b, bool raiseArm, bool slump);
// The themed backdrop of a character's panels.
void DrawBackdrop(Canvas& c, const Look& l, bool gloomy);

// Face parts for the characters' own faces: an eye centred at (x, y) on a
// head of radius r, and a mouth.
void Eye(Canvas& c, float x, float y, float r, Mood mood, Rgba iris);
void Mouth(Canvas& c, float x, float y, float r, Mood mood);

}  // namespace art
