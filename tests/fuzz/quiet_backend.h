// The headless backend a fuzz target runs on, and what a run leaves in it.
#pragma once

#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"

namespace fuzz_support {

// Most inputs are damaged and say so on the console: a line per run would cost
// more than the run itself.
inline HeadlessBackend& QuietBackend() {
    static HeadlessBackend* backend = [] {
        auto* quiet = new HeadlessBackend();
        quiet->printLog = false;
        return quiet;
    }();
    return *backend;
}

// Frees what a run left in the backend: the lines it logged (of both kinds),
// the stored and backed-up texts, the drawing record. A run that ends holding
// more blocks than it started with is run again by libFuzzer, with a full leak
// check, so every run must give back what it took.
inline void ForgetRun(HeadlessBackend& backend) {
    std::vector<std::string>().swap(backend.logLines);
    std::vector<std::string>().swap(backend.problemLines);
    std::string().swap(backend.storedText);
    std::string().swap(backend.backupText);
    backend.ClearCalls();
}

}  // namespace fuzz_support
