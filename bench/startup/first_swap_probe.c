/* Preloaded into the game by startup_bench: notes the moment of the first
   buffer swap and, after a number of frames, the peak resident memory, on
   the descriptor STARTUP_PROBE_FD; then ends the game. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

typedef void (*SwapFunction)(void*);

/* Returns the number after the first line that starts with field, or -1 if the file cannot be
   opened or has no such line. The field includes its colon; strtol skips the blanks and stops
   before the unit. */
static long ProcStatusKb(const char* field) {
    FILE* f = fopen("/proc/self/status", "r");
    char line[256];
    long kb = -1;
    if (!f) return -1;
    while (fgets(line, sizeof line, f)) {
        if (strncmp(line, field, strlen(field)) == 0) {
            kb = strtol(line + strlen(field), NULL, 10);
            break;
        }
    }
    fclose(f);
    return kb;
}

/* Has the name of the GLFW function, so a preloaded library with it is found first by the dynamic
   linker. */
void glfwSwapBuffers(void* window) {
    static SwapFunction real;
    static int frames;
    static int fd = -1;
    static int lastFrame = 300;
    if (!real) {
        /* RTLD_NEXT looks past this library; calling the name directly would recurse. */
        real = (SwapFunction)dlsym(RTLD_NEXT, "glfwSwapBuffers");
        const char* fdText = getenv("STARTUP_PROBE_FD");
        const char* framesText = getenv("STARTUP_PROBE_FRAMES");
        if (fdText) fd = atoi(fdText);
        if (framesText) lastFrame = atoi(framesText);
    }
    /* The real swap comes first, so the time noted is that of its return. */
    real(window);
    ++frames;
    char out[128];
    if (frames == 1) {
        struct timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        const int n = snprintf(out, sizeof out, "swap %lld\n",
                               (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
        if (fd >= 0) (void)!write(fd, out, (size_t)n);
    }
    if (frames >= lastFrame) {
        const int n = snprintf(out, sizeof out, "memory %ld %ld\n", ProcStatusKb("VmHWM:"),
                               ProcStatusKb("VmRSS:"));
        if (fd >= 0) (void)!write(fd, out, (size_t)n);
        /* Ends the process without running exit handlers or destructors. */
        _exit(0);
    }
}
