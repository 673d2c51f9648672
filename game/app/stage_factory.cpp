#include "game/app/stage_factory.h"

#include <array>

#include "framework/app/game.h"
#include "game/match/quarn_stage.h"
#include "game/stage/stage_ids.h"
#include "screens/credits/credits_stage.h"
#include "screens/intro/intro_stage.h"
#include "screens/results/result_stage.h"
#include "screens/select/char_sel_stage.h"
#include "screens/title/title_stage.h"

namespace {

using StageBuilder = std::unique_ptr<Stage> (*)();

struct StageRecipe {
    int id;
    StageBuilder build;
};

// A stage class whose New takes no arguments (it passes its own load steps on).
template <class S>
std::unique_ptr<Stage> Build() {
    auto stage = std::make_unique<S>();
    stage->New();
    return stage;
}

// One line per stage class: its id and its builder. A builder that must set more
// than New does (the match's time, the credits' scroll) is a small function of its
// own here. The game data an id sets (game mode, player 2's device) is set by
// QUARN::CreateStage before the builder runs.
const std::array kRecipes = {
    StageRecipe{kStageMatch, Build<QUARNStage>},
    StageRecipe{kStageIntro, Build<IntroStage>},
    StageRecipe{kStageTitle, Build<TitleStage>},
    StageRecipe{kStageCredits, Build<CreditsStage>},
    StageRecipe{kStageCharSelectSingle, Build<CharSelStage>},
    StageRecipe{kStageCharSelectTwoPlayers, Build<CharSelStage>},
    StageRecipe{kStageResults, Build<ResultStage>},
};

}  // namespace

std::unique_ptr<Stage> BuildStageForId(int stageId) {
    for (const StageRecipe& recipe : kRecipes) {
        if (recipe.id == stageId && recipe.build) return recipe.build();
    }
    return nullptr;
}

bool StageFactoryKnows(int stageId) {
    for (const StageRecipe& recipe : kRecipes) {
        if (recipe.id == stageId && recipe.build) return true;
    }
    return false;
}
