// The game on the results: a headless QUARN with the built data folder whose
// stage requests are recorded, the players' match figures set before the
// stage is built, and player 1 on the keyboard.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/display/static_image.h"
#include "framework/input/input_devices.h"
#include "game/data/char_roster.h"
#include "game/data/game_globals.h"
#include "game/stage/device_assignment.h"
#include "game/stage/stage_ids.h"
#include "screens/results/result_stage.h"
#include "tests/game/app/app_fixture.h"

class ResultsQuarn : public TestQuarn {
  public:
    std::vector<int> requests;
    void RequestStage(int id) override { requests.push_back(id); }
};

struct MatchFigures {
    int score = 0;
    int gems = 0;
    int treasures = 0;
    int itemBoxes = 0;
};

class ResultsTest : public AppTest {
  protected:
    ResultsQuarn* quarn = nullptr;
    ResultStage* results = nullptr;
    int elapsed = 0;  // ms since the sequence began

    void SetUp() override {
        AppTest::SetUp();
        auto recording = std::make_unique<ResultsQuarn>();
        quarn = recording.get();
        game = std::move(recording);
    }

    // The results of a match with these figures in that mode; the characters
    // are Jill for player 1 and the captain for player 2 unless a test clears them.
    void Open(const MatchFigures& p1, const MatchFigures& p2, int mode,
              bool withCharacters = true) {
        Start();
        InitGameGlobals();
        InitCharProfiles();
        Apply(*player1Data, p1, withCharacters ? GetCharProfile(0) : nullptr);
        Apply(*player2Data, p2, withCharacters ? GetCharProfile(1) : nullptr);
        player1Data->SetInputDevice(FindInputHardware(kKeyboardDeviceName));
        gameMode = mode;
        quarn->pendingStageId = kStageResults;
        ASSERT_TRUE(StepUntilRunning());
        results = dynamic_cast<ResultStage*>(game->GetStage());
        ASSERT_NE(results, nullptr);
        quarn->requests.clear();
        elapsed = 0;
    }
    void Step() {
        backend.Step(16);
        elapsed += 16;
    }
    // Steps until the predicate holds; false after `limitMs`.
    bool RunUntil(const std::function<bool()>& done, int limitMs = 10000) {
        for (int t = 0; t < limitMs; t += 16) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    GDO* Find(const char* name) const { return results->GetRoot()->GetChildByName(name); }
    std::string TextureOf(const char* name) const {
        auto* image = dynamic_cast<StaticImage*>(Find(name));
        return image && image->texture ? image->texture->GetPath() : "";
    }

  private:
    static void Apply(PlayerData& data, const MatchFigures& f, CharProfile* character) {
        data.score = f.score;
        data.gems = f.gems;
        data.treasures = f.treasures;
        data.itemBoxes = f.itemBoxes;
        data.character = character;
    }
};
