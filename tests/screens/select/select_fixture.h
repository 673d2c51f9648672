// The game on the character select: a headless QUARN with the built data
// folder, whose stage requests are recorded (and only carried out when a test
// asks), player 1 on the keyboard and a probe in place of the match.
#pragma once

#include <memory>
#include <vector>

#include "framework/input/input_devices.h"
#include "game/app/stage_factory.h"
#include "game/data/char_roster.h"
#include "game/data/game_globals.h"
#include "game/stage/device_assignment.h"
#include "game/stage/stage_ids.h"
#include "screens/select/char_roulette.h"
#include "screens/select/char_sel_stage.h"
#include "tests/game/app/app_fixture.h"

class RecordingQuarn : public TestQuarn {
  public:
    std::vector<int> requests;
    bool forward = false;
    void RequestStage(int id) override {
        requests.push_back(id);
        if (forward) QUARN::RequestStage(id);
    }
};

class CharSelTest : public AppTest {
  protected:
    RecordingQuarn* quarn = nullptr;
    CharSelStage* select = nullptr;

    void SetUp() override {
        AppTest::SetUp();
        auto recording = std::make_unique<RecordingQuarn>();
        quarn = recording.get();
        game = std::move(recording);
        game->stages = [](int id) -> std::unique_ptr<Stage> {
            if (id != kStageMatch) return BuildStageForId(id);
            auto probe = std::make_unique<ProbeStage>();
            probe->New(1);
            return probe;
        };
    }
    void TearDown() override {
        for (int e = 0; e < CharProfileCount(); ++e) GetCharProfile(e)->lock.reset();
        AppTest::TearDown();
    }

    // Runs the select of that id; player 1 plays on the keyboard.
    void Open(int id) {
        Start();
        quarn->pendingStageId = id;
        ASSERT_TRUE(StepUntilRunning());
        // The first tick after the wipe carries the wipe's time; tests start after it.
        backend.Step(16);
        select = dynamic_cast<CharSelStage*>(game->GetStage());
        ASSERT_NE(select, nullptr);
        if (!player1Data->inputMapping) {
            player1Data->SetInputDevice(FindInputHardware(kKeyboardDeviceName));
        }
        quarn->requests.clear();
    }
    void Tap(int key) {
        backend.TapKey(key);
        backend.Step(16);
    }
    // Holds the key for about `ms`, then lets it go and waits for the scroll to end.
    void Hold(int key, int ms) {
        backend.PressKey(key);
        for (int t = 0; t < ms; t += 16) backend.Step(16);
        backend.ReleaseKey(key);
        Wait(400);
    }
    void Wait(int ms) {
        for (int t = 0; t < ms; t += 16) backend.Step(16);
    }
    CharRoulette& Roulette(int i) const { return *select->roulettes[static_cast<size_t>(i)]; }
};
