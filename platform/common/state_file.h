// The saved text kept in one file, replaced atomically.
#pragma once

#include <optional>
#include <string>

#include "platform/platform.h"

class StateFile {
  public:
    explicit StateFile(std::string path) : path_(std::move(path)) {}

    // $XDG_DATA_HOME/quarn/state.txt, else ~/.local/share/quarn/state.txt.
    static std::optional<std::string> DefaultPath();
    // Why DefaultPath has none, for the message: HOME unset, or what it is.
    static std::string MissingPathReason();

    // The stored text, or none, or why a state that is there cannot be read
    // (permission, I/O error, not a regular file, over kMaxStateBytes). A
    // state that cannot be read is held: Store leaves it until SetAside moved it.
    StoredState Read() const;
    // Read's text alone ("" when missing or unreadable).
    std::string Fetch() const { return Read().text; }
    // Temp file beside it, written whole, synced, renamed over it; nothing
    // when the file already holds exactly `text`. On failure, for a text over
    // kMaxStateBytes (it would not read back) and while the state is held, the
    // old file stays and the reason goes to stderr.
    bool Store(const std::string& text) const;
    // Renames the state to BackupPath(), replacing an older copy there; needs
    // no read permission. When that fails the state is held for good, and the
    // stores it refuses say nothing more.
    StateBackup SetAside() const;
    // The state's path with its extension (if any) replaced by ".bad".
    std::string BackupPath() const;

    const std::string& Path() const { return path_; }
    // A state that could not be read and not yet be moved: never replaced.
    bool Held() const { return held_; }

  private:
    // The state file is a regular file whose bytes are exactly `text`.
    bool HoldsExactly(const std::string& text) const;
    // Temp file beside `path`, written whole, synced, renamed over it.
    static bool WriteReplacing(const std::string& path, const std::string& text);
    // Before the first store: removes the temporary files that stores killed
    // before their rename left beside the state or its backup, so the folder
    // never grows. Only files untouched for a minute go, never one that a
    // store of another running copy is still writing.
    void ClearStaleTemporaries() const;
    std::string path_;
    mutable bool temporariesCleared_ = false;
    mutable bool held_ = false;
    mutable bool heldReported_ = false;
};

// The most a stored state may hold, read or written alike: far above anything
// the game makes (about 1 KB, growing a few bytes per new key name or element),
// so that only what no state of the game could be is refused, and whatever the
// store accepts reads back.
constexpr std::size_t kMaxStateBytes = std::size_t{16} << 20;
