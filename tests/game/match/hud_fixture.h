// The heads-up display's pieces on the headless backend with the built data
// folder's fonts and pictures, both players and the roster, and a current
// stage that carries a match clock a test sets by hand.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/app/events.h"
#include "framework/app/game.h"
#include "framework/display/packed_image.h"
#include "framework/display/texture_registry.h"
#include "framework/text/font.h"
#include "game/data/char_roster.h"
#include "game/data/game_globals.h"
#include "game/match/match_clock.h"
#include "platform/headless/headless_backend.h"
#include "tests/support/fresh_globals.h"

namespace hud_test {

class ClockStage : public Stage, public MatchClock {
  public:
    int timeLeft = kMatchLength;
    int GetTimeLeft() const override { return timeLeft; }
};

// Records the stages asked for instead of switching.
class RecordingGame : public Game {
  public:
    std::vector<int> requests;
    void RequestStage(int id) override { requests.push_back(id); }
};

class HudTest : public ::testing::Test {
  protected:
    FreshGameGlobals fresh;
    HeadlessBackend backend;
    RecordingGame game;
    ClockStage* clock = nullptr;

    void SetUp() override {
        usePackedImages = true;
        backend.SetDataFolder(std::string(QUARN_BUILD_DIR) + "/bin/data");
        LoadGlobalFonts();
        ASSERT_FALSE(pressStartFont->glyphs.empty()) << "data folder not built";
        InitCharProfiles();
        player1Data = std::make_unique<PlayerData>();
        player2Data = std::make_unique<PlayerData>();
        player1Data->color.Set(255, 100, 100);
        player2Data->color.Set(132, 132, 220);
        globalOptions = std::make_unique<GlobalOptions>();
        game.New();
        auto stage = std::make_unique<ClockStage>();
        stage->New(0);
        clock = stage.get();
        game.stage = std::move(stage);
    }
    // The players go while the devices of derived fixtures still exist.
    void TearDown() override {
        game.stage.reset();
        FreshGameGlobals::Reset();
        usePackedImages = false;
    }
};

}  // namespace hud_test
