// The saved text kept in one file, replaced atomically.
#pragma once

#include <optional>
#include <string>

class StateFile {
  public:
    explicit StateFile(std::string path) : path_(std::move(path)) {}

    // $XDG_DATA_HOME/quarn/state.txt, else ~/.local/share/quarn/state.txt.
    static std::optional<std::string> DefaultPath();
    // Why DefaultPath has none, for the message: HOME unset, or what it is.
    static std::string MissingPathReason();

    // The stored text; "" when missing, unreadable or above 1 MiB.
    std::string Fetch() const;
    // Temp file beside it, written whole, synced, renamed over it; nothing
    // when the file already holds exactly `text`. On failure the old file
    // stays and the reason goes to stderr.
    bool Store(const std::string& text) const;
    // The same for the copy of a text that could not be read: BackupPath().
    bool StoreBackup(const std::string& text) const;
    // The state's path with its extension (if any) replaced by ".bad".
    std::string BackupPath() const;

    const std::string& Path() const { return path_; }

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
};

constexpr std::size_t kMaxStateBytes = 1u << 20;
