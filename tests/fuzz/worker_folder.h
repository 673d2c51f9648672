// A data folder of one fuzz worker, for targets that must go through the
// game's own file reads: on tmpfs when there is one (a file is written there
// on every run), named after the worker's process, removed when it exits.
#pragma once

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace fuzz_support {

inline std::filesystem::path WorkerTempRoot() {
    std::error_code ec;
    if (std::filesystem::is_directory("/dev/shm", ec)) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

// Folders of workers that ended without their clean-up (a crash, a timeout).
inline void RemoveFoldersOfEndedWorkers(const std::filesystem::path& root,
                                        const std::string& prefix) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(root, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        const long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
        if (pid > 0 && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
            std::filesystem::remove_all(entry.path(), ec);
        }
    }
}

struct WorkerFolder {
    std::filesystem::path path;
    explicit WorkerFolder(const std::string& prefix) {
        const std::filesystem::path root = WorkerTempRoot();
        RemoveFoldersOfEndedWorkers(root, prefix);
        RemoveFoldersOfEndedWorkers(std::filesystem::temp_directory_path(), prefix);
        path = root / (prefix + std::to_string(getpid()));
        std::filesystem::create_directories(path);
    }
    ~WorkerFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    WorkerFolder(const WorkerFolder&) = delete;
    WorkerFolder& operator=(const WorkerFolder&) = delete;
};

}  // namespace fuzz_support
