// The built game in a real window, played as a player would: keys are sent to
// its window with xdotool from the intro through the title and the character
// select into a match against the computer. During play the window's pixels
// show the maze and the top bar (not one flat colour); a screenshot goes to
// the build folder as match_window.png. The pause menu's BACK TO TITLE then
// leads to the title, where its EXIT ends the game with status 0.
//
// A second run never gives the game's window the focus by hand: the window
// takes it itself when it opens, the keys are sent to the window, and once
// the match runs another X window takes the focus. The very first focus loss
// of the run opens the pause menu (match_focus_lost.png) and stops the clock.
#include <gtest/gtest.h>
// Xlib after gtest: its macros (None, Bool, ...) clash with gtest's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/x_game.h"
#include "tools/common/png_encode.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1280, kHeight = 720;
// The top bar covers the first 64 of the 360 virtual rows, twice as many here.
constexpr int kTopBarRows = 128;

int IgnoreXError(Display*, XErrorEvent*) {
    return 0;
}

// The game as a child process with its console on a pipe.
class PlayedGame {
  public:
    pid_t pid = -1;
    Window win = 0;
    std::string console;

    ~PlayedGame() {
        if (pid > 0) {
            int status = 0;
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
        if (out_ >= 0) close(out_);
        if (!stateDir_.empty()) std::filesystem::remove_all(stateDir_);
    }

    bool Start(Display* d) {
        const std::string exe = std::string(QUARN_BUILD_DIR) + "/bin/quarn";
        stateDir_ = (std::filesystem::temp_directory_path() / "quarn-match-XXXXXX").string();
        if (!mkdtemp(stateDir_.data())) return false;
        int fds[2];
        if (pipe(fds) != 0) return false;
        pid = fork();
        if (pid < 0) return false;
        if (pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            setenv("XDG_DATA_HOME", stateDir_.c_str(), 1);
            dup2(fds[1], STDOUT_FILENO);
            close(fds[0]);
            close(fds[1]);
            execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        out_ = fds[0];
        fcntl(out_, F_SETFL, O_NONBLOCK);
        for (int i = 0; i < 200 && !win; ++i) {
            win = FindQuarnWindow(d, DefaultRootWindow(d), pid);
            if (!win) std::this_thread::sleep_for(50ms);
        }
        // The focus can only go to a window that is shown.
        XWindowAttributes attrs{};
        for (int i = 0; i < 200 && win; ++i) {
            if (XGetWindowAttributes(d, win, &attrs) && attrs.map_state == IsViewable) return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }
    // Gathers what the game printed so far.
    const std::string& ReadConsole() {
        char buf[4096];
        ssize_t n = 0;
        while ((n = read(out_, buf, sizeof buf)) > 0) console.append(buf, static_cast<size_t>(n));
        return console;
    }
    // True with its status when the game ended within `limit`.
    bool Ended(std::chrono::milliseconds limit, int& status) {
        const auto end = Clock::now() + limit;
        while (Clock::now() < end) {
            if (waitpid(pid, &status, WNOHANG) == pid) {
                pid = -1;
                return true;
            }
            std::this_thread::sleep_for(20ms);
        }
        return false;
    }

  private:
    int out_ = -1;
    std::string stateDir_;
};

// Keys reach the game as a player's do: the window gets the focus, then the
// key goes through the X server's test extension to the focused window.
void Key(Window win, const char* action, const char* key) {
    const std::string id = std::to_string(win);
    const std::string cmd = "xdotool windowfocus --sync " + id + " " + action + " " + key;
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
}

struct Capture {
    std::vector<std::uint8_t> rgb;  // kWidth * kHeight * 3
    // Distinct colours in a band of rows, sampled every 4th pixel.
    int Colours(int y0, int y1) const {
        std::set<std::uint32_t> seen;
        for (int y = y0; y < y1; y += 4)
            for (int x = 0; x < kWidth; x += 4) {
                const std::size_t i = (static_cast<std::size_t>(y) * kWidth + x) * 3;
                seen.insert((rgb[i] << 16) | (rgb[i + 1] << 8) | rgb[i + 2]);
            }
        return static_cast<int>(seen.size());
    }
};

// The pause panel: a black box in the middle of the screen (240 x 200 of the
// 640 x 360 virtual screen, at (320, 200)) under an orange title.
bool ShowsPausePanel(const Capture& c) {
    if (c.rgb.empty()) return false;
    constexpr int kLeft = 410, kRight = 870, kTop = 210, kBottom = 590, kTitleBottom = 260;
    int black = 0, samples = 0, orange = 0;
    for (int y = kTop; y < kBottom; y += 4)
        for (int x = kLeft; x < kRight; x += 4, ++samples) {
            const std::uint8_t* p = &c.rgb[(static_cast<std::size_t>(y) * kWidth + x) * 3];
            black += p[0] < 16 && p[1] < 16 && p[2] < 16;
            orange += y < kTitleBottom && p[0] > 220 && p[1] > 140 && p[1] < 220 && p[2] < 60;
        }
    return black > samples / 2 && orange > 20;
}

// The match clock's digits in the middle of the top bar, white once play runs
// (the label is empty during the opening).
constexpr int kClockLeft = 530, kClockRight = 750, kClockTop = 4, kClockBottom = 64;

int ClockPixels(const Capture& c) {
    int lit = 0;
    for (int y = kClockTop; y < kClockBottom; y += 2)
        for (int x = kClockLeft; x < kClockRight; x += 2) {
            const std::uint8_t* p = &c.rgb[(static_cast<std::size_t>(y) * kWidth + x) * 3];
            lit += p[0] > 200 && p[1] > 200 && p[2] > 200;
        }
    return lit;
}

bool SameClock(const Capture& a, const Capture& b) {
    for (int y = kClockTop; y < kClockBottom; ++y) {
        const std::size_t from = (static_cast<std::size_t>(y) * kWidth + kClockLeft) * 3;
        const std::size_t to = (static_cast<std::size_t>(y) * kWidth + kClockRight) * 3;
        if (!std::equal(a.rgb.begin() + from, a.rgb.begin() + to, b.rgb.begin() + from))
            return false;
    }
    return true;
}

// A small window of the test's own in the screen's corner, away from the
// game's: giving it the input focus takes the focus from the game as another
// program's window would.
class OtherWindow {
  public:
    explicit OtherWindow(Display* d) : d_(d) {
        win_ = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 32, 32, 0, 0, 0);
        XMapWindow(d, win_);
        XSync(d, False);
    }
    ~OtherWindow() {
        XDestroyWindow(d_, win_);
        XSync(d_, False);
    }
    OtherWindow(const OtherWindow&) = delete;
    OtherWindow& operator=(const OtherWindow&) = delete;

    // True once the focus is there; only a shown window can have it.
    bool TakeFocus() {
        XWindowAttributes attrs{};
        for (int i = 0; i < 100; ++i) {
            if (XGetWindowAttributes(d_, win_, &attrs) && attrs.map_state == IsViewable) {
                XSetInputFocus(d_, win_, RevertToParent, CurrentTime);
                XSync(d_, False);
                Window focus = 0;
                int revert = 0;
                XGetInputFocus(d_, &focus, &revert);
                return focus == win_;
            }
            std::this_thread::sleep_for(20ms);
        }
        return false;
    }

  private:
    Display* d_;
    Window win_ = 0;
};

Capture Grab(Display* d, Window win) {
    return Capture{GrabWindowRgb(d, win, kWidth, kHeight)};
}

TEST(MatchWindow, APlayerReachesAMatchAgainstTheComputerAndLeavesThroughTheTitlesExit) {
    const std::string exe = std::string(QUARN_BUILD_DIR) + "/bin/quarn";
    if (!std::filesystem::exists(exe)) GTEST_SKIP() << "no game built at " << exe;
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display (run under xvfb-run)";
    ASSERT_EQ(std::system("command -v xdotool > /dev/null"), 0)
        << "xdotool is missing (scripts/packages.txt installs it)";
    Display* d = XOpenDisplay(nullptr);
    ASSERT_NE(d, nullptr);
    XSetErrorHandler(IgnoreXError);
    {
        PlayedGame game;
        ASSERT_TRUE(game.Start(d)) << "the game window never appeared";

        // SPACE is every screen's accept: the intro lets it pass, the title's
        // prompt takes it as player 1 joining on the keyboard and its menu as
        // SINGLE PLAYER, the character select as player 1's choice and then
        // the computer's. The match's console line says it has begun loading.
        const auto deadline = Clock::now() + 90s;
        while (game.ReadConsole().find("seed = ") == std::string::npos && Clock::now() < deadline) {
            Key(game.win, "key", "space");
            std::this_thread::sleep_for(700ms);
        }
        ASSERT_NE(game.console.find("seed = "), std::string::npos)
            << "no match began; the game printed:\n"
            << game.console;

        // Loading, settling, the wipe and READY / GO take a few seconds; then
        // player 1 walks right for a while.
        std::this_thread::sleep_for(6s);
        Key(game.win, "keydown", "d");
        std::this_thread::sleep_for(1500ms);
        Key(game.win, "keyup", "d");

        // Both bands show many colours; a pause panel (should the focus have
        // been lost meanwhile) would still leave the maze around it.
        Capture shot;
        for (int attempt = 0; attempt < 10; ++attempt) {
            shot = Grab(d, game.win);
            if (!shot.rgb.empty() && shot.Colours(0, kTopBarRows) > 8 &&
                shot.Colours(kTopBarRows, kHeight) > 8)
                break;
            std::this_thread::sleep_for(500ms);
        }
        ASSERT_FALSE(shot.rgb.empty());
        WritePngFile(std::string(QUARN_BUILD_DIR) + "/match_window.png", kWidth, kHeight, 3,
                     shot.rgb);
        EXPECT_GT(shot.Colours(0, kTopBarRows), 8) << "the top bar is (nearly) one flat colour";
        EXPECT_GT(shot.Colours(kTopBarRows, kHeight), 8) << "the maze is (nearly) one flat colour";
        // The game is still running, not ended by a key.
        int status = 0;
        EXPECT_EQ(waitpid(game.pid, &status, WNOHANG), 0);

        // START / PAUSE (ENTER) opens the pause menu; DOWN (S) four times reaches
        // BACK TO TITLE, its last option, and ACCEPT (SPACE) takes it. The title
        // shows its menu at once on SINGLE PLAYER, as player 1 keeps the
        // keyboard; LEFT (A) wraps to EXIT, and ACCEPT on it ends the game.
        Key(game.win, "key", "Return");
        std::this_thread::sleep_for(800ms);
        for (int i = 0; i < 4; ++i) {
            Key(game.win, "key", "s");
            std::this_thread::sleep_for(300ms);
        }
        Key(game.win, "key", "space");
        // The wipe out, the title's loading and settling, the wipe in.
        std::this_thread::sleep_for(6s);
        EXPECT_EQ(waitpid(game.pid, &status, WNOHANG), 0) << "the game ended before EXIT";
        Key(game.win, "key", "a");
        std::this_thread::sleep_for(1200ms);
        Key(game.win, "key", "space");
        ASSERT_TRUE(game.Ended(5s, status)) << "EXIT on the title did not end the game within 5 s";
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    XCloseDisplay(d);
}

}  // namespace

namespace {

TEST(MatchWindow, TheFirstFocusLossOfARunOpensThePauseMenu) {
    const std::string exe = std::string(QUARN_BUILD_DIR) + "/bin/quarn";
    if (!std::filesystem::exists(exe)) GTEST_SKIP() << "no game built at " << exe;
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display (run under xvfb-run)";
    ASSERT_EQ(std::system("command -v xdotool > /dev/null"), 0)
        << "xdotool is missing (scripts/packages.txt installs it)";
    XGame game;
    game.keepConsole = true;
    ASSERT_TRUE(game.Start(exe)) << "the game window never appeared";
    Display* d = game.display();

    // SPACE into a match against the computer, as in the run above, but sent
    // to the window: whatever focus the game has, it took itself.
    const auto deadline = Clock::now() + 90s;
    while (game.ReadConsole().find("seed = ") == std::string::npos && Clock::now() < deadline) {
        ASSERT_TRUE(game.SendKey("space"));
        std::this_thread::sleep_for(700ms);
    }
    ASSERT_NE(game.console.find("seed = "), std::string::npos)
        << "no match began; the game printed:\n"
        << game.console;
    // Loading, settling, the wipe and READY / GO: a focus loss then opens
    // nothing. Play has begun once the clock shows.
    Capture shot;
    const auto playDeadline = Clock::now() + 60s;
    while (Clock::now() < playDeadline) {
        shot = Grab(d, game.win);
        if (!shot.rgb.empty() && ClockPixels(shot) > 100) break;
        std::this_thread::sleep_for(200ms);
    }
    ASSERT_GT(ClockPixels(shot), 100) << "the match clock never showed";
    ASSERT_FALSE(ShowsPausePanel(shot));
    std::this_thread::sleep_for(500ms);
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(d, &focus, &revert);
    ASSERT_EQ(focus, game.win) << "the game's window did not take the focus when it opened";

    OtherWindow other(d);
    ASSERT_TRUE(other.TakeFocus());
    bool paused = false;
    for (int attempt = 0; attempt < 50 && !paused; ++attempt) {
        std::this_thread::sleep_for(200ms);
        shot = Grab(d, game.win);
        paused = ShowsPausePanel(shot);
    }
    ASSERT_FALSE(shot.rgb.empty());
    WritePngFile(std::string(QUARN_BUILD_DIR) + "/match_focus_lost.png", kWidth, kHeight, 3,
                 shot.rgb);
    EXPECT_TRUE(paused) << "no pause menu after the focus went to another window";
    // The clock stands still while the game is away.
    std::this_thread::sleep_for(1500ms);
    const Capture later = Grab(d, game.win);
    ASSERT_FALSE(later.rgb.empty());
    EXPECT_TRUE(SameClock(shot, later)) << "the match clock ran on";
    EXPECT_TRUE(game.Running());
}

}  // namespace
