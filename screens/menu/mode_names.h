// The names of the game modes (see GameMode in game/data/game_globals.h): the
// long ones label the title's mode entries, the short ones head the columns
// of the statistics panel.
#pragma once

#include <cstdint>
#include <string>

// "?????" for a number that is no mode.
std::string ModeShortName(std::int32_t mode);
// "???????" for a number that is no mode.
std::string ModeLongName(std::int32_t mode);
