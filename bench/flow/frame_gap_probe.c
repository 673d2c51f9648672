/* Preloaded into the game by flow_frame_bench: at every buffer swap it writes
   one line "frame <gap us> <busy us>" on the descriptor FRAME_PROBE_FD: the
   time since the previous swap returned, and that time less what the game
   slept meanwhile (its loop sleeps when it is early), so the game's own work
   for the frame: its update ticks, the drawing and the swap itself. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

typedef void (*SwapFunction)(void*);
typedef int (*NanosleepFunction)(const struct timespec*, struct timespec*);
typedef int (*ClockNanosleepFunction)(clockid_t, int, const struct timespec*, struct timespec*);

static long long sleptNs;

static long long NowNs(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (long long)now.tv_sec * 1000000000LL + now.tv_nsec;
}

int nanosleep(const struct timespec* want, struct timespec* left) {
    static NanosleepFunction real;
    if (!real) real = (NanosleepFunction)dlsym(RTLD_NEXT, "nanosleep");
    const long long start = NowNs();
    const int result = real(want, left);
    sleptNs += NowNs() - start;
    return result;
}

int clock_nanosleep(clockid_t clock, int flags, const struct timespec* want,
                    struct timespec* left) {
    static ClockNanosleepFunction real;
    if (!real) real = (ClockNanosleepFunction)dlsym(RTLD_NEXT, "clock_nanosleep");
    const long long start = NowNs();
    const int result = real(clock, flags, want, left);
    sleptNs += NowNs() - start;
    return result;
}

void glfwSwapBuffers(void* window) {
    static SwapFunction real;
    static int fd = -1;
    static long long last;
    if (!real) {
        real = (SwapFunction)dlsym(RTLD_NEXT, "glfwSwapBuffers");
        const char* fdText = getenv("FRAME_PROBE_FD");
        if (fdText) fd = atoi(fdText);
    }
    real(window);
    const long long now = NowNs();
    if (last != 0 && fd >= 0) {
        char out[96];
        const long long gap = now - last;
        const int n = snprintf(out, sizeof out, "frame %lld %lld\n", gap / 1000,
                               (gap - sleptNs) / 1000);
        (void)!write(fd, out, (size_t)n);
    }
    last = now;
    sleptNs = 0;
}
