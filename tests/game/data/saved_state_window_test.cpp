// The built game in a real window keeps what a player changed, whichever way
// the game ends: a key is set under CONTROLS on the title, the game is left
// through EXIT, Escape, the window's close button or a window destroyed by
// another client, and the state file then decodes and holds the new key. A
// restart reads it back (its keys are the player's once more), a second key is
// set and the game left the same way: the file holds both.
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

enum class WayOut { kExit, kEscape, kCloseButton, kDestroyed };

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
    }
    return "";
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
// The key rows of the input configuration, from UP: NEXT ITEM is the last.
constexpr int kLastKeyRow = kStoredNextItemSlot;

class SavedStateWindow : public ::testing::TestWithParam<WayOut> {
  protected:
    TempFolder home;  // the games' XDG_DATA_HOME, kept across the restart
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

    // One run: to the title's menu, row `row` of player 1's keys set to `key`
    // under CONTROLS, then out the given way.
    void SetKeyAndLeave(int row, const char* key, WayOut way) {
        XGame game;
        ASSERT_TRUE(game.Start(exe, {{"XDG_DATA_HOME", home.path}}))
            << "the game window never appeared";
        ASSERT_TRUE(WaitFor(
            game, [&] { return !Dark(PixelAt(game, kCornerX, kCornerY)); }, 60s))
            << "the title never showed";
        std::this_thread::sleep_for(kSettle);  // the rest of the opening wipe
        // Any key joins player 1 on the keyboard; UP does nothing on SINGLE
        // PLAYER, so a second press is harmless should the first come early.
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(game.Key("key", "w"));
            std::this_thread::sleep_for(kSettle);
        }
        // RIGHT twice: 2 PLAYERS, CONTROLS; ACCEPT opens the input configuration.
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(game.Key("key", "d"));
            std::this_thread::sleep_for(kSettle);
        }
        ASSERT_TRUE(game.Key("key", "space"));
        ASSERT_TRUE(WaitFor(
            game, [&] { return Grey(PixelAt(game, kRowBarX, kRowBarY)); }, 10s))
            << "CONTROLS did not open the input configuration";
        std::this_thread::sleep_for(kSettle);
        for (int i = 0; i < row; ++i) {
            ASSERT_TRUE(game.Key("key", "s"));  // DOWN
            std::this_thread::sleep_for(150ms);
        }
        // ACCEPT asks for the key; then CANCEL goes to EXIT and ACCEPT closes.
        ASSERT_TRUE(game.Key("key", "space"));
        std::this_thread::sleep_for(400ms);
        ASSERT_TRUE(game.Key("key", key));
        std::this_thread::sleep_for(400ms);
        ASSERT_TRUE(game.Key("key", "Control_L"));
        std::this_thread::sleep_for(300ms);
        ASSERT_TRUE(game.Key("key", "space"));
        std::this_thread::sleep_for(kSettle);
        ASSERT_TRUE(game.Running()) << "the game ended before it was left";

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
        }
        int status = 0;
        ASSERT_TRUE(game.WaitExit(5000ms, status)) << "the game did not end within 5 s";
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
};

TEST_P(SavedStateWindow, AKeySetOnTheTitleOutlivesTheWayOutAndIsReadBackAtTheRestart) {
    const WayOut way = GetParam();
    SetKeyAndLeave(kStoredUpSlot, "i", way);  // UP := I
    if (HasFatalFailure()) return;
    const StoredKeys first = ReadStoredKeys(StatePath());
    ASSERT_TRUE(first.decoded);
    EXPECT_EQ(first.keys[kStoredUpSlot], "I");

    // The restart: player 1 joins with the stored keys; NEXT ITEM := O.
    SetKeyAndLeave(kLastKeyRow, "o", way);
    if (HasFatalFailure()) return;
    const StoredKeys second = ReadStoredKeys(StatePath());
    ASSERT_TRUE(second.decoded);
    EXPECT_EQ(second.keys[kStoredUpSlot], "I") << "the restart did not read the first key back";
    EXPECT_EQ(second.keys[kLastKeyRow], "O");
    EXPECT_EQ(second.keys[kStoredDownSlot], "S");  // the rest as it was
    EXPECT_FALSE(std::filesystem::exists(home.path + "/quarn/state.bad"));
}

INSTANTIATE_TEST_SUITE_P(EveryWayOut, SavedStateWindow,
                         ::testing::Values(WayOut::kExit, WayOut::kEscape, WayOut::kCloseButton,
                                           WayOut::kDestroyed),
                         [](const auto& info) { return std::string(Name(info.param)); });

}  // namespace
