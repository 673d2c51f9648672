/*
 * Keeps the drawing colour as three clamped integers and saves it in a fixed array of floats,
 * three slots per colour. Pushing copies the current colour without changing it; popping feeds the
 * saved one back through the setters, so the platform follows. This state is shared by all
 * callers, so each push needs its own pop, in reverse order.
 */
#include "framework/display/color_stack.h"

#include <algorithm>

#include "platform/platform.h"

namespace {
constexpr int kStackFloats = 96;  // 32 colours of r, g, b
float colorStack[kStackFloats];
int stackFill = 0;
int currentR = 255;
int currentG = 255;
int currentB = 255;
}  // namespace

void SetCurrentColor(int r, int g, int b) {
    currentR = std::clamp(r, 0, 255);
    currentG = std::clamp(g, 0, 255);
    currentB = std::clamp(b, 0, 255);
    SetDrawColour(currentR, currentG, currentB);
}

void SetCurrentColorInSync(int r, int g, int b) {
    // The request is clamped before it is compared, so 300 against a current 255 is no change and
    // the platform is not called.
    if (std::clamp(r, 0, 255) == currentR && std::clamp(g, 0, 255) == currentG &&
        std::clamp(b, 0, 255) == currentB) {
        return;
    }
    SetCurrentColor(r, g, b);
}

void PushColor() {
    // stackFill counts floats, not colours: it moves in steps of 3 and reaches 96 after 32 pushes.
    if (stackFill >= kStackFloats) FatalError("RGB Stack overflow!");
    colorStack[stackFill] = static_cast<float>(currentR);
    colorStack[stackFill + 1] = static_cast<float>(currentG);
    colorStack[stackFill + 2] = static_cast<float>(currentB);
    stackFill += 3;
}

void PopColor() {
    if (stackFill < 3) FatalError("RGB Stack is empty. Nothing to Pop()!");
    stackFill -= 3;
    SetCurrentColor(static_cast<int>(colorStack[stackFill]),
                    static_cast<int>(colorStack[stackFill + 1]),
                    static_cast<int>(colorStack[stackFill + 2]));
}

void PopColorInSync() {
    if (stackFill < 3) FatalError("RGB Stack is empty. Nothing to Pop()!");
    stackFill -= 3;
    SetCurrentColorInSync(static_cast<int>(colorStack[stackFill]),
                          static_cast<int>(colorStack[stackFill + 1]),
                          static_cast<int>(colorStack[stackFill + 2]));
}

int CurrentColorR() {
    return currentR;
}
int CurrentColorG() {
    return currentG;
}
int CurrentColorB() {
    return currentB;
}
int ColorStackDepth() {
    return stackFill / 3;
}
