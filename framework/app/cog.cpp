/*
 * New turns a cog on and Stop turns it off, while RemoveFromStage erases one pointer from the
 * current stage's stack and does nothing without a game, a stage or a match.
 */
#include "framework/app/cog.h"

#include <algorithm>

#include "framework/app/events.h"
#include "framework/app/game.h"

Cog::~Cog() {
    RemoveEntriesForSource(this);
}

Cog* Cog::New(const std::string& cogName) {
    name = cogName;
    active = true;
    return this;
}

Cog* Cog::New() {
    active = true;
    return this;
}

void Cog::Stop() {
    active = false;
}

void Cog::RemoveFromStage() {
    Game* game = Game::Instance();
    Stage* stage = game ? game->GetStage() : nullptr;
    if (!stage) return;
    auto it = std::find(stage->cogs.begin(), stage->cogs.end(), this);
    if (it != stage->cogs.end()) stage->cogs.erase(it);
}
