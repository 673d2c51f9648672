// A headless window, a clean event list and a game whose stage factory a test fills.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "framework/app/events.h"
#include "framework/app/game.h"
#include "framework/app/stage.h"
#include "platform/headless/headless_backend.h"
#include "tests/support/fresh_globals.h"

// Records its load steps and updates.
class ProbeStage : public Stage {
  public:
    std::vector<int> stepsRun;
    int updates = 0;
    int lastMs = -1;
    bool skipUpdate = false;

    void LoadStep(int step) override { stepsRun.push_back(step); }
    bool PreUpdate(int ms) override { return !skipUpdate; }
    void OnUpdate(int ms) override {
        ++updates;
        lastMs = ms;
        Stage::OnUpdate(ms);
    }
};

class ProbeGame : public Game {
  public:
    std::function<std::unique_ptr<Stage>(int)> factory;
    int readyCount = 0;
    Stage* stageSeenDuringCreate = reinterpret_cast<Stage*>(1);

    std::unique_ptr<Stage> CreateStage(int id) override {
        stageSeenDuringCreate = GetStage();
        if (!factory) return nullptr;
        return factory(id);
    }
    void OnStageReady() override { ++readyCount; }
};

inline std::unique_ptr<ProbeStage> MakeProbeStage(int steps) {
    auto s = std::make_unique<ProbeStage>();
    s->New(steps);
    return s;
}

class CoreTest : public ::testing::Test {
  protected:
    FreshGlobals fresh;
    HeadlessBackend backend{1280, 720};
    // The screen geometry is module-wide: start every test from the bare window.
    void SetUp() override { SetScreenRect(0, 0, 1280, 720); }
};

// A game already running one probe stage (loaded, settling switched off).
class RunningGameTest : public CoreTest {
  protected:
    ProbeGame game;
    ProbeStage* stage = nullptr;

    void SetUp() override {
        CoreTest::SetUp();
        game.New();
        game.waitForSettle = false;
        game.factory = [this](int) {
            auto s = MakeProbeStage(0);
            stage = s.get();
            return s;
        };
        game.RequestStage(1);
        backend.Step(16);  // switch + first (empty) load step
    }
};
