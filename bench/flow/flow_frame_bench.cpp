// The frames of the real game through its whole flow, in its real window and
// main loop, played with key presses sent to the window as a player makes
// them: intro, title, a match against the computer played to its end (or left
// through the pause menu with --short), results, select, title, credits,
// title, a two-player match left through the pause menu, title, EXIT. A
// preloaded probe times every buffer swap; each frame is counted in the step
// of the flow during which it was shown, so the stage switches (request,
// closing wipe, loading, settling, opening wipe) stand on their own lines.
// Run under xvfb-run; needs xdotool.
//
//   flow_frame_bench [--short] [program]
//
// "gap" is the time from one swap to the next, what the player sees; "busy" is
// that time less the loop's sleeps, the game's own work for the frame.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/x_game.h"

namespace {

using namespace std::chrono_literals;

// 60 frames a second leave this many microseconds a frame.
constexpr long kFrameBudgetUs = 16667;

struct Step {
    std::string name;
    std::vector<long> gaps;  // us
    std::vector<long> busy;  // us
};

class FrameLog {
  public:
    explicit FrameLog(int fd) : fd_(fd) { fcntl(fd_, F_SETFL, O_NONBLOCK); }
    void Begin(const std::string& name) {
        Drain();
        steps_.push_back({name, {}, {}});
    }
    // Waits `ms`, gathering the frames the game shows meanwhile.
    void Wait(std::chrono::milliseconds ms) {
        const auto end = std::chrono::steady_clock::now() + ms;
        while (std::chrono::steady_clock::now() < end) {
            Drain();
            std::this_thread::sleep_for(10ms);
        }
        Drain();
    }
    const std::vector<Step>& Steps() const { return steps_; }

  private:
    void Drain() {
        char buf[4096];
        ssize_t n = 0;
        while ((n = read(fd_, buf, sizeof buf)) > 0) pending_.append(buf, static_cast<size_t>(n));
        std::size_t start = 0;
        for (std::size_t nl; (nl = pending_.find('\n', start)) != std::string::npos;
             start = nl + 1) {
            long gap = 0, busy = 0;
            if (!steps_.empty() &&
                std::sscanf(pending_.c_str() + start, "frame %ld %ld", &gap, &busy) == 2) {
                steps_.back().gaps.push_back(gap);
                steps_.back().busy.push_back(busy);
            }
        }
        pending_.erase(0, start);
    }
    int fd_;
    std::string pending_;
    std::vector<Step> steps_;
};

std::string LoadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

long Max(const std::vector<long>& v) {
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

// Player 1 steps right on the title `times` times, waiting out each slide.
void StepRight(const XGame& game, FrameLog& log, int times) {
    for (int i = 0; i < times; ++i) {
        game.Key("key", "d");
        log.Wait(800ms);
    }
}

// Opens the pause menu and chooses BACK TO TITLE, the last of its five options.
void PauseToTitle(const XGame& game, FrameLog& log) {
    game.Key("key", "Return");
    log.Wait(700ms);
    for (int i = 0; i < 4; ++i) {
        game.Key("key", "s");
        log.Wait(300ms);
    }
    game.Key("key", "space");
}

}  // namespace

int main(int argc, char** argv) {
    bool fullMatch = true;
    std::string exe;
    const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe").parent_path();
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--short") == 0) {
            fullMatch = false;
        } else {
            exe = argv[i];
        }
    }
    if (exe.empty()) exe = (self / ".." / "bin" / "quarn").string();
    if (std::system("command -v xdotool > /dev/null") != 0) {
        std::fprintf(stderr, "xdotool is missing\n");
        return 1;
    }
    int fds[2];
    if (pipe(fds) != 0) return 1;
    const std::string loadBefore = LoadAverage();
    XGame game;
    if (!game.Start(exe, {{"LD_PRELOAD", (self / "libframe_gap_probe.so").string()},
                          {"FRAME_PROBE_FD", std::to_string(fds[1])}})) {
        std::fprintf(stderr, "the game window never appeared\n");
        return 1;
    }
    close(fds[1]);
    FrameLog log(fds[0]);

    log.Begin("intro, then the switch to the title");
    log.Wait(7s);
    log.Begin("title: player 1 joins");
    game.Key("key", "space");
    log.Wait(1500ms);
    log.Begin("title -> single-player select");
    game.Key("key", "space");
    log.Wait(3s);
    log.Begin("select: both choices, countdown -> match, READY / GO");
    game.Key("key", "space");
    log.Wait(500ms);
    game.Key("key", "space");
    log.Wait(8s);
    log.Begin("match against the computer");
    game.Key("keydown", "d");
    log.Wait(2s);
    game.Key("keyup", "d");
    game.Key("keydown", "s");
    log.Wait(2s);
    game.Key("keyup", "s");
    if (fullMatch) {
        log.Wait(150s);  // the rest of the 150 s clock
        log.Begin("match -> results");
        log.Wait(4s);
        log.Begin("results, sped up with ACCEPT held");
        game.Key("keydown", "space");
        log.Wait(4s);
        game.Key("keyup", "space");
        log.Wait(500ms);
        log.Begin("results -> select");
        game.Key("key", "space");
        log.Wait(3s);
        log.Begin("select -> title (CANCEL)");
        game.Key("key", "Control_L");
    } else {
        log.Begin("pause menu -> title");
        PauseToTitle(game, log);
    }
    log.Wait(3s);
    log.Begin("title -> credits");
    StepRight(game, log, 3);
    game.Key("key", "space");
    log.Wait(3s);
    log.Begin("credits, sped up with ACCEPT held");
    game.Key("keydown", "space");
    log.Wait(7s);
    game.Key("keyup", "space");
    log.Wait(500ms);
    log.Begin("credits -> title");
    game.Key("key", "space");
    log.Wait(3s);
    log.Begin("title -> two-player select");
    StepRight(game, log, 1);
    game.Key("key", "space");
    log.Wait(3s);
    log.Begin("select: player 2 joins, both choose -> match, READY / GO");
    game.Key("key", "Up");
    log.Wait(700ms);
    game.Key("key", "space");
    log.Wait(300ms);
    game.Click(1);
    log.Wait(8s);
    log.Begin("match of two players");
    game.Key("keydown", "d");
    game.Key("keydown", "Left");
    log.Wait(3s);
    game.Key("keyup", "d");
    game.Key("keyup", "Left");
    log.Begin("pause menu -> title");
    PauseToTitle(game, log);
    log.Wait(3s);
    log.Begin("title: EXIT");
    game.Key("key", "a");  // left of SINGLE PLAYER stands EXIT
    log.Wait(800ms);
    game.Key("key", "space");
    int status = -1;
    const bool ended = game.WaitExit(5s, status);
    log.Wait(100ms);
    close(fds[0]);

    std::vector<long> gaps, busy;
    std::printf("%-58s %7s %9s %9s\n", "step", "frames", "gap ms", "busy ms");
    for (const Step& step : log.Steps()) {
        std::printf("%-58s %7zu %9.1f %9.1f\n", step.name.c_str(), step.gaps.size(),
                    static_cast<double>(Max(step.gaps)) / 1000.0,
                    static_cast<double>(Max(step.busy)) / 1000.0);
        gaps.insert(gaps.end(), step.gaps.begin(), step.gaps.end());
        busy.insert(busy.end(), step.busy.begin(), step.busy.end());
    }
    if (gaps.empty()) {
        std::fprintf(stderr, "no frame was swapped\n");
        return 1;
    }
    std::vector<long> sorted = gaps;
    std::sort(sorted.begin(), sorted.end());
    const long over =
        std::count_if(gaps.begin(), gaps.end(), [](long g) { return g > kFrameBudgetUs + 1000; });
    std::printf(
        "whole flow: %zu frames; longest gap %.1f ms, 99th percentile %.1f ms, %ld gaps over "
        "17.7 ms; longest busy %.1f ms\n",
        gaps.size(), static_cast<double>(sorted.back()) / 1000.0,
        static_cast<double>(sorted[sorted.size() * 99 / 100]) / 1000.0, over,
        static_cast<double>(Max(busy)) / 1000.0);
    std::printf("load average before %s, after %s (%u cores)\n", loadBefore.c_str(),
                LoadAverage().c_str(), std::thread::hardware_concurrency());
    if (!ended || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "the game did not end through EXIT with status 0\n");
        return 1;
    }
    std::printf("ended through EXIT with status 0\n");
    return 0;
}
