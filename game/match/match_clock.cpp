/*
 * The clock is looked up afresh on every call, null without a Game.
 */
#include "game/match/match_clock.h"

#include "framework/app/game.h"

MatchClock* CurrentMatchClock() {
    Game* game = Game::Instance();
    return game ? dynamic_cast<MatchClock*>(game->GetStage()) : nullptr;
}
