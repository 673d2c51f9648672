#include "platform/common/stop_signals.h"

#include <signal.h>
#include <time.h>

#include <array>
#include <atomic>

namespace {

constexpr std::array kStopSignals = {SIGTERM, SIGINT, SIGHUP};

// Read by the main thread, written by whichever thread takes the signal (the
// GL driver has threads of its own): lock-free atomics are safe in a handler.
std::atomic<int> caught{0};
// When the first one came, on the monotonic clock; 0 while none has.
std::atomic<long long> firstAt{0};
static_assert(std::atomic<int>::is_always_lock_free);
static_assert(std::atomic<long long>::is_always_lock_free);

std::array<struct sigaction, kStopSignals.size()> replaced{};

long long NowNs() {
    struct timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);  // safe in a handler
    const long long ns = static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
    return ns > 0 ? ns : 1;  // never the "none yet" mark
}

void OnStopSignal(int sig) {
    const long long now = NowNs();
    long long first = 0;
    if (firstAt.compare_exchange_strong(first, now)) {
        caught.store(sig);
        return;
    }
    // Part of the stop already under way.
    if (now - first < kStopSignalsTogetherNs) return;
    // The game is still ending a while later: this one ends it now, as it
    // would have without the handler.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(sig, &fallback, nullptr);
    raise(sig);  // delivered once the handler returns
}

}  // namespace

StopSignals::StopSignals() {
    caught.store(0);
    firstAt.store(0);
    struct sigaction handler {};
    handler.sa_handler = OnStopSignal;
    sigemptyset(&handler.sa_mask);
    for (int sig : kStopSignals) sigaddset(&handler.sa_mask, sig);
    // Restarted: a store being written when a signal comes must not fail.
    handler.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kStopSignals.size(); ++i) {
        sigaction(kStopSignals[i], nullptr, &replaced[i]);
        const bool ignored =
            !(replaced[i].sa_flags & SA_SIGINFO) && replaced[i].sa_handler == SIG_IGN;
        if (ignored) continue;
        sigaction(kStopSignals[i], &handler, nullptr);
    }
}

StopSignals::~StopSignals() {
    for (std::size_t i = 0; i < kStopSignals.size(); ++i)
        sigaction(kStopSignals[i], &replaced[i], nullptr);
}

int StopSignals::Caught() {
    return caught.load();
}
