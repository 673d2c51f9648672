// The first of two games on one saved state, in a child process: its store
// takes the state's lock, which it keeps until the object kills it.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/common/state_file.h"

// Stores `text` through `path` in the child; Stored() tells whether it could.
class FirstGame {
  public:
    FirstGame(const std::string& path, const std::string& text) {
        int ready[2];
        if (pipe(ready) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(ready[0]);
            StateFile first(path);
            const char stored = first.Store(text) ? 1 : 0;
            (void)!write(ready[1], &stored, 1);
            for (;;) pause();
        }
        close(ready[1]);
        char stored = 0;
        stored_ = pid_ > 0 && read(ready[0], &stored, 1) == 1 && stored == 1;
        close(ready[0]);
    }
    ~FirstGame() { Kill(); }
    FirstGame(const FirstGame&) = delete;
    FirstGame& operator=(const FirstGame&) = delete;
    bool Stored() const { return stored_; }
    void Kill() {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

  private:
    pid_t pid_ = -1;
    bool stored_ = false;
};
