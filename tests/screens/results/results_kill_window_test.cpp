// The built game in a real window: a whole match against the computer is
// played to the results, and the game is killed there (SIGKILL: no handler, no
// store of its own). The state file already held the match before the kill,
// and a restart shows it under PLAYER STATS. Pictures of the results before
// the kill and of the statistics after the restart go to the build folder.
#include <gtest/gtest.h>
// Xlib (through the shared game launcher) after gtest: its macros clash with gtest's names.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/game/data/stored_keys.h"
#include "tests/support/temp_folder.h"
#include "tests/support/x_game.h"
#include "tools/common/png_encode.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1280, kHeight = 720;
// The match's 150 s, its READY / GO and the wipe to the results, with room to spare.
constexpr auto kMatchToResults = 240s;
// Longer than the menu's slide (500 ms) and a panel's stretch (300 ms).
constexpr auto kSettle = 700ms;

// The window's picture, also written to the build folder; empty on failure.
std::vector<std::uint8_t> Shoot(const XGame& game, const std::string& file) {
    std::vector<std::uint8_t> rgb = GrabWindowRgb(game.display(), game.win, kWidth, kHeight);
    if (!rgb.empty())
        WritePngFile(std::string(QUARN_BUILD_DIR) + "/" + file, kWidth, kHeight, 3, rgb);
    return rgb;
}

TEST(ResultsKillWindow, AMatchCountedOnTheResultsOutlivesAKillThereAndShowsUnderPlayerStats) {
    const std::string exe = std::string(QUARN_BUILD_DIR) + "/bin/quarn";
    if (!std::filesystem::exists(exe)) GTEST_SKIP() << "no game built at " << exe;
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display (run under xvfb-run)";
    ASSERT_EQ(std::system("command -v xdotool > /dev/null"), 0)
        << "xdotool is missing (scripts/packages.txt installs it)";
    TempFolder home;  // XDG_DATA_HOME of both runs
    ASSERT_FALSE(home.path.empty());
    const std::string statePath = home.path + "/quarn/state.txt";
    {
        XGame game;
        game.keepConsole = true;
        ASSERT_TRUE(game.Start(exe, {{"XDG_DATA_HOME", home.path}}))
            << "the game window never appeared";
        // SPACE is every screen's accept: past the intro, player 1 joins on the
        // keyboard, SINGLE PLAYER, player 1's character, then the computer's.
        // The match's console line says it has begun loading.
        const auto deadline = Clock::now() + 90s;
        while (game.ReadConsole().find("seed = ") == std::string::npos && Clock::now() < deadline) {
            ASSERT_TRUE(game.Key("key", "space"));
            std::this_thread::sleep_for(700ms);
        }
        ASSERT_NE(game.console.find("seed = "), std::string::npos)
            << "no match began; the game printed:\n"
            << game.console;
        // Player 1 stands still; the computer plays the match out. The results
        // count it as they build, and the state file holds it from then on.
        const auto end = Clock::now() + kMatchToResults;
        StoredMatches stored;
        while (Clock::now() < end) {
            stored = ReadStoredMatches(statePath);
            if (stored.modes[kStoredSingleMode].matches > 0) break;
            ASSERT_TRUE(game.Running()) << "the game ended during the match";
            std::this_thread::sleep_for(1s);
        }
        ASSERT_TRUE(stored.decoded);
        ASSERT_EQ(stored.modes[kStoredSingleMode].matches, 1)
            << "the state file never held the match while the results showed";
        std::this_thread::sleep_for(3s);  // the results' counting, under way
        ASSERT_TRUE(game.Running());
        ASSERT_FALSE(Shoot(game, "results_before_kill.png").empty());
        kill(game.pid, SIGKILL);
        int status = 0;
        ASSERT_TRUE(game.WaitExit(5s, status));
        ASSERT_TRUE(WIFSIGNALED(status));
    }
    const StoredMatches kept = ReadStoredMatches(statePath);
    ASSERT_TRUE(kept.decoded);
    const StoredCounters& single = kept.modes[kStoredSingleMode];
    EXPECT_EQ(single.matches, 1);
    EXPECT_LE(single.victories + single.draws, 1);
    for (int mode = 1; mode < kStoredModeCount; ++mode)
        EXPECT_EQ(kept.modes[static_cast<std::size_t>(mode)].matches, 0) << "mode " << mode;

    // The restart reads the match back: the title's PLAYER STATS (the second
    // alternative of CONTROLS) shows it.
    XGame game;
    ASSERT_TRUE(game.Start(exe, {{"XDG_DATA_HOME", home.path}}))
        << "the game window never appeared";
    // W passes the intro, then player 1 joins on the keyboard; as UP it does
    // nothing on SINGLE PLAYER, so the presses after that change nothing.
    for (const auto until = Clock::now() + 10s; Clock::now() < until;) {
        ASSERT_TRUE(game.Key("key", "w"));
        std::this_thread::sleep_for(kSettle);
    }
    for (const char* key : {"d", "d", "s", "space"}) {  // CONTROLS, PLAYER STATS, open
        ASSERT_TRUE(game.Key("key", key));
        std::this_thread::sleep_for(kSettle);
    }
    ASSERT_FALSE(Shoot(game, "results_kill_stats.png").empty());
    ASSERT_TRUE(game.Running());
    const StoredMatches reread = ReadStoredMatches(statePath);
    ASSERT_TRUE(reread.decoded);
    EXPECT_EQ(reread.modes[kStoredSingleMode].matches, 1);
    EXPECT_EQ(reread.modes[kStoredSingleMode].victories, single.victories);
    EXPECT_EQ(reread.modes[kStoredSingleMode].draws, single.draws);
}

}  // namespace
