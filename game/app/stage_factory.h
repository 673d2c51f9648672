// Turns a stage id into a new, initialised stage (or nothing for an id without
// a stage class). Each screen adds its one line to the table in stage_factory.cpp.
#pragma once

#include <memory>

#include "framework/app/stage.h"

// The stage for the id, built with its own New; null for any other id.
std::unique_ptr<Stage> BuildStageForId(int stageId);

// The ids the table holds, for tests and diagnostics.
bool StageFactoryKnows(int stageId);
