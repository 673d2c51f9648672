#include "platform/common/stop_signals.h"

#include <signal.h>

#include <array>
#include <csignal>

namespace {

constexpr std::array kStopSignals = {SIGTERM, SIGINT, SIGHUP};

volatile std::sig_atomic_t caught = 0;
std::array<struct sigaction, kStopSignals.size()> replaced{};

void OnStopSignal(int sig) {
    if (caught != 0) {
        // The game is already ending: this one ends it now, as it would have
        // without the handler.
        struct sigaction fallback {};
        fallback.sa_handler = SIG_DFL;
        sigemptyset(&fallback.sa_mask);
        sigaction(sig, &fallback, nullptr);
        raise(sig);  // delivered once the handler returns
        return;
    }
    caught = sig;
}

}  // namespace

StopSignals::StopSignals() {
    caught = 0;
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
    return caught;
}
