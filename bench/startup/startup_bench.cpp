// Start-up of the real game: milliseconds from exec to the first buffer swap,
// and the peak resident memory after a few seconds of running. Run under
// xvfb-run; the game keeps its saved state in a temporary folder.
//
//   startup_bench [runs] [frames] [program]
//
// Another program (a bare GL window, say) can be measured the same way.
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The monotonic clock is shared by all processes, so a time taken here can be subtracted from one
// the probe takes in the child.
long long NowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// A value of -1 means that the probe did not report it.
struct Run {
    double firstSwapMs = -1;
    long peakKb = -1;
};

Run LaunchOnce(const std::string& game, const std::string& probe, const std::string& stateDir,
               int frames) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    // Taken before the fork, so the result includes creating the process as well as the exec.
    const long long start = NowNs();
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        setenv("LD_PRELOAD", probe.c_str(), 1);
        // The write end has no close-on-exec flag, so it stays open under the same number in the
        // program started below.
        setenv("STARTUP_PROBE_FD", std::to_string(fds[1]).c_str(), 1);
        setenv("STARTUP_PROBE_FRAMES", std::to_string(frames).c_str(), 1);
        setenv("XDG_DATA_HOME", stateDir.c_str(), 1);
        execl(game.c_str(), game.c_str(), static_cast<char*>(nullptr));
        // Reached only if execl fails. The pipe then closes without any text, and the parent
        // returns a run with firstSwapMs at -1.
        _exit(127);
    }
    // The parent has to drop its own write end, or the read loop below would never see the end of
    // the pipe.
    close(fds[1]);
    std::string text;
    char buf[256];
    // A read may bring part of a line or both lines at once, so the text is gathered until every
    // writer has closed.
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;)
        text.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    Run run;
    long long swapNs = 0;
    long hwm = 0, rss = 0;
    // One converted value is enough: a program that ends after its first swap still gets a time,
    // with peakKb left at -1. The difference is in nanoseconds, so 250000000 becomes 250.0 ms.
    if (std::sscanf(text.c_str(), "swap %lld\nmemory %ld %ld", &swapNs, &hwm, &rss) >= 1)
        run.firstSwapMs = static_cast<double>(swapNs - start) / 1e6;
    if (hwm > 0) run.peakKb = hwm;
    return run;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 10;
    const int frames = argc > 2 ? std::atoi(argv[2]) : 300;
    // Taken from the executable's real path, so the game and the probe are found whatever the
    // working directory is.
    const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe").parent_path();
    const std::string game =
        argc > 3 ? std::string(argv[3]) : (self / ".." / "bin" / "quarn").string();
    const std::string probe = (self / "libfirst_swap_probe.so").string();
    // One folder serves all runs, so state saved by the first run is there for the later ones; it
    // is removed after the last.
    const std::string stateDir =
        (std::filesystem::temp_directory_path() / ("quarn-startup-" + std::to_string(getpid())))
            .string();
    std::vector<double> times;
    long peak = 0;
    for (int i = 0; i < runs; ++i) {
        const Run run = LaunchOnce(game, probe, stateDir, frames);
        if (run.firstSwapMs < 0) {
            std::fprintf(stderr, "run %d: no frame was swapped\n", i);
            continue;
        }
        times.push_back(run.firstSwapMs);
        peak = std::max(peak, run.peakKb);
        std::printf("run %2d: first swap %7.1f ms, peak resident %6.1f MB after %d frames\n", i,
                    run.firstSwapMs, static_cast<double>(run.peakKb) / 1024.0, frames);
    }
    std::filesystem::remove_all(stateDir);
    if (times.empty()) return 1;
    // The median, minimum and maximum are picked by position. With 10 times the median is element
    // 5, the sixth smallest, not a mean of the middle two.
    std::sort(times.begin(), times.end());
    std::printf(
        "first swap: median %.1f ms, min %.1f, max %.1f (%zu runs); peak resident %.1f MB\n",
        times[times.size() / 2], times.front(), times.back(), times.size(),
        static_cast<double>(peak) / 1024.0);
    return 0;
}
