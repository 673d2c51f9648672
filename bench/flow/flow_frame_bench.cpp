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

// One move of the player's script: a new step of the flow, a key tapped, a key
// held for a while, a click of mouse button 1 or nothing; each then waits `ms`.
struct Move {
    enum Kind { kStep, kTap, kHold, kClick } kind;
    const char* text;  // the step's name, or an X key name ("space", "d", "Up")
    int ms;
};

Move StepOf(const char* name) {
    return {Move::kStep, name, 0};
}
Move Tap(const char* key, int waitMs) {
    return {Move::kTap, key, waitMs};
}
Move Wait(int ms) {
    return {Move::kStep, nullptr, ms};
}
Move Hold(const char* key, int ms) {
    return {Move::kHold, key, ms};
}

// From the intro to the title's EXIT. On the title each entry slides in for
// 500 ms; the pause menu's BACK TO TITLE is the last of its five options.
std::vector<Move> Script(bool fullMatch) {
    const std::vector<Move> toTitleByPause = {StepOf("pause menu -> title"),
                                              Tap("Return", 700),
                                              Tap("s", 300),
                                              Tap("s", 300),
                                              Tap("s", 300),
                                              Tap("s", 300),
                                              Tap("space", 3000)};
    std::vector<Move> script = {StepOf("intro, then the switch to the title"),
                                Wait(7000),
                                StepOf("title: player 1 joins"),
                                Tap("space", 1500),
                                StepOf("title -> single-player select"),
                                Tap("space", 3000),
                                StepOf("select: both choices, countdown -> match, READY / GO"),
                                Tap("space", 500),
                                Tap("space", 8000),
                                StepOf("match against the computer"),
                                Hold("d", 2000),
                                Hold("s", 2000)};
    if (fullMatch) {
        script.insert(
            script.end(),
            {Hold("a", 150000),  // the rest of the 150 s clock
             StepOf("match -> results"), Wait(4000), StepOf("results, sped up with ACCEPT held"),
             Hold("space", 4000), Wait(500), StepOf("results -> select"), Tap("space", 3000),
             StepOf("select -> title (CANCEL)"), Tap("Control_L", 3000)});
    } else {
        script.insert(script.end(), toTitleByPause.begin(), toTitleByPause.end());
    }
    script.insert(script.end(), {StepOf("title -> credits"),
                                 Tap("d", 800),
                                 Tap("d", 800),
                                 Tap("d", 800),
                                 Tap("space", 3000),
                                 StepOf("credits, sped up with ACCEPT held"),
                                 Hold("space", 7000),
                                 Wait(500),
                                 StepOf("credits -> title"),
                                 Tap("space", 3000),
                                 StepOf("title -> two-player select"),
                                 Tap("d", 800),
                                 Tap("space", 3000),
                                 StepOf("select: player 2 joins, both choose -> match, READY / GO"),
                                 Tap("Up", 700),
                                 Tap("space", 300),
                                 {Move::kClick, nullptr, 8000},
                                 StepOf("match of two players"),
                                 Hold("Left", 3000)});
    script.insert(script.end(), toTitleByPause.begin(), toTitleByPause.end());
    // Left of SINGLE PLAYER stands EXIT.
    script.insert(script.end(), {StepOf("title: EXIT"), Tap("a", 800), Tap("space", 0)});
    return script;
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

    for (const Move& move : Script(fullMatch)) {
        switch (move.kind) {
            case Move::kStep:
                if (move.text) log.Begin(move.text);  // a step without a name only waits
                break;
            case Move::kTap:
                game.Key("key", move.text);
                break;
            case Move::kHold:
                game.Key("keydown", move.text);
                log.Wait(std::chrono::milliseconds(move.ms));
                game.Key("keyup", move.text);
                continue;
            case Move::kClick:
                game.Click(1);
                break;
        }
        log.Wait(std::chrono::milliseconds(move.ms));
    }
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
