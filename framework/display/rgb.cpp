/*
 * Sets the components of a colour, all at once or singly by name; a float of 254.9 is stored as
 * 254, and an unknown name returns false and changes nothing.
 */
#include "framework/display/rgb.h"

#include "framework/display/truncate.h"

RGB* RGB::New(int ar, int ag, int ab) {
    Set(ar, ag, ab);
    return this;
}

bool RGB::SetFloatProperty(const std::string& name, float value) {
    int* target = nullptr;
    if (name == "r")
        target = &r;
    else if (name == "g")
        target = &g;
    else if (name == "b")
        target = &b;
    if (!target) return false;
    *target = SaturatingTruncate(value);
    return true;
}
