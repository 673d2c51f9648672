/*
 * Turns direction numbers into sequence names and opposites, with a defined answer for numbers
 * outside 0 to 3.
 */
#include "game/match/directions.h"

const std::string& DirectionName(int direction) {
    // Static strings, so a turn on every tick allocates nothing.
    static const std::string kNames[] = {"RIGHT", "LEFT", "UP", "DOWN"};
    static const std::string kNone;
    // The range test guards the array: -1 gives the empty string instead of reading before its
    // start.
    return direction >= 0 && direction < 4 ? kNames[direction] : kNone;
}

int OppositeDirection(int direction) {
    switch (direction) {
        case kDirectionRight:
            return kDirectionLeft;
        case kDirectionLeft:
            return kDirectionRight;
        case kDirectionUp:
            return kDirectionDown;
        case kDirectionDown:
            return kDirectionUp;
        default:
            return kDirectionRight;
    }
}
