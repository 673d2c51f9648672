// The stop signals' setup: each of the three is only recorded, signals that
// come together are one stop, a later one ends the process, one ignored from
// the start stays ignored, and the old dispositions come back.
#include "platform/common/stop_signals.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};

void (*HandlerOf(int sig))(int) {
    struct sigaction now {};
    sigaction(sig, nullptr, &now);
    return now.sa_handler;
}

// Puts one disposition in place for the test, and the one before it back.
class Disposition {
  public:
    Disposition(int sig, void (*handler)(int)) : sig_(sig) {
        struct sigaction wanted {};
        wanted.sa_handler = handler;
        sigemptyset(&wanted.sa_mask);
        sigaction(sig_, &wanted, &old_);
    }
    ~Disposition() { sigaction(sig_, &old_, nullptr); }

  private:
    int sig_;
    struct sigaction old_ {};
};

volatile sig_atomic_t marks = 0;
void Mark(int) {
    marks = marks + 1;
}

TEST(StopSignals, EachIsRecordedOnlyAndItsOldHandlerComesBack) {
    for (int sig : kStopSignals) {
        SCOPED_TRACE(sig);
        Disposition before(sig, Mark);
        marks = 0;
        {
            StopSignals signals;
            EXPECT_EQ(StopSignals::Caught(), 0);
            ASSERT_EQ(raise(sig), 0);
            EXPECT_EQ(StopSignals::Caught(), sig);
            EXPECT_EQ(marks, 0);
        }
        EXPECT_EQ(HandlerOf(sig), &Mark);
        // A new setup starts with nothing caught.
        StopSignals again;
        EXPECT_EQ(StopSignals::Caught(), 0);
    }
}

TEST(StopSignals, OneIgnoredFromTheStartStaysIgnored) {
    for (int sig : kStopSignals) {
        SCOPED_TRACE(sig);
        Disposition ignored(sig, SIG_IGN);
        StopSignals signals;
        EXPECT_EQ(HandlerOf(sig), SIG_IGN);
        ASSERT_EQ(raise(sig), 0);
        EXPECT_EQ(StopSignals::Caught(), 0);
    }
}

TEST(StopSignals, SignalsThatComeTogetherAreOneStop) {
    // A closed terminal sends SIGHUP twice, a logout SIGTERM and then SIGHUP.
    const struct {
        int first, second;
    } pairs[] = {{SIGTERM, SIGHUP}, {SIGHUP, SIGHUP}, {SIGINT, SIGTERM}};
    for (const auto& pair : pairs) {
        SCOPED_TRACE(std::to_string(pair.first) + " then " + std::to_string(pair.second));
        // In a child: a second signal taken for a late one would end the test run.
        EXPECT_EXIT(
            {
                StopSignals signals;
                raise(pair.first);
                raise(pair.second);
                std::_Exit(StopSignals::Caught() == pair.first ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "");
    }
}

TEST(StopSignals, ALaterOneWhileEndingEndsTheProcessAtOnce) {
    EXPECT_EXIT(
        {
            StopSignals signals;
            raise(SIGTERM);
            std::this_thread::sleep_for(std::chrono::nanoseconds(kStopSignalsTogetherNs) +
                                        std::chrono::milliseconds(100));
            raise(SIGINT);
            std::_Exit(0);  // not reached
        },
        ::testing::KilledBySignal(SIGINT), "");
}

}  // namespace
