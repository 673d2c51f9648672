/*
 * Turns a game mode number into fixed text through two parallel switches, so a new mode needs a
 * case in each; a number without one gives question marks instead of failing.
 */
#include "screens/menu/mode_names.h"

#include "game/data/game_globals.h"

std::string ModeShortName(std::int32_t mode) {
    switch (mode) {
        case kGameModeSingle:
            return "1 PLAYER";
        case kGameModeTwoPlayers:
            return "2 PLAYERS";
        case kGameModeIdolRace:
            return "IDOL RACE";
        case kGameModeCaptureFlag:
            return "CAP. FLAG";
        default:
            return "?????";
    }
}

// Two players read the same here as in the short form.
std::string ModeLongName(std::int32_t mode) {
    switch (mode) {
        case kGameModeSingle:
            return "SINGLE PLAYER";
        case kGameModeTwoPlayers:
            return "2 PLAYERS";
        case kGameModeIdolRace:
            return "RACE FOR THE IDOL";
        case kGameModeCaptureFlag:
            return "CAPTURE THE FLAG";
        default:
            return "???????";
    }
}
