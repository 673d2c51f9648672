// The built game as a child process in a real window on the X display, played
// as a player would: keys and mouse buttons go to its window through xdotool
// (the X server's test extension, after the window took the focus). The game
// keeps its saved state in a temporary folder of its own, removed with the
// object; a game still running then is killed. On request its console (and
// its standard error) goes to a pipe that the test reads.
#pragma once

// Xlib after any gtest header: its macros (None, Bool, ...) clash with gtest's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// The process id the window's owner put on it, or 0.
inline long WindowPidOf(Display* d, ::Window w) {
    const Atom pidAtom = XInternAtom(d, "_NET_WM_PID", True);
    if (pidAtom == 0) return 0;
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    long found = 0;
    if (XGetWindowProperty(d, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                           &data) == Success &&
        data) {
        if (format == 32 && items == 1) found = *reinterpret_cast<long*>(data);
        XFree(data);
    }
    return found;
}

// The game's window (titled "QUARN") of process `pid` at or below `w`, or 0.
inline ::Window FindQuarnWindow(Display* d, ::Window w, pid_t pid) {
    char* wmName = nullptr;
    if (XFetchName(d, w, &wmName) && wmName) {
        const bool mine = std::string(wmName) == "QUARN" && WindowPidOf(d, w) == pid;
        XFree(wmName);
        if (mine) return w;
    }
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    ::Window found = 0;
    if (XQueryTree(d, w, &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count && !found; ++i) found = FindQuarnWindow(d, children[i], pid);
        if (children) XFree(children);
    }
    return found;
}

// The window's picture as RGB rows (w * h * 3 bytes), the window raised first
// as others may lie over it; empty when it cannot be read.
inline std::vector<std::uint8_t> GrabWindowRgb(Display* d, ::Window win, int w, int h) {
    XRaiseWindow(d, win);
    XSync(d, False);
    XImage* img = XGetImage(d, win, 0, 0, static_cast<unsigned>(w), static_cast<unsigned>(h),
                            AllPlanes, ZPixmap);
    if (!img) return {};
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned long p = XGetPixel(img, x, y);
            std::uint8_t* o = &rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                                    static_cast<std::size_t>(x)) *
                                   3];
            o[0] = static_cast<std::uint8_t>(p >> 16);
            o[1] = static_cast<std::uint8_t>(p >> 8);
            o[2] = static_cast<std::uint8_t>(p);
        }
    XDestroyImage(img);
    return rgb;
}

class XGame {
  public:
    pid_t pid = -1;
    ::Window win = 0;
    // Set before Start: the game's standard output goes to a pipe that
    // ReadConsole gathers into `console`.
    bool keepConsole = false;
    // With keepConsole: its standard error goes to that pipe too.
    bool keepErrors = false;
    std::string console;

    XGame() = default;
    XGame(const XGame&) = delete;
    XGame& operator=(const XGame&) = delete;
    ~XGame() {
        if (pid > 0) {
            int status = 0;
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
        if (out_ >= 0) close(out_);
        if (display_) XCloseDisplay(display_);
        if (!stateDir_.empty()) std::filesystem::remove_all(stateDir_);
    }

    // Starts `exe` with the extra environment and waits until its window is
    // shown; false when it never is.
    bool Start(const std::string& exe,
               const std::vector<std::pair<std::string, std::string>>& env = {}) {
        display_ = XOpenDisplay(nullptr);
        if (!display_) return false;
        XSetErrorHandler(IgnoreXError);
        stateDir_ = (std::filesystem::temp_directory_path() / "quarn-xgame-XXXXXX").string();
        if (!mkdtemp(stateDir_.data())) return false;
        int fds[2] = {-1, -1};
        if (keepConsole && pipe(fds) != 0) return false;
        pid = fork();
        if (pid < 0) {
            if (keepConsole) {
                close(fds[0]);
                close(fds[1]);
            }
            return false;
        }
        if (pid == 0) {
            // Never outlive the one who started it.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            // As from a terminal, whatever started the tests: a background job
            // of a script ignores SIGINT, which the game would then keep ignoring.
            for (int sig : {SIGINT, SIGTERM, SIGHUP}) signal(sig, SIG_DFL);
            if (keepConsole) {
                dup2(fds[1], STDOUT_FILENO);
                if (keepErrors) dup2(fds[1], STDERR_FILENO);
                close(fds[0]);
                close(fds[1]);
            }
            setenv("XDG_DATA_HOME", stateDir_.c_str(), 1);
            for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
            execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        if (keepConsole) {
            close(fds[1]);
            out_ = fds[0];
            fcntl(out_, F_SETFL, O_NONBLOCK);
        }
        // Up to 30 s each: a game built with the sanitizers, on a busy machine,
        // takes a while to open its window.
        for (int i = 0; i < 600 && !win; ++i) {
            win = FindQuarnWindow(display_, DefaultRootWindow(display_), pid);
            if (!win) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        // The focus can only go to a window that is shown.
        XWindowAttributes attrs{};
        for (int i = 0; i < 600 && win; ++i) {
            if (XGetWindowAttributes(display_, win, &attrs) && attrs.map_state == IsViewable)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    // xdotool's "key", "keydown" or "keyup" with an X key name ("space", "d", "Up").
    bool Key(const char* action, const char* key) const {
        const std::string cmd =
            "xdotool windowfocus --sync " + std::to_string(win) + " " + action + " " + key;
        return std::system(cmd.c_str()) == 0;
    }
    // The same key sent to the window itself, as another client's event: the
    // input focus stays wherever it is.
    bool SendKey(const char* key) const {
        const std::string cmd = "xdotool key --window " + std::to_string(win) + " " + key;
        return std::system(cmd.c_str()) == 0;
    }
    // A click of mouse button 1 to 3 inside the window.
    bool Click(int button) const {
        const std::string id = std::to_string(win);
        const std::string cmd = "xdotool windowfocus --sync " + id + " mousemove --window " + id +
                                " 40 40 click " + std::to_string(button);
        return std::system(cmd.c_str()) == 0;
    }
    // True with the exit status when the game ended within `limit`.
    bool WaitExit(std::chrono::milliseconds limit, int& status) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            if (waitpid(pid, &status, WNOHANG) == pid) {
                pid = -1;
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
    // What the game printed so far (with keepConsole).
    const std::string& ReadConsole() {
        char buf[4096];
        ssize_t n = 0;
        while (out_ >= 0 && (n = read(out_, buf, sizeof buf)) > 0)
            console.append(buf, static_cast<size_t>(n));
        return console;
    }
    // The test's own connection to the X display, open after a successful Start.
    Display* display() const { return display_; }
    bool Running() const {
        int status = 0;
        return pid > 0 && waitpid(pid, &status, WNOHANG) == 0;
    }

  private:
    // Other windows may come and go at any moment: an X error ends nothing.
    static int IgnoreXError(Display*, XErrorEvent*) { return 0; }

    Display* display_ = nullptr;
    std::string stateDir_;
    int out_ = -1;
};
