// The drawing colour and its fixed stack of 32 saved colours. Game code sets
// the platform's drawing colour only through here, so the current colour is
// what the platform holds once a display tree has started drawing.
#pragma once

// Clamps each component to 0..255; becomes the current and the platform's colour.
void SetCurrentColor(int r, int g, int b);
// Saves the current colour; a 33rd unbalanced push is fatal.
void PushColor();
// Restores the last saved colour; popping an empty stack is fatal.
void PopColor();

// The same two, for a caller that knows the platform already holds the current
// colour (a display tree being drawn): the platform is told only of a change.
void SetCurrentColorInSync(int r, int g, int b);
void PopColorInSync();

int CurrentColorR();
int CurrentColorG();
int CurrentColorB();
// Saved colours on the stack.
int ColorStackDepth();
