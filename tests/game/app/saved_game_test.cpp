// The saved data across whole runs of the game: an unbound key survives a save
// and a restart, and a damaged stored text starts the game with the defaults.
#include <gtest/gtest.h>

#include "framework/xml/base64.h"
#include "game/data/game_globals.h"
#include "game/data/saved_data.h"
#include "game/stage/device_assignment.h"
#include "game/stage/stage_ids.h"
#include "tests/game/app/app_fixture.h"

namespace {

class SavedGameTest : public AppTest {
  protected:
    // Ends the run (the store survives, as on disk) and starts a new one.
    void Restart() {
        game.reset();
        ReleaseGameGlobals();
        ClearAllListenersForTests();
        game = std::make_unique<TestQuarn>();
        Start();
        backend.Step(16);  // the intro: game data made, saved data read and written
    }
    std::string StoredPlain() const {
        return UnscrambleWithKey(Base64ToString(backend.storedText), kSaveScrambleKey);
    }
};

TEST_F(SavedGameTest, AnUnboundKeySurvivesASaveAndARestart) {
    backend.storedText = StringToBase64(
        ScrambleWithKey("<SAVE><stats><counters mode=\"0\"><matches>3</matches></counters></stats>"
                        "<mapping player=\"1\"><input device=\"keyboard\"><key "
                        "id=\"0\">W</key><key id=\"1\">S</key>"
                        "<key id=\"2\">FOO</key><key id=\"3\">D</key><key id=\"4\">ENTER</key>"
                        "<key id=\"5\">SPACE</key><key id=\"6\">CTRL</key><key "
                        "id=\"7\">Q</key></input></mapping></SAVE>",
                        kSaveScrambleKey));
    Start();
    backend.Step(16);
    ASSERT_TRUE(AssignDevice(1, kKeyboardDeviceName));
    EXPECT_EQ(player1Data->inputMapping->GetKeyName(2), "<NONE>");
    player1Data->inputMapping->SetButton(0, "Z");
    player1Data->StoreDeviceMapping();
    game->pendingStageId = kStageCredits;  // a stage creation writes the saved data
    backend.Step(16);
    EXPECT_NE(StoredPlain().find("<NONE>"), std::string::npos);

    Restart();
    EXPECT_EQ(backend.backupCount, 0);  // it parsed
    EXPECT_EQ(playerStats->matchStats[0].matches, 3);
    const auto& keys = player1Data->deviceMappings["keyboard"].keys;
    EXPECT_EQ(keys[0], "Z");
    EXPECT_EQ(keys[2], "<NONE>");
    EXPECT_EQ(keys[7], "Q");
}

TEST_F(SavedGameTest, ANestingBombStartsTheGameWithTheDefaults) {
    std::string bomb = "<SAVE>";
    for (int i = 0; i < 100000; ++i) bomb += "<a>";
    const std::string stored = StringToBase64(ScrambleWithKey(bomb, kSaveScrambleKey));
    backend.storedText = stored;
    Start();
    backend.Step(16);
    EXPECT_EQ(game->GetStageId(), kStageIntro);
    ASSERT_NE(game->GetStage(), nullptr);
    EXPECT_EQ(playerStats->matchStats[0].matches, 0);
    EXPECT_TRUE(player1Data->deviceMappings.empty());
    // The damaged text is kept aside, then replaced by a readable default document.
    EXPECT_EQ(backend.backupText, stored);
    EXPECT_EQ(StoredPlain().rfind("<SAVE><options><option name=\"showMiniMap\">0</option>", 0), 0u);
    Restart();
    EXPECT_EQ(backend.backupCount, 1);  // nothing new to keep
}

TEST_F(SavedGameTest, TheCloseButtonStoresWhatChangedSinceTheLastStageCreation) {
    Start();
    backend.Step(16);  // the intro's stage creation stored the state
    playerStats->matchStats[1].matches = 12;
    const int stores = backend.storeCount;
    backend.Close();
    EXPECT_EQ(backend.storeCount, stores + 1);
    EXPECT_NE(StoredPlain().find("<counters mode=\"1\"><matches>12</matches>"), std::string::npos)
        << StoredPlain();
}

TEST_F(SavedGameTest, AStateThatCanBeNeitherReadNorMovedOutlivesTheWholeRun) {
    backend.storedText = "QUJD";
    backend.unreadable = "Input/output error";
    backend.backupFailure = "Read-only file system";
    Start();
    backend.Step(16);
    ASSERT_EQ(game->GetStageId(), kStageIntro);
    EXPECT_EQ(playerStats->matchStats[0].matches, 0);
    ASSERT_EQ(backend.problemLines.size(), 1u);
    EXPECT_NE(backend.problemLines[0].find("could not be read (Input/output error)"),
              std::string::npos)
        << backend.problemLines[0];
    EXPECT_NE(backend.problemLines[0].find("not replaced while the game runs"), std::string::npos);
    game->pendingStageId = kStageCredits;  // another stage creation
    backend.Step(16);
    backend.Close();
    EXPECT_EQ(backend.storeCount, 0);
    EXPECT_EQ(backend.storedText, "QUJD");
}

}  // namespace
