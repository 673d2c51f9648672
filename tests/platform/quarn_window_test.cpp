// The built game in a real window on the test's X display: it draws its stage
// on screen, the close button ends it promptly with status 0, as does another
// client destroying its window, and Escape on the title ends it cleanly.
#include <gtest/gtest.h>
// Xlib after gtest: its macros (None, Bool, ...) clash with gtest's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Other display tests may run at the same time with windows of the same title,
// and theirs may vanish at any moment: an X error must not end this test.
int IgnoreXError(Display*, XErrorEvent*) {
    return 0;
}

// The process id the window's owner put on it, or 0.
long WindowPid(Display* d, Window w) {
    const Atom pidAtom = XInternAtom(d, "_NET_WM_PID", True);
    if (pidAtom == 0) return 0;
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(d, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                           &data) == Success &&
        data) {
        if (format == 32 && items == 1) pid = *reinterpret_cast<long*>(data);
        XFree(data);
    }
    return pid;
}

// The window titled `name` that belongs to process `pid`.
Window FindWindowOf(Display* d, Window w, const char* name, pid_t pid) {
    char* wmName = nullptr;
    if (XFetchName(d, w, &wmName) && wmName) {
        const bool match = std::string(wmName) == name && WindowPid(d, w) == pid;
        XFree(wmName);
        if (match) return w;
    }
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (XQueryTree(d, w, &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count && !found; ++i)
            found = FindWindowOf(d, children[i], name, pid);
        if (children) XFree(children);
    }
    return found;
}

// Waits up to `limit` for the child; true with its status when it ended.
bool WaitFor(pid_t pid, std::chrono::milliseconds limit, int& status) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (waitpid(pid, &status, WNOHANG) == pid) return true;
        std::this_thread::sleep_for(20ms);
    }
    return false;
}

// The game started with a saved-state folder of its own, and its window.
struct LaunchedGame {
    pid_t pid = -1;
    Window win = 0;
    std::string stateDir;
};

// Starts the game; false (the child killed) when its window never appears.
bool Launch(Display* d, LaunchedGame& game) {
    const std::string exe = std::string(QUARN_BUILD_DIR) + "/bin/quarn";
    game.stateDir = (std::filesystem::temp_directory_path() / "quarn-window-XXXXXX").string();
    if (!mkdtemp(game.stateDir.data())) return false;
    game.pid = fork();
    if (game.pid < 0) return false;
    if (game.pid == 0) {
        // Never outlive the test: an orphaned game would keep the test's output open.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        setenv("XDG_DATA_HOME", game.stateDir.c_str(), 1);
        execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    for (int i = 0; i < 200 && !game.win; ++i) {
        game.win = FindWindowOf(d, DefaultRootWindow(d), "QUARN", game.pid);
        if (!game.win) std::this_thread::sleep_for(50ms);
    }
    if (game.win) return true;
    int status = 0;
    kill(game.pid, SIGKILL);
    waitpid(game.pid, &status, 0);
    return false;
}

// The game started on the test's display; what is left of it goes at the end.
class QuarnWindow : public ::testing::Test {
  protected:
    Display* d = nullptr;
    LaunchedGame game;

    void SetUp() override {
        const std::string exe = std::string(QUARN_BUILD_DIR) + "/bin/quarn";
        if (!std::filesystem::exists(exe)) GTEST_SKIP() << "no game built at " << exe;
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display (run under xvfb-run)";
        d = XOpenDisplay(nullptr);
        ASSERT_NE(d, nullptr);
        XSetErrorHandler(IgnoreXError);
        ASSERT_TRUE(Launch(d, game)) << "the game window never appeared";
    }
    void TearDown() override {
        if (game.pid > 0) Kill();
        if (d) XCloseDisplay(d);
        if (!game.stateDir.empty()) std::filesystem::remove_all(game.stateDir);
    }
    // True when the game ended within `limit`; one that did not is killed.
    bool EndsWithin(std::chrono::milliseconds limit, int& status) {
        const bool ended = WaitFor(game.pid, limit, status);
        if (ended) {
            game.pid = -1;
        } else {
            Kill();
        }
        return ended;
    }
    void Kill() {
        int status = 0;
        kill(game.pid, SIGKILL);
        waitpid(game.pid, &status, 0);
        game.pid = -1;
    }
};

TEST_F(QuarnWindow, DrawsTheStageAndClosesWithStatus0) {
    const Window win = game.win;
    XWindowAttributes attrs{};
    XGetWindowAttributes(d, win, &attrs);
    EXPECT_EQ(attrs.width, 1280);
    EXPECT_EQ(attrs.height, 720);
    // The intro shows once it has loaded and the frame rate has settled, which
    // takes longer on a busy machine: look a few times.
    long lit = 0, samples = 0;
    for (int attempt = 0; attempt < 40 && lit <= samples / 20; ++attempt) {
        std::this_thread::sleep_for(500ms);
        // Ours on top, in case another test's window was mapped over it.
        XRaiseWindow(d, win);
        XSync(d, False);
        XImage* img = XGetImage(d, win, 0, 0, 1280, 720, AllPlanes, ZPixmap);
        ASSERT_NE(img, nullptr);
        lit = samples = 0;
        for (int y = 0; y < 720; y += 8)
            for (int x = 0; x < 1280; x += 8, ++samples)
                if ((XGetPixel(img, x, y) & 0xFFFFFF) != 0) ++lit;
        XDestroyImage(img);
    }
    EXPECT_GT(lit, samples / 20) << "the screen stayed (nearly) all black";

    // The close button, as a window manager delivers it.
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = win;
    ev.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    ev.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, win, False, NoEventMask, &ev);
    XFlush(d);
    int status = 0;
    ASSERT_TRUE(EndsWithin(3000ms, status))
        << "the game did not end within 3 s of the close button";
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// Another X client destroys the window instead of asking it to close: the
// game ends as for the close button, not with an X error and status 1.
TEST_F(QuarnWindow, AWindowDestroyedFromOutsideEndsItLikeTheCloseButton) {
    std::this_thread::sleep_for(1s);  // drawing into it
    XDestroyWindow(d, game.win);
    XSync(d, False);
    int status = 0;
    ASSERT_TRUE(EndsWithin(3000ms, status))
        << "the game did not end within 3 s of losing its window";
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// Escape on the title ends the game at the end of that tick: main returns and
// the game unwinds normally, with status 0.
TEST_F(QuarnWindow, EscapeOnTheTitleEndsTheGameCleanly) {
    // The intro ignores Escape; once the title runs, one press ends the game.
    XEvent ev{};
    ev.xkey.display = d;
    ev.xkey.window = game.win;
    ev.xkey.root = DefaultRootWindow(d);
    ev.xkey.same_screen = True;
    ev.xkey.keycode = XKeysymToKeycode(d, XK_Escape);
    int status = 0;
    bool ended = false;
    for (int i = 0; i < 100 && !ended; ++i) {
        ev.type = KeyPress;
        XSendEvent(d, game.win, True, KeyPressMask, &ev);
        ev.type = KeyRelease;
        XSendEvent(d, game.win, True, KeyReleaseMask, &ev);
        XFlush(d);
        ended = WaitFor(game.pid, 300ms, status);
    }
    if (ended) game.pid = -1;  // otherwise TearDown kills it
    ASSERT_TRUE(ended) << "Escape did not end the game within 30 s";
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
