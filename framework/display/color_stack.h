// The drawing colour and its fixed stack of 32 saved colours.
#pragma once

// Clamps each component to 0..255; becomes the current and the platform's colour.
void SetCurrentColor(int r, int g, int b);
// Saves the current colour; a 33rd unbalanced push is fatal.
void PushColor();
// Restores the last saved colour; popping an empty stack is fatal.
void PopColor();

int CurrentColorR();
int CurrentColorG();
int CurrentColorB();
// Saved colours on the stack.
int ColorStackDepth();
