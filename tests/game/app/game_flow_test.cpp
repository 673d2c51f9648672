// The whole game on the headless backend, every stage built by the real stage
// factory and steered only by key presses as a player makes them: intro,
// title, single-player select, a match against the computer, results, select,
// title, credits, title, two-player select, a match of two players, results.
// After each match the statistics of its mode have grown by exactly one match,
// and leaving the results, the title and the credits adds nothing more. The
// matches are cut short by setting their clock once the opening is over; the
// clock still runs down to 0 on its own and the match asks for the results.
//
// Under the sanitizers this run is the leak check of every stage: each one
// built and freed by the game itself.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "framework/app/events.h"
#include "framework/display/packed_image.h"
#include "framework/display/texture_registry.h"
#include "game/app/game_setup.h"
#include "game/app/quarn.h"
#include "game/data/char_roster.h"
#include "game/data/game_globals.h"
#include "game/match/ai_logic.h"
#include "game/match/manual_logic.h"
#include "game/match/player_stage_data.h"
#include "game/match/quarn_stage.h"
#include "game/stage/device_assignment.h"
#include "game/stage/stage_ids.h"
#include "platform/headless/headless_backend.h"
#include "screens/credits/credits_stage.h"
#include "screens/menu/option_interface.h"
#include "screens/results/result_stage.h"
#include "screens/select/char_roulette.h"
#include "screens/select/char_sel_stage.h"
#include "screens/title/title_stage.h"
#include "tests/support/scratch_folder.h"

namespace {

// Player 1's default keyboard keys (a letter key's code is its capital letter).
constexpr int kP1Up = 'W', kP1Down = 'S', kP1Left = kKeyA, kP1Right = 'D';
constexpr int kP1Accept = kKeySpace, kP1Cancel = kKeyCtrl;
// Player 2's default keys on the same keyboard.
constexpr int kP2Up = kKeyUp, kP2Down = kKeyDown, kP2Left = kKeyLeft, kP2Right = kKeyRight;
constexpr int kP2Accept = kMouseLeft;
// Match time left once the opening is over: 20 s of play each.
constexpr int kPlayTime = 20000;
// Ticks of 16 ms; a title entry slides for 500 ms.
constexpr int kSlideTicks = 40;

class GameFlowTest : public ::testing::Test {
  protected:
    HeadlessBackend backend;
    QUARN game;

    void SetUp() override {
        ClearAllListenersForTests();
        backend.SetDataFolder(std::string(QUARN_BUILD_DIR) + "/bin/data");
        game.New();
        backend.SetTime(1000);
        backend.Create();
    }
    void TearDown() override {
        game.ChangeStage(kNoStage);
        ReleaseGameGlobals();
        ClearTextureRegistry();
        usePackedImages = false;
        ClearAllListenersForTests();
    }

    // One tick and one frame, as the platform's loop runs them; the drawing
    // record is dropped so a long run does not pile it up.
    void Step() {
        backend.Step(16);
        backend.ClearCalls();
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) Step();
    }
    void Tap(int code) {
        backend.TapKey(code);
        Step();
    }
    bool StepUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) Step();
        return done();
    }
    // The stage of that id has loaded, settled and wiped in.
    bool Running(int id) const {
        return game.GetStageId() == id && game.GetStage() && game.loadProgress >= 100 &&
               game.settleCount < 1 && game.transitionState == QUARN::kTransitionNone &&
               game.pendingStageId == kNoStage;
    }
    bool ReachRunning(int id, int limit = 400) {
        return StepUntil([&] { return Running(id); }, limit);
    }

    TitleStage* Title() const { return dynamic_cast<TitleStage*>(game.GetStage()); }
    CharSelStage* Select() const { return dynamic_cast<CharSelStage*>(game.GetStage()); }
    QUARNStage* Match() const { return dynamic_cast<QUARNStage*>(game.GetStage()); }
    ResultStage* Results() const { return dynamic_cast<ResultStage*>(game.GetStage()); }
    CreditsStage* Credits() const { return dynamic_cast<CreditsStage*>(game.GetStage()); }

    // Player 1 on the title steps right to the entry with this text, waiting
    // out each slide, and chooses it.
    void ChooseOnTitle(const std::string& text) {
        ASSERT_NE(Title(), nullptr);
        Steps(kSlideTicks);
        for (int i = 0; i < Title()->OptionCount() && Title()->ShownOption()->GetText() != text;
             ++i) {
            Tap(kP1Right);
            Steps(kSlideTicks);
        }
        ASSERT_EQ(Title()->ShownOption()->GetText(), text);
        Tap(kP1Accept);
    }

    // Plays a match from its opening to the request of the results; each
    // player with a device walks around the maze, turning every second.
    // Returns both scores as the match left them.
    std::array<int, 2> PlayMatch(bool twoPlayers) {
        EXPECT_TRUE(ReachRunning(kStageMatch));
        QUARNStage* match = Match();
        if (!match) return {-1, -1};
        EXPECT_TRUE(StepUntil([&] { return match->OpeningDone(); }, 300));
        match->SetTimeLeft(kPlayTime);
        const std::array<int, 4> p1Keys = {kP1Right, kP1Down, kP1Left, kP1Up};
        const std::array<int, 4> p2Keys = {kP2Left, kP2Up, kP2Right, kP2Down};
        int turn = 0;
        while (game.GetStage() == match && game.transitionState == QUARN::kTransitionNone &&
               turn < kPlayTime / 16 + 100) {
            const int held = turn / 60 % 4;
            if (turn % 60 == 0) {
                backend.ReleaseKey(p1Keys[static_cast<std::size_t>((held + 3) % 4)]);
                backend.PressKey(p1Keys[static_cast<std::size_t>(held)]);
                if (twoPlayers) {
                    backend.ReleaseKey(p2Keys[static_cast<std::size_t>((held + 3) % 4)]);
                    backend.PressKey(p2Keys[static_cast<std::size_t>(held)]);
                }
            }
            Step();
            ++turn;
        }
        for (int key : p1Keys) backend.ReleaseKey(key);
        for (int key : p2Keys) backend.ReleaseKey(key);
        EXPECT_EQ(match->GetTimeLeft(), 0);
        return {player1Data->score, player2Data->score};
    }

    // The results of the match just played: ACCEPT held speeds them to their
    // end, then a fresh hit leaves for the select of the mode.
    void LeaveResults(int selectId) {
        ASSERT_TRUE(ReachRunning(kStageResults));
        backend.PressKey(kP1Accept);
        ASSERT_TRUE(StepUntil([&] { return Results() && Results()->finished; }, 600));
        backend.ReleaseKey(kP1Accept);
        Steps(10);
        ASSERT_EQ(game.GetStageId(), kStageResults) << "a held key never leaves";
        Tap(kP1Accept);
        ASSERT_TRUE(ReachRunning(selectId));
    }

    static void ExpectCounted(int mode, int matches, int victories, int draws) {
        const MatchStats& stats = playerStats->matchStats[mode];
        EXPECT_EQ(stats.matches, matches) << "mode " << mode;
        EXPECT_EQ(stats.victories, victories) << "mode " << mode;
        EXPECT_EQ(stats.draws, draws) << "mode " << mode;
    }
};

TEST_F(GameFlowTest, WholeFlowCountsEachMatchOnceInItsMode) {
    // The intro ignores keys and hands over to the title by itself.
    ASSERT_TRUE(ReachRunning(kStageIntro));
    Tap(kP1Accept);
    ASSERT_TRUE(ReachRunning(kStageTitle, 600));
    EXPECT_EQ(player1Data->inputMapping, nullptr);

    // Player 1 joins with a key and starts a game against the computer.
    Tap(kP1Accept);
    ASSERT_NE(player1Data->inputMapping, nullptr);
    ASSERT_NO_FATAL_FAILURE(ChooseOnTitle("SINGLE PLAYER"));

    // Player 1 keeps the first character, then turns the computer's roulette on.
    ASSERT_TRUE(ReachRunning(kStageCharSelectSingle));
    EXPECT_EQ(gameMode, kGameModeSingle);
    EXPECT_EQ(player2Data->inputMapping, nullptr);
    Tap(kP1Accept);
    backend.PressKey(kP1Up);  // the roulettes move while a direction is held
    Step();
    backend.ReleaseKey(kP1Up);
    Steps(30);
    Tap(kP1Accept);
    ASSERT_TRUE(Select()->roulettes[1]->IsSelectionLocked());
    const CharProfile* computersChoice = GetCharProfile(Select()->roulettes[1]->GetIndex());
    EXPECT_NE(computersChoice, GetCharProfile(1)) << "the roulette did not turn";

    ASSERT_TRUE(ReachRunning(kStageMatch));
    EXPECT_EQ(player2Data->character, computersChoice);
    EXPECT_NE(dynamic_cast<AILogic*>(Match()->StageDataOf(2)->controller), nullptr);
    const std::array<int, 2> first = PlayMatch(false);
    EXPECT_GT(first[0], 0) << "player 1 walked and collected nothing";

    ASSERT_TRUE(ReachRunning(kStageResults));
    ExpectCounted(kGameModeSingle, 1, first[0] > first[1], first[0] == first[1]);
    ASSERT_NO_FATAL_FAILURE(LeaveResults(kStageCharSelectSingle));
    ExpectCounted(kGameModeSingle, 1, first[0] > first[1], first[0] == first[1]);

    // CANCEL goes back to the title; player 1 keeps the device, so the menu
    // shows at once; from there to the credits and back.
    Tap(kP1Cancel);
    ASSERT_TRUE(ReachRunning(kStageTitle));
    ASSERT_NO_FATAL_FAILURE(ChooseOnTitle("CREDITS"));
    ASSERT_TRUE(ReachRunning(kStageCredits));
    backend.PressKey(kP1Accept);  // four times as fast
    ASSERT_TRUE(StepUntil([&] { return Credits()->scroll <= Credits()->EndScroll(); }, 600));
    backend.ReleaseKey(kP1Accept);
    Steps(5);
    ASSERT_EQ(game.GetStageId(), kStageCredits);
    Tap(kP1Down);  // any key of player 1's device
    ASSERT_TRUE(ReachRunning(kStageTitle));

    // Two players: player 2 joins on the same keyboard with a key of their own.
    ASSERT_NO_FATAL_FAILURE(ChooseOnTitle("2 PLAYERS"));
    ASSERT_TRUE(ReachRunning(kStageCharSelectTwoPlayers));
    EXPECT_EQ(gameMode, kGameModeTwoPlayers);
    Tap(kP2Up);
    ASSERT_NE(player2Data->inputMapping, nullptr);
    EXPECT_EQ(player2Data->inputMapping->GetDeviceName(), kKeyboardDeviceName);
    Steps(30);
    Tap(kP1Accept);
    Tap(kP2Accept);
    ASSERT_TRUE(ReachRunning(kStageMatch));
    EXPECT_NE(dynamic_cast<ManualLogic*>(Match()->StageDataOf(2)->controller), nullptr);
    const std::array<int, 2> second = PlayMatch(true);

    ASSERT_TRUE(ReachRunning(kStageResults));
    ExpectCounted(kGameModeTwoPlayers, 1, second[0] > second[1], second[0] == second[1]);
    ExpectCounted(kGameModeSingle, 1, first[0] > first[1], first[0] == first[1]);
    ASSERT_NO_FATAL_FAILURE(LeaveResults(kStageCharSelectTwoPlayers));
    ExpectCounted(kGameModeTwoPlayers, 1, second[0] > second[1], second[0] == second[1]);

    // The statistics went into the saved text with the last stage creation:
    // a fresh start reads them back.
    const MatchStats single = playerStats->matchStats[kGameModeSingle];
    const MatchStats two = playerStats->matchStats[kGameModeTwoPlayers];
    game.ChangeStage(kNoStage);
    ReleaseGameGlobals();
    InitGameGlobals();
    EXPECT_EQ(playerStats->matchStats[kGameModeSingle].matches, single.matches);
    EXPECT_EQ(playerStats->matchStats[kGameModeSingle].victories, single.victories);
    EXPECT_EQ(playerStats->matchStats[kGameModeTwoPlayers].matches, two.matches);
    EXPECT_EQ(playerStats->matchStats[kGameModeTwoPlayers].draws, two.draws);
}

using GameFlowDeathTest = GameFlowTest;

// A damaged font of the data folder stops the game when its first stage is
// made, before anything is played, and the message names the file to mend.
TEST_F(GameFlowDeathTest, ADamagedFontStopsTheGameAtItsFirstStage) {
    namespace fs = std::filesystem;
    ScratchFolder scratch("flow_fonts");
    const fs::path built = fs::path(QUARN_BUILD_DIR) / "bin/data";
    for (const char* name :
         {"press_start_k.fnt", "press_start_k_0.imx", "upheaval.fnt", "upheaval_0.imx"})
        fs::copy_file(built / name, scratch.Path() / name);
    backend.SetDataFolder(scratch.Path().string());
    std::ifstream in(built / "upheaval.fnt", std::ios::binary);
    const std::string sound((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto damaged = [&](const std::string& from, const std::string& to) {
        std::string text = sound;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        return text;
    };
    struct Case {
        std::string fontText;
        bool pageImage;
        const char* message;
    } cases[] = {
        {damaged(" page=0 ", " page=7 "), true,
         "Font:: Charset page 7 not found!\ndata file: .*/upheaval\\.fnt"},
        {damaged("page id=0 file=\"upheaval_0.png\"", ""), true,
         "Font:: Charset page 0 not found!\ndata file: .*/upheaval\\.fnt"},
        {sound, false,
         "Font:: Couldn't load page texture from 'upheaval_0.png'\ndata file: .*/upheaval_0\\.imx"},
    };
    for (const Case& c : cases) {
        std::ofstream(scratch.Path() / "upheaval.fnt", std::ios::binary) << c.fontText;
        if (!c.pageImage) fs::remove(scratch.Path() / "upheaval_0.imx");
        EXPECT_EXIT(Step(), ::testing::ExitedWithCode(1), c.message);
    }
    EXPECT_FALSE(GameGlobalsMade());
}

}  // namespace
