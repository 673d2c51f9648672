// A headless QUARN whose stage classes a test may replace, probe stages that
// count what happens to them, and a fixture that starts every test from fresh
// game data.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "framework/app/cog.h"
#include "framework/app/events.h"
#include "framework/display/packed_image.h"
#include "framework/display/texture_registry.h"
#include "game/app/game_setup.h"
#include "game/app/quarn.h"
#include "game/stage/extended_stage.h"
#include "platform/headless/headless_backend.h"
#include "tests/support/fresh_globals.h"

// Counts the ticks in which its stage's cogs ran.
class CountingCog : public Cog {
  public:
    int ticks = 0;
    void Update(int ms) override { ++ticks; }
};

// A plain stage (like the intro or the credits).
class ProbeStage : public Stage {
  public:
    CountingCog* cog = nullptr;
    ProbeStage* New(int steps) {
        Stage::New(steps);
        cog = AddCog(std::make_unique<CountingCog>());
        cog->New("COUNT");
        return this;
    }
};

// An extended stage (like the title).
class ProbeExtendedStage : public ExtendedStage {
  public:
    std::vector<int> stepsRun;
    int suspends = 0;
    CountingCog* cog = nullptr;
    ProbeExtendedStage* New(int steps) {
        ExtendedStage::New(steps);
        cog = AddCog(std::make_unique<CountingCog>());
        cog->New("COUNT");
        return this;
    }
    void LoadStep(int step) override { stepsRun.push_back(step); }
    void OnSuspend() override { ++suspends; }
};

class TestQuarn : public QUARN {
  public:
    // Stands in for the stage table when set.
    std::function<std::unique_ptr<Stage>(int)> stages;
    std::vector<int> built;
    std::unique_ptr<Stage> BuildStage(int id) override {
        built.push_back(id);
        return stages ? stages(id) : QUARN::BuildStage(id);
    }
};

class AppTest : public ::testing::Test {
  protected:
    FreshGameGlobals fresh;
    HeadlessBackend backend{1280, 720};
    std::unique_ptr<TestQuarn> game;

    void SetUp() override {
        ReleaseGameGlobals();
        SetScreenRect(0, 0, 1280, 720);
        usePackedImages = false;  // until OnCreate
        game = std::make_unique<TestQuarn>();
    }
    void TearDown() override {
        game.reset();
        ReleaseGameGlobals();
    }

    // New, then the platform's create callback.
    void Start() {
        game->New();
        backend.Create();
    }
    // Steps of 16 ms until the predicate holds; false after `limit` steps.
    bool StepUntil(const std::function<bool()>& done, int limit = 200) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            backend.Step(16);
        }
        return done();
    }
    // Until the current stage has loaded and settled and no wipe runs.
    bool StepUntilRunning(int limit = 200) {
        return StepUntil(
            [this] {
                return game->GetStage() && game->loadProgress >= 100 && game->settleCount < 1 &&
                       game->transitionState == QUARN::kTransitionNone &&
                       game->pendingStageId == kNoStage;
            },
            limit);
    }
    int PolygonCount() const {
        int n = 0;
        for (const DrawCall& c : backend.Calls()) n += c.op == DrawOp::FillPolygon;
        return n;
    }
};
