// The built game in a real window keeps what a player changed, whichever way
// the game ends. One run after another in one state folder: a key is set under
// CONTROLS on the title and the game is left through EXIT, Escape, the window's
// close button, a window destroyed by another client, a connection to the X
// server killed (as xkill does, its line saying the state was stored), or
// SIGTERM, SIGINT or SIGHUP, alone or SIGTERM and SIGHUP together; after each run
// the state file decodes and holds the new key, and the keys set by the runs
// before it, which only a restart that read them back can have kept. A last
// restart reads the last change back and leaves at once.
#include <gtest/gtest.h>
// Xlib (through the shared game launcher) after gtest: its macros clash with gtest's names.
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "tests/game/data/stored_keys.h"
#include "tests/support/temp_folder.h"
#include "tests/support/x_game.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

enum class WayOut {
    kExit,
    kEscape,
    kCloseButton,
    kDestroyed,
    kConnectionKilled,
    kTerminated,
    kInterrupted,
    kHungUp,
    kTerminatedAndHungUp
};

const char* Name(WayOut way) {
    switch (way) {
        case WayOut::kExit:
            return "Exit";
        case WayOut::kEscape:
            return "Escape";
        case WayOut::kCloseButton:
            return "CloseButton";
        case WayOut::kDestroyed:
            return "Destroyed";
        case WayOut::kConnectionKilled:
            return "ConnectionKilled";
        case WayOut::kTerminated:
            return "SIGTERM";
        case WayOut::kInterrupted:
            return "SIGINT";
        case WayOut::kHungUp:
            return "SIGHUP";
        case WayOut::kTerminatedAndHungUp:
            return "SIGTERM and SIGHUP together";
    }
    return "";
}

// The game ends every way with status 0, but for a lost connection to the
// display, which ends it at once with status 1.
int ExitStatusOf(WayOut way) {
    return way == WayOut::kConnectionKilled ? 1 : 0;
}

// A colour of the window, 0xRRGGBB; our window raised first, as others may lie over it.
unsigned long PixelAt(const XGame& game, int x, int y) {
    Display* d = game.display();
    XRaiseWindow(d, game.win);
    XSync(d, False);
    XImage* img = XGetImage(d, game.win, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!img) return 0;
    const unsigned long p = XGetPixel(img, 0, 0) & 0xFFFFFF;
    XDestroyImage(img);
    return p;
}

bool Dark(unsigned long p) {
    return ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 40;
}

// Grey, as the bar on the chosen row of the input configuration.
bool Grey(unsigned long p) {
    const int r = static_cast<int>((p >> 16) & 0xFF), g = static_cast<int>((p >> 8) & 0xFF),
              b = static_cast<int>(p & 0xFF);
    return r > 60 && r < 200 && std::abs(r - g) < 12 && std::abs(r - b) < 12;
}

// Polls until the window shows what `seen` looks for twice in a row.
bool WaitFor(const XGame& game, const std::function<bool()>& seen, std::chrono::seconds limit) {
    const auto end = Clock::now() + limit;
    int inARow = 0;
    while (Clock::now() < end) {
        inARow = seen() ? inARow + 1 : 0;
        if (inARow == 2) return true;
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

// Points of the 1280 x 720 window: the sky in the title's top-left corner
// (black under the intro and the wipe), and the bar on the first key row of
// the input configuration, which lies over the title's sky.
constexpr int kCornerX = 4, kCornerY = 4;
constexpr int kRowBarX = 560, kRowBarY = 232;
// Longer than the menu's slide (500 ms) and a panel's stretch (300 ms).
constexpr auto kSettle = 700ms;
// Between keys in the input configuration: a tick or more each.
constexpr auto kKeyGap = 150ms;
constexpr auto kPanelGap = 400ms;

class SavedStateWindow : public ::testing::Test {
  protected:
    TempFolder home;  // the games' XDG_DATA_HOME, kept across the restarts
    std::string exe;

    void SetUp() override {
        exe = std::string(QUARN_BUILD_DIR) + "/bin/quarn";
        if (!std::filesystem::exists(exe)) GTEST_SKIP() << "no game built at " << exe;
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display (run under xvfb-run)";
        ASSERT_EQ(std::system("command -v xdotool > /dev/null"), 0)
            << "xdotool is missing (scripts/packages.txt installs it)";
        ASSERT_FALSE(home.path.empty());
    }
    std::string StatePath() const { return home.path + "/quarn/state.txt"; }

    void Start(XGame& game) {
        ASSERT_TRUE(game.Start(exe, {{"XDG_DATA_HOME", home.path}}))
            << "the game window never appeared";
    }

    // From the start to the title's menu, then row `row` of player 1's keys
    // set to `key` under CONTROLS; the menu shows CONTROLS again.
    void SetKeyOnTheTitle(XGame& game, int row, const char* key) {
        ASSERT_TRUE(WaitFor(
            game, [&] { return !Dark(PixelAt(game, kCornerX, kCornerY)); }, 60s))
            << "the title never showed";
        std::this_thread::sleep_for(kSettle);  // the rest of the opening wipe
        // Any key joins player 1 on the keyboard (W: UP does nothing on SINGLE PLAYER).
        ASSERT_TRUE(game.Key("key", "w"));
        std::this_thread::sleep_for(kSettle);
        // RIGHT twice: 2 PLAYERS, CONTROLS; ACCEPT opens the input configuration.
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(game.Key("key", "d"));
            std::this_thread::sleep_for(kSettle);
        }
        ASSERT_TRUE(game.Key("key", "space"));
        ASSERT_TRUE(WaitFor(
            game, [&] { return Grey(PixelAt(game, kRowBarX, kRowBarY)); }, 10s))
            << "CONTROLS did not open the input configuration";
        for (int i = 0; i < row; ++i) {
            ASSERT_TRUE(game.Key("key", "s"));  // DOWN
            std::this_thread::sleep_for(kKeyGap);
        }
        // ACCEPT asks for the key; then CANCEL goes to EXIT and ACCEPT closes.
        for (const char* press : {"space", key, "Control_L", "space"}) {
            ASSERT_TRUE(game.Key("key", press));
            std::this_thread::sleep_for(kPanelGap);
        }
        std::this_thread::sleep_for(kSettle);
        ASSERT_TRUE(game.Running()) << "the game ended before it was left";
    }

    void Leave(XGame& game, WayOut way) {
        Display* d = game.display();
        switch (way) {
            case WayOut::kExit:
                // RIGHT twice from CONTROLS: CREDITS, EXIT.
                for (int i = 0; i < 2; ++i) {
                    ASSERT_TRUE(game.Key("key", "d"));
                    std::this_thread::sleep_for(kSettle);
                }
                ASSERT_TRUE(game.Key("key", "space"));
                break;
            case WayOut::kEscape:
                ASSERT_TRUE(game.Key("key", "Escape"));
                break;
            case WayOut::kCloseButton: {
                // As a window manager delivers it.
                XEvent ev{};
                ev.xclient.type = ClientMessage;
                ev.xclient.window = game.win;
                ev.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
                ev.xclient.format = 32;
                ev.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
                ev.xclient.data.l[1] = CurrentTime;
                XSendEvent(d, game.win, False, NoEventMask, &ev);
                XFlush(d);
                break;
            }
            case WayOut::kDestroyed:
                XDestroyWindow(d, game.win);
                XSync(d, False);
                break;
            case WayOut::kConnectionKilled: {
                const std::string cmd = "xdotool windowkill " + std::to_string(game.win);
                ASSERT_EQ(std::system(cmd.c_str()), 0);
                break;
            }
            case WayOut::kTerminated:
                ASSERT_EQ(kill(game.pid, SIGTERM), 0);
                break;
            case WayOut::kInterrupted:
                ASSERT_EQ(kill(game.pid, SIGINT), 0);
                break;
            case WayOut::kHungUp:
                ASSERT_EQ(kill(game.pid, SIGHUP), 0);
                break;
            case WayOut::kTerminatedAndHungUp:
                // As a logout's service manager may send them: one stop.
                ASSERT_EQ(kill(game.pid, SIGTERM), 0);
                ASSERT_EQ(kill(game.pid, SIGHUP), 0);
                break;
        }
        int status = 0;
        ASSERT_TRUE(game.WaitExit(5000ms, status))
            << Name(way) << ": the game did not end within 5 s";
        ASSERT_TRUE(WIFEXITED(status)) << Name(way) << ": ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), ExitStatusOf(way)) << Name(way);
    }
};

TEST_F(SavedStateWindow, KeysSetOnTheTitleOutliveEveryWayOutAndAreReadBackAtEachRestart) {
    // UP and NEXT ITEM by turns, so each run's file also holds the run before.
    const struct {
        WayOut way;
        int row;
        const char* key;  // as xdotool names it; the game stores it in capitals
        const char* stored;
    } runs[] = {
        {WayOut::kExit, kStoredUpSlot, "i", "I"},
        {WayOut::kEscape, kStoredNextItemSlot, "o", "O"},
        {WayOut::kCloseButton, kStoredUpSlot, "p", "P"},
        {WayOut::kDestroyed, kStoredNextItemSlot, "u", "U"},
        {WayOut::kConnectionKilled, kStoredUpSlot, "y", "Y"},
        {WayOut::kTerminated, kStoredNextItemSlot, "t", "T"},
        {WayOut::kInterrupted, kStoredUpSlot, "r", "R"},
        {WayOut::kHungUp, kStoredNextItemSlot, "e", "E"},
        {WayOut::kTerminatedAndHungUp, kStoredUpSlot, "k", "K"},
    };
    std::array<std::string, kStoredSlotCount> expected = {"W",     "S",     "A",    "D",
                                                          "ENTER", "SPACE", "CTRL", "Q"};
    for (const auto& run : runs) {
        SCOPED_TRACE(Name(run.way));
        {
            XGame game;
            // The line of a lost connection is read from its standard error.
            game.keepConsole = game.keepErrors = run.way == WayOut::kConnectionKilled;
            Start(game);
            if (HasFatalFailure()) return;
            SetKeyOnTheTitle(game, run.row, run.key);
            if (HasFatalFailure()) return;
            Leave(game, run.way);
            if (HasFatalFailure()) return;
            if (run.way == WayOut::kConnectionKilled) {
                const std::string& said = game.ReadConsole();
                EXPECT_NE(said.find("quarn: the connection to the X display " +
                                    std::string(std::getenv("DISPLAY")) +
                                    " was lost (the game was killed or the X server ended); the "
                                    "state was stored and the game ends\n"),
                          std::string::npos)
                    << said;
            }
        }
        expected[static_cast<std::size_t>(run.row)] = run.stored;
        const StoredKeys held = ReadStoredKeys(StatePath());
        ASSERT_TRUE(held.decoded);
        EXPECT_EQ(held.keys, expected);
    }
    // The last change read back: the first stage creation stores it again, and
    // so does the close button right after.
    {
        XGame game;
        Start(game);
        if (HasFatalFailure()) return;
        std::this_thread::sleep_for(kSettle);
        Leave(game, WayOut::kCloseButton);
        if (HasFatalFailure()) return;
    }
    const StoredKeys held = ReadStoredKeys(StatePath());
    ASSERT_TRUE(held.decoded);
    EXPECT_EQ(held.keys, expected);
    EXPECT_FALSE(std::filesystem::exists(home.path + "/quarn/state.bad"));
}

}  // namespace
