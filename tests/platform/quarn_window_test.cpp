// The built game in a real window on the test's X display: it draws its stage
// on screen, and the close button ends it promptly with status 0.
#include <gtest/gtest.h>
// Xlib after gtest: its macros (None, Bool, ...) clash with gtest's names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

Window FindWindowNamed(Display* d, Window w, const char* name) {
    char* wmName = nullptr;
    if (XFetchName(d, w, &wmName) && wmName) {
        const bool match = std::string(wmName) == name;
        XFree(wmName);
        if (match) return w;
    }
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (XQueryTree(d, w, &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count && !found; ++i)
            found = FindWindowNamed(d, children[i], name);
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

TEST(QuarnWindow, DrawsTheStageAndClosesWithStatus0) {
    const std::string exe = std::string(QUARN_BUILD_DIR) + "/bin/quarn";
    if (!std::filesystem::exists(exe)) GTEST_SKIP() << "no game built at " << exe;
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display (run under xvfb-run)";
    Display* d = XOpenDisplay(nullptr);
    ASSERT_NE(d, nullptr);

    // The child keeps its saved state in a folder of its own.
    std::string stateDir =
        (std::filesystem::temp_directory_path() / "quarn-window-XXXXXX").string();
    ASSERT_NE(mkdtemp(stateDir.data()), nullptr);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        setenv("XDG_DATA_HOME", stateDir.c_str(), 1);
        execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }

    Window win = 0;
    for (int i = 0; i < 200 && !win; ++i) {
        win = FindWindowNamed(d, DefaultRootWindow(d), "QUARN");
        if (!win) std::this_thread::sleep_for(50ms);
    }
    int status = 0;
    if (!win) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        XCloseDisplay(d);
        FAIL() << "the game window never appeared";
    }
    std::this_thread::sleep_for(3s);

    XWindowAttributes attrs{};
    XGetWindowAttributes(d, win, &attrs);
    EXPECT_EQ(attrs.width, 1280);
    EXPECT_EQ(attrs.height, 720);
    const int sw = DisplayWidth(d, DefaultScreen(d)), sh = DisplayHeight(d, DefaultScreen(d));
    XImage* img = XGetImage(d, DefaultRootWindow(d), 0, 0, sw, sh, AllPlanes, ZPixmap);
    ASSERT_NE(img, nullptr);
    long lit = 0, samples = 0;
    for (int y = 0; y < sh; y += 8)
        for (int x = 0; x < sw; x += 8, ++samples)
            if ((XGetPixel(img, x, y) & 0xFFFFFF) != 0) ++lit;
    XDestroyImage(img);
    EXPECT_GT(lit, samples / 20) << "the screen is (nearly) all black";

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
    const bool ended = WaitFor(pid, 3000ms, status);
    if (!ended) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    XCloseDisplay(d);
    std::filesystem::remove_all(stateDir);
    ASSERT_TRUE(ended) << "the game did not end within 3 s of the close button";
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
