#include "platform/common/state_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "platform/common/data_folder.h"

namespace {

void Report(const std::string& path, const char* what, int err) {
    std::fprintf(stderr, "quarn: could not store the saved state in %s: %s: %s\n", path.c_str(),
                 what, std::strerror(err));
    std::fflush(stderr);
}

// mkdir -p; existing folders are fine.
bool MakeFolders(const std::string& folder) {
    std::string at;
    std::size_t start = 0;
    while (start < folder.size()) {
        std::size_t end = folder.find('/', start);
        if (end == std::string::npos) end = folder.size();
        at = folder.substr(0, end);
        start = end + 1;
        if (at.empty()) continue;
        if (mkdir(at.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    struct stat st {};
    if (stat(folder.c_str(), &st) != 0) return false;
    if (!S_ISDIR(st.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    return true;
}

// The name of a temporary file of WriteReplacing for `base`: base + "." and
// the six letters or digits that mkostemp puts in place of "XXXXXX".
bool IsTemporaryName(const std::string& name, const std::string& base) {
    constexpr std::size_t kSuffix = 6;
    if (name.size() != base.size() + 1 + kSuffix || name.compare(0, base.size(), base) != 0 ||
        name[base.size()] != '.') {
        return false;
    }
    for (std::size_t i = base.size() + 1; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (!std::isalnum(c)) return false;
    }
    return true;
}

std::string FileName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// A temporary file this much older than now belongs to no store in progress.
constexpr time_t kStaleSeconds = 60;

}  // namespace

std::optional<std::string> StateFile::DefaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/quarn/state.txt";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.local/share/quarn/state.txt";
    return std::nullopt;
}

std::string StateFile::MissingPathReason() {
    const char* home = std::getenv("HOME");
    if (!home || !home[0]) return "HOME is not set";
    return std::string("HOME is \"") + home + "\", not an absolute path";
}

StoredState StateFile::Read() const {
    StoredState state;
    state.where = path_;
    const auto bytes = ReadWholeFile(path_, kMaxStateBytes, state.failure);
    if (bytes) state.text.assign(bytes->begin(), bytes->end());
    // Until it has been moved aside, nothing may replace what could not be read.
    if (!state.failure.empty()) held_ = true;
    return state;
}

std::string StateFile::BackupPath() const {
    const std::size_t slash = path_.rfind('/');
    const std::size_t dot = path_.rfind('.');
    const bool hasExtension =
        dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    return (hasExtension ? path_.substr(0, dot) : path_) + ".bad";
}

bool StateFile::Store(const std::string& text) const {
    if (held_) {
        // Said once (the game stores at every stage switch), and not after a
        // failed SetAside, whose caller says so.
        if (!heldReported_) {
            std::fprintf(stderr,
                         "quarn: the saved state in %s is left as it is in this run: it could "
                         "not be read, nor moved aside\n",
                         path_.c_str());
            std::fflush(stderr);
        }
        heldReported_ = true;
        return false;
    }
    // What is stored must read back: the same limit as for reading.
    if (text.size() > kMaxStateBytes) {
        std::fprintf(stderr,
                     "quarn: could not store the saved state in %s: its %zu bytes are more than "
                     "the %zu a saved state may hold; the old file stays\n",
                     path_.c_str(), text.size(), kMaxStateBytes);
        std::fflush(stderr);
        return false;
    }
    ClearStaleTemporaries();
    // The game stores its text at every stage switch, and mostly the same
    // text: a state file that already holds it stays, which spares the switch
    // the two syncs of a replacement (milliseconds on a busy disk, a dropped
    // frame).
    if (HoldsExactly(text)) return true;
    return WriteReplacing(path_, text);
}

bool StateFile::HoldsExactly(const std::string& text) const {
    struct stat st {};
    if (lstat(path_.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<std::size_t>(st.st_size) != text.size()) {
        return false;
    }
    const auto bytes = ReadWholeFile(path_, kMaxStateBytes);
    return bytes && bytes->size() == text.size() &&
           std::equal(bytes->begin(), bytes->end(), text.begin(),
                      [](std::uint8_t b, char c) { return b == static_cast<unsigned char>(c); });
}

StateBackup StateFile::SetAside() const {
    StateBackup backup;
    backup.where = BackupPath();
    if (rename(path_.c_str(), backup.where.c_str()) != 0) {
        backup.failure = std::strerror(errno);
        held_ = true;
        heldReported_ = true;  // the caller has the failure and says what it means
        return backup;
    }
    // The move itself must survive a power loss before anything replaces the state.
    const int dir = open(FolderOf(path_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    backup.kept = true;
    held_ = false;
    return backup;
}

void StateFile::ClearStaleTemporaries() const {
    if (temporariesCleared_) return;
    temporariesCleared_ = true;
    const std::string folder = FolderOf(path_);
    DIR* dir = opendir(folder.c_str());
    if (!dir) return;
    const std::string state = FileName(path_);
    const std::string backup = FileName(BackupPath());
    const time_t now = time(nullptr);
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (!IsTemporaryName(name, state) && !IsTemporaryName(name, backup)) continue;
        struct stat st {};
        if (fstatat(dirfd(dir), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(st.st_mode) || now - st.st_mtime < kStaleSeconds) continue;
        unlinkat(dirfd(dir), name.c_str(), 0);
    }
    closedir(dir);
}

bool StateFile::WriteReplacing(const std::string& path, const std::string& text) {
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
    if (!MakeFolders(folder)) {
        Report(path, "making its folder", errno);
        return false;
    }
    std::string tmpl = path + ".XXXXXX";
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    const int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        Report(path, "creating a temporary file", errno);
        return false;
    }
    auto fail = [&](const char* what) {
        const int err = errno;
        close(fd);
        unlink(name.data());
        Report(path, what, err);
        return false;
    };
    fchmod(fd, 0600);
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail("writing");
        }
        done += static_cast<std::size_t>(n);
    }
    if (fsync(fd) != 0) return fail("syncing");
    if (close(fd) != 0) {
        const int err = errno;
        unlink(name.data());
        Report(path, "closing", err);
        return false;
    }
    if (rename(name.data(), path.c_str()) != 0) {
        const int err = errno;
        unlink(name.data());
        Report(path, "replacing", err);
        return false;
    }
    // The rename itself must survive a power loss.
    const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return true;
}
