#include "platform/gl/x11_window_watch.h"

#include <epoxy/gl.h>
// epoxy first: GLFW must not pull in its own GL header.
#include <GLFW/glfw3.h>
#define GLFW_EXPOSE_NATIVE_X11
#include <GLFW/glfw3native.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

// One window per program; the handler is a plain function, so the state is too.
Display* watchedDisplay = nullptr;
Window watchedWindow = 0;
XErrorHandler replacedHandler = nullptr;
bool lostDrawableError = false;
bool gone = false;
bool (*connectionLostAction)() = nullptr;

int OnXError(Display* display, XErrorEvent* error) {
    // Once the window is gone, releasing what was made for it (its GLX
    // drawable, the window itself) fails too, harmlessly.
    if (gone) return 0;
    if (error->error_code == BadWindow || error->error_code == BadDrawable) {
        lostDrawableError = true;
        return 0;
    }
    return replacedHandler ? replacedHandler(display, error) : 0;
}

// Never returns into Xlib, which would end the program through exit.
[[noreturn]] void EndOnLostConnection(Display* display) {
    static bool ending = false;
    if (!ending) {
        // Once: the action may itself meet the dead connection.
        ending = true;
        // Named before the action runs, which may close what the name lives in.
        const char* name = display ? DisplayString(display) : nullptr;
        const std::string shown = name && *name ? name : "(unknown)";
        const bool stored = connectionLostAction && connectionLostAction();
        // After the store, which may have said why it failed.
        std::fprintf(stderr,
                     "quarn: the connection to the X display %s was lost (the game was killed "
                     "or the X server ended); %s and the game ends\n",
                     shown.c_str(),
                     stored ? "the state was stored" : "the state could not be stored");
    }
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(1);
}

int OnXIOError(Display* display) {
    EndOnLostConnection(display);
}

#ifdef QUARN_HAVE_X_IO_ERROR_EXIT_HANDLER
// Xlib calls it after the handler above returns, which it never does; should
// another part replace that handler, the end is still this one.
void OnXIOErrorExit(Display* display, void*) {
    EndOnLostConnection(display);
}
#endif

// GLFW sets the default handler back after its own guarded calls, so the
// handler is put in place again before every check.
void InstallHandler() {
    const XErrorHandler previous = XSetErrorHandler(OnXError);
    if (previous != OnXError) replacedHandler = previous;
}

}  // namespace

void WatchX11Window(GLFWwindow* window) {
    watchedDisplay = glfwGetX11Display();
    watchedWindow = window ? glfwGetX11Window(window) : 0;
    if (!watchedDisplay) return;
    XSetIOErrorHandler(OnXIOError);
#ifdef QUARN_HAVE_X_IO_ERROR_EXIT_HANDLER
    XSetIOErrorExitHandler(watchedDisplay, OnXIOErrorExit, nullptr);
#endif
    if (!watchedWindow) return;
    InstallHandler();
}

void SetX11ConnectionLostAction(bool (*action)()) {
    connectionLostAction = action;
}

bool X11WindowGone() {
    if (!watchedDisplay || !watchedWindow) return false;
    if (gone) return true;
    InstallHandler();
    XEvent event;
    while (XCheckTypedWindowEvent(watchedDisplay, watchedWindow, DestroyNotify, &event))
        gone = true;
    if (lostDrawableError && !gone) {
        // Some window or drawable was not found: is it ours?
        lostDrawableError = false;
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(watchedDisplay, watchedWindow, &attributes)) gone = true;
        lostDrawableError = false;
    }
    return gone;
}
