/*
 * The effects are looked up afresh on every call, null without a Game.
 */
#include "game/match/match_effects.h"

#include "framework/app/game.h"

MatchEffects* CurrentMatchEffects() {
    Game* game = Game::Instance();
    return game ? dynamic_cast<MatchEffects*>(game->GetStage()) : nullptr;
}
