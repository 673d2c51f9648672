// The built game in a real window on the test's X display: it draws its stage
// on screen, the close button ends it promptly with status 0, as does another
// client destroying its window, and Escape on the title ends it cleanly.
#include <gtest/gtest.h>
// Xlib (through the shared game launcher) after gtest: its macros clash with gtest's names.
#include <X11/keysym.h>

#include "tests/support/x_game.h"

namespace {

using namespace std::chrono_literals;

// The game started on the test's display; what is left of it goes at the end.
class QuarnWindow : public ::testing::Test {
  protected:
    XGame game;
    Display* d = nullptr;

    void SetUp() override {
        const std::string exe = std::string(QUARN_BUILD_DIR) + "/bin/quarn";
        if (!std::filesystem::exists(exe)) GTEST_SKIP() << "no game built at " << exe;
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display (run under xvfb-run)";
        ASSERT_TRUE(game.Start(exe)) << "the game window never appeared";
        d = game.display();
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
    ASSERT_TRUE(game.WaitExit(3000ms, status))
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
    ASSERT_TRUE(game.WaitExit(3000ms, status))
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
        ended = game.WaitExit(300ms, status);
    }
    ASSERT_TRUE(ended) << "Escape did not end the game within 30 s";
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
