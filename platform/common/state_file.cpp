#include "platform/common/state_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <sys/file.h>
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
#include <filesystem>
#include <utility>
#include <vector>

#include "platform/common/data_folder.h"

namespace {

void Report(const std::string& path, const std::string& why) {
    std::fprintf(stderr, "quarn: could not store the saved state in %s: %s\n", path.c_str(),
                 why.c_str());
    std::fflush(stderr);
}

void Report(const std::string& path, const char* what, int err) {
    Report(path, std::string(what) + ": " + std::strerror(err));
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
        // The leading slash of "/a/b" yields an empty prefix, which mkdir would refuse; the next
        // rounds make "/a" and "/a/b".
        if (at.empty()) continue;
        if (mkdir(at.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    struct stat st {};
    if (stat(folder.c_str(), &st) != 0) return false;
    // EEXIST is also what mkdir gives for a plain file of that name. The successful stat leaves no
    // fitting errno, so one is set for the caller's report.
    if (!S_ISDIR(st.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    return true;
}

// A temporary file of WriteReplacing for a state named `base`: hidden, with a
// word no person puts in a file's name, and the six letters or digits that
// mkostemp puts in place of "XXXXXX". Nothing else is ever taken for one.
constexpr const char* kTemporaryWord = ".writing-";
constexpr std::size_t kTemporarySuffix = 6;

std::string TemporaryPrefix(const std::string& base) {
    return "." + base + kTemporaryWord;
}

bool IsTemporaryName(const std::string& name, const std::string& base) {
    const std::string prefix = TemporaryPrefix(base);
    if (name.size() != prefix.size() + kTemporarySuffix ||
        name.compare(0, prefix.size(), prefix) != 0)
        return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

std::string FileName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// `path` with the extension of its last name (if any) replaced by `extension`.
std::string WithExtension(const std::string& path, const char* extension) {
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    const bool hasExtension =
        dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    return (hasExtension ? path.substr(0, dot) : path) + extension;
}

// A temporary file this much older than now belongs to no store in progress.
constexpr time_t kStaleSeconds = 60;

// The system's own limit on the links one path may pass through.
constexpr int kMaxLinkHops = 40;

// Where the state's bytes are: the path itself, or the final target of the
// chain of links it starts (a relative target counts from its link's folder).
// The target may be missing; `error` is set when the chain cannot be followed.
struct FinalTarget {
    std::string path;   // for the file calls
    std::string shown;  // for messages: the same file, without "." or ".." steps
    bool viaLink = false;
    int error = 0;
};

// `path` as the system finds it: its folder resolved (no links, no "." or ".."
// steps), its name kept. A folder that cannot be resolved cannot be reached by
// any file call either; it is only tidied, for messages.
std::string Resolved(const std::string& path, bool& reachable) {
    const std::string name = FileName(path);
    const bool nameIsStep = name.empty() || name == "." || name == "..";
    char* real = realpath((nameIsStep ? path : FolderOf(path)).c_str(), nullptr);
    reachable = real != nullptr;
    if (!real) return std::filesystem::path(path).lexically_normal().string();
    std::string out = real;
    std::free(real);
    if (nameIsStep) return out;
    return (out == "/" ? "" : out) + "/" + name;
}

FinalTarget FollowLinks(const std::string& path) {
    FinalTarget at;
    at.path = path;
    at.shown = path;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat st {};
        if (lstat(at.path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            if (at.viaLink) {
                bool reachable = false;
                at.shown = Resolved(at.path, reachable);
                if (reachable) at.path = at.shown;
            }
            return at;
        }
        char buf[PATH_MAX];
        const ssize_t n = readlink(at.path.c_str(), buf, sizeof buf);
        if (n < 0 || static_cast<std::size_t>(n) >= sizeof buf) {
            at.error = n < 0 ? errno : ENAMETOOLONG;
            return at;
        }
        const std::string target(buf, static_cast<std::size_t>(n));
        at.path = !target.empty() && target[0] == '/' ? target : FolderOf(at.path) + "/" + target;
        at.viaLink = true;
    }
    at.error = ELOOP;
    return at;
}

// Why a chain of links cannot be followed, for messages.
std::string LinkProblem(int error) {
    if (error == ELOOP) return "its links form a loop";
    return std::string("following its links: ") + std::strerror(error);
}

// The lock file of the state at `state`: beside the file the stores write, or
// beside the state itself when its links cannot be followed.
std::string LockOf(const std::string& state, const FinalTarget& at, bool forMessages) {
    if (at.error != 0) return WithExtension(state, ".lock");
    return WithExtension(forMessages ? at.shown : at.path, ".lock");
}

// The state as messages name it: its path, and the target a link leads to.
std::string Shown(const std::string& path, const FinalTarget& at) {
    return at.viaLink ? path + " (a link to " + at.shown + ")" : path;
}

// Renames `from` to `to` unless something is at `to` (then EEXIST): 0 or the
// error. Where the filesystem has no such rename, a second name and the
// removal of the first do the same and still never replace anything.
int MoveWithoutReplacing(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    if (link(from.c_str(), to.c_str()) != 0) return errno;
    // Kept under the new name even when the old one cannot go: a store replaces it.
    unlink(from.c_str());
    return 0;
}

// The folder's entries (a rename, a new file) survive a power loss.
void SyncFolder(const std::string& folder) {
    const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
}

}  // namespace

std::optional<std::string> StateFile::DefaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative value is passed over like an unset one, and HOME gets its turn.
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

StateFile::~StateFile() {
    if (lockFd_ >= 0) close(lockFd_);
}

StoredState StateFile::Read() const {
    StoredState state;
    state.where = path_;
    const FinalTarget at = FollowLinks(path_);
    if (at.error != 0) {
        state.failure = LinkProblem(at.error);
    } else {
        const auto bytes = ReadWholeFile(at.path, kMaxStateBytes, state.failure);
        if (bytes) state.text.assign(bytes->begin(), bytes->end());
        if (!bytes && state.failure.empty() && at.viaLink) state.missingTarget = at.shown;
    }
    // Until it has been moved aside, nothing may replace what could not be read.
    if (!state.failure.empty()) held_ = true;
    return state;
}

std::string StateFile::BackupPath() const {
    return WithExtension(FollowLinks(path_).shown, ".bad");
}

std::string StateFile::LockPath() const {
    return LockOf(path_, FollowLinks(path_), true);
}

void StateFile::TakeLock() const {
    if (lock_ != Lock::Untried) return;
    // Decided once: a game that started while another one ran read the state
    // before that one stored its own, so nothing it stores later, not even
    // after the other one ended, may replace that.
    // Beside the file the stores write, where a game that can store can always
    // make it, and which every data folder linked to that file shares.
    const FinalTarget at = FollowLinks(path_);
    const std::string lock = LockOf(path_, at, false);
    // Read-only and non-blocking: a lock takes no write permission, and a FIFO
    // put at its place cannot hang the game.
    constexpr int kFlags = O_RDONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK;
    int fd = open(lock.c_str(), kFlags, 0600);
    // The state's own folders are the game's to make, never a link target's.
    if (fd < 0 && errno == ENOENT && !at.viaLink && MakeFolders(FolderOf(lock)))
        fd = open(lock.c_str(), kFlags, 0600);
    if (fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0) {
        lockFd_ = fd;
        lock_ = Lock::Held;
        return;
    }
    const int err = errno;
    if (fd >= 0) close(fd);
    if (fd >= 0 && err == EWOULDBLOCK) {
        lock_ = Lock::Refused;
        return;
    }
    lock_ = Lock::Unavailable;
    std::fprintf(stderr,
                 "quarn: could not take the lock %s of the saved state %s: %s; this game stores "
                 "without it, so a second game on the same state could undo what it stores\n",
                 LockOf(path_, at, true).c_str(), path_.c_str(), std::strerror(err));
    std::fflush(stderr);
}

bool StateFile::MayChange() const {
    TakeLock();
    if (lock_ != Lock::Refused) return true;
    if (!lockReported_) {
        std::fprintf(stderr,
                     "quarn: another game is running with the saved state %s (it holds %s); "
                     "this one plays but stores nothing, so what changes in this run is not "
                     "kept\n",
                     path_.c_str(), LockPath().c_str());
        std::fflush(stderr);
        lockReported_ = true;
    }
    return false;
}

bool StateFile::Store(const std::string& text) const {
    if (!MayChange()) return false;
    // What is stored must read back: the same limit as for reading.
    if (text.size() > kMaxStateBytes) {
        std::fprintf(stderr,
                     "quarn: could not store the saved state in %s: its %zu bytes are more than "
                     "the %zu a saved state may hold; the old file stays\n",
                     path_.c_str(), text.size(), kMaxStateBytes);
        std::fflush(stderr);
        return false;
    }
    const FinalTarget at = FollowLinks(path_);
    if (at.error != 0) {
        Report(path_, LinkProblem(at.error));
        return false;
    }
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
    ClearStaleTemporaries(at.path);
    // The game stores its text at every stage switch, and mostly the same
    // text: a state file that already holds it stays, which spares the switch
    // the two syncs of a replacement (milliseconds on a busy disk, a dropped
    // frame).
    if (HoldsExactly(at.path, text)) return true;
    // A link's target folder is not the game's to make: missing, it is most
    // likely a drive not mounted, and the store fails until it is there.
    return WriteReplacing(at.path, text, !at.viaLink, Shown(path_, at));
}

bool StateFile::HoldsExactly(const std::string& target, const std::string& text) {
    struct stat st {};
    if (lstat(target.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<std::size_t>(st.st_size) != text.size()) {
        return false;
    }
    const auto bytes = ReadWholeFile(target, kMaxStateBytes);
    return bytes && bytes->size() == text.size() &&
           std::equal(bytes->begin(), bytes->end(), text.begin(),
                      [](std::uint8_t b, char c) { return b == static_cast<unsigned char>(c); });
}

StateBackup StateFile::SetAside() const {
    StateBackup backup;
    // A link stays, pointing where the next store puts the new state.
    const FinalTarget at = FollowLinks(path_);
    const std::string first = WithExtension(at.path, ".bad");
    const std::string firstShown = WithExtension(at.shown, ".bad");
    backup.where = firstShown;
    TakeLock();
    if (lock_ == Lock::Refused) {
        // The other game keeps the state; this one leaves it where it is. The
        // caller's one line says so, and no store says it again.
        backup.lockedOut = true;
        backup.failure = "another game is running with it and holds " + LockPath();
        lockReported_ = true;
        return backup;
    }
    const auto fail = [&](std::string why) {
        backup.failure = std::move(why);
        held_ = true;
        heldReported_ = true;  // the caller has the failure and says what it means
        return backup;
    };
    if (at.error != 0) {
        // Nothing can be reached to move.
        backup.where.clear();
        return fail(LinkProblem(at.error));
    }
    for (int number = 0; number <= kMaxStateBackupNumber; ++number) {
        const std::string suffix = number == 0 ? "" : "." + std::to_string(number);
        backup.where = firstShown + suffix;
        const int err = MoveWithoutReplacing(at.path, first + suffix);
        if (err == EEXIST) continue;  // an older state kept aside: never replaced
        if (err != 0) return fail(std::strerror(err));
        // The move itself must survive a power loss before anything replaces the state.
        SyncFolder(FolderOf(at.path));
        backup.kept = true;
        held_ = false;
        return backup;
    }
    backup.where = firstShown;
    return fail("that name and the next " + std::to_string(kMaxStateBackupNumber) +
                " numbered ones are taken");
}

void StateFile::ClearStaleTemporaries(const std::string& target) const {
    if (temporariesCleared_) return;
    temporariesCleared_ = true;
    // Only what a store of this game made and left: hidden files of exactly
    // the temporary form, regular, this user's, and untouched for a while.
    auto clear = [](const std::string& path) {
        DIR* dir = opendir(FolderOf(path).c_str());
        if (!dir) return;
        const std::string state = FileName(path);
        const time_t now = time(nullptr);
        while (const dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (!IsTemporaryName(name, state)) continue;
            struct stat st {};
            if (fstatat(dirfd(dir), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
            if (!S_ISREG(st.st_mode) || st.st_uid != geteuid() || now - st.st_mtime < kStaleSeconds)
                continue;
            unlinkat(dirfd(dir), name.c_str(), 0);
        }
        closedir(dir);
    };
    clear(target);
    // Where the state lay before it became a link.
    if (target != path_) clear(path_);
}

bool StateFile::WriteReplacing(const std::string& target, const std::string& text, bool makeFolders,
                               const std::string& shown) {
    const std::string folder = FolderOf(target);
    if (makeFolders && !MakeFolders(folder)) {
        Report(shown, "making its folder", errno);
        return false;
    }
    // A new state is the player's alone; one that replaces a file keeps its
    // permissions (a file shared in a synced folder stays readable there).
    mode_t mode = 0600;
    struct stat old {};
    if (lstat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) mode = old.st_mode & 0777;
    std::string tmpl = folder + "/" + TemporaryPrefix(FileName(target)) + "XXXXXX";
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    const int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        Report(shown, "creating a temporary file", errno);
        return false;
    }
    auto fail = [&](const char* what) {
        const int err = errno;
        close(fd);
        unlink(name.data());
        Report(shown, what, err);
        return false;
    };
    // Not every filesystem keeps permissions (a FAT drive refuses them): the
    // state is stored all the same.
    (void)fchmod(fd, mode);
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
        Report(shown, "closing", err);
        return false;
    }
    if (rename(name.data(), target.c_str()) != 0) {
        const int err = errno;
        unlink(name.data());
        Report(shown, "replacing", err);
        return false;
    }
    // The rename itself must survive a power loss.
    SyncFolder(folder);
    return true;
}
