// The ids the stage factory knows. A screen asks for another one with
// Game::RequestStage, which the application fills with its closing wipe;
// kNoStage (framework/app/game.h) means none.
#pragma once

enum StageId : int {
    kStageMatch = 1,
    kStageCharSelectSingle = 2,  // against the computer
    kStageCharSelectTwoPlayers = 3,
    kStageTitle = 4,
    kStageResults = 5,
    kStageIntro = 6,
    kStageCredits = 7,
};
