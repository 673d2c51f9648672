// The four directions a figure can face in the maze, and their names.
#pragma once

#include <string>

// 0 right, 1 left, 2 up, 3 down; -1 none.
enum Direction : int {
    kDirectionNone = -1,
    kDirectionRight = 0,
    kDirectionLeft = 1,
    kDirectionUp = 2,
    kDirectionDown = 3,
};

// "RIGHT", "LEFT", "UP", "DOWN"; "" for anything else. Also the names of the
// walk sequences of a character's body.
const std::string& DirectionName(int direction);
// 0 <-> 1, 2 <-> 3; anything else gives 0 (right).
int OppositeDirection(int direction);
