// The saved text kept in one file, replaced atomically.
#pragma once

#include <optional>
#include <string>

#include "platform/platform.h"

// The state's path may be a symbolic link (a chain of them, relative targets
// relative to their link's folder): the text is read from, stored to and moved
// aside at the chain's final target, and the link stays a link.
class StateFile {
  public:
    explicit StateFile(std::string path) : path_(std::move(path)) {}
    ~StateFile();
    StateFile(const StateFile&) = delete;
    StateFile& operator=(const StateFile&) = delete;

    // $XDG_DATA_HOME/quarn/state.txt, else ~/.local/share/quarn/state.txt.
    static std::optional<std::string> DefaultPath();
    // Why DefaultPath has none, for the message: HOME unset, or what it is.
    static std::string MissingPathReason();

    // The stored text, or none, or why a state that is there cannot be read
    // (permission, I/O error, not a regular file, over kMaxStateBytes, links
    // that form a loop). A state that cannot be read is held: Store leaves it until
    // SetAside moved it. A link to nothing gives none, with its target.
    StoredState Read() const;
    // Read's text alone ("" when missing or unreadable).
    std::string Fetch() const { return Read().text; }
    // Temp file beside the final target, written whole, synced, renamed over
    // it; nothing when the file already holds exactly `text`. Only the state's
    // own folders are made, never a link target's. On failure, for a text over
    // kMaxStateBytes (it would not read back), while the state is held and in a
    // game that could not take the lock, the old file stays and the reason
    // goes to stderr.
    bool Store(const std::string& text) const;
    // Renames the final target to the first free name of BackupPath(),
    // BackupPath() + ".1", ".2" and on; never replaces anything there, and
    // needs no read permission. When that fails the state is held for good,
    // and the stores it refuses say nothing more.
    StateBackup SetAside() const;
    // The first name a state set aside takes: beside the final target, its
    // extension (if any) replaced by ".bad".
    std::string BackupPath() const;
    // The lock file beside the final target (its extension replaced by
    // ".lock"), so that every data folder linked to one file shares it. The
    // first store or SetAside of a run tries it once: the game that has it
    // keeps it until it ends (the system drops it then, a kill included); one
    // that finds it taken stores and moves nothing for the whole run.
    std::string LockPath() const;

    const std::string& Path() const { return path_; }
    // A state that could not be read and not yet be moved: never replaced.
    bool Held() const { return held_; }
    // Another running game holds the lock: this one changes nothing.
    bool LockedOut() const { return lock_ == Lock::Refused; }

  private:
    enum class Lock { Untried, Held, Refused, Unavailable };
    // Tries the lock at the first call. Any failure but another game holding
    // it (a filesystem without locks, a lock file that cannot be opened) is
    // said once on stderr and leaves the stores as they were.
    void TakeLock() const;
    // False (and the reason, once, on stderr) when another game has the lock.
    bool MayChange() const;
    // The final target is a regular file whose bytes are exactly `text`.
    static bool HoldsExactly(const std::string& target, const std::string& text);
    // Temp file beside `target`, written whole, synced, renamed over it, with
    // the permissions of the file it replaces (0600 for a new one); failures
    // are reported for `shown`.
    static bool WriteReplacing(const std::string& target, const std::string& text, bool makeFolders,
                               const std::string& shown);
    // Before the first store: removes the temporary files that stores killed
    // before their rename left beside the final target (or the state's own
    // path), so the folder never grows. Only this user's regular files of the
    // temporary form untouched for a minute go: never one that a store of
    // another running copy is still writing, never a file a person named.
    void ClearStaleTemporaries(const std::string& target) const;
    std::string path_;
    mutable bool temporariesCleared_ = false;
    mutable bool held_ = false;
    mutable bool heldReported_ = false;
    mutable Lock lock_ = Lock::Untried;
    mutable int lockFd_ = -1;
    mutable bool lockReported_ = false;
};

// The most a stored state may hold, read or written alike: far above anything
// the game makes (about 1 KB, growing a few bytes per new key name or element),
// so that only what no state of the game could be is refused, and whatever the
// store accepts reads back.
constexpr std::size_t kMaxStateBytes = std::size_t{16} << 20;

// States set aside take "<name>.bad", then "<name>.bad.1" up to this number:
// far more than a player would keep.
constexpr int kMaxStateBackupNumber = 999;
