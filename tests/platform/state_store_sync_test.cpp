// The order of one store's file calls, seen through the linker's --wrap (see
// CMakeLists.txt): a kill leaves the same files whether or not a sync was made,
// so only the calls themselves show that a power loss right after the rename
// cannot leave an empty state. The temporary file is told by the descriptor
// mkostemp returned and the file it names (descriptors are reused after a
// close), a folder by the file its descriptor names.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/common/state_file.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

struct FileId {
    dev_t dev = 0;
    ino_t ino = 0;
    bool operator==(const FileId&) const = default;
};

std::optional<FileId> IdOfFd(int fd) {
    struct stat st {};
    if (fstat(fd, &st) != 0) return std::nullopt;
    return FileId{st.st_dev, st.st_ino};
}

std::optional<FileId> IdOfPath(const std::string& path) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0) return std::nullopt;
    return FileId{st.st_dev, st.st_ino};
}

struct FileCall {
    enum Kind { Made, Synced, Renamed } kind;
    int fd = -1;                     // Made, Synced
    std::optional<FileId> id;        // what the descriptor, or the renamed name, was
    std::string path = {}, to = {};  // Made: the name; Renamed: from, to
};

bool recording = false;
std::vector<FileCall> calls;

// Made after mkostemp succeeded, before the other calls: the errno the caller
// sees is the real call's own.
void Record(FileCall call) {
    calls.push_back(std::move(call));
}

}  // namespace

extern "C" {
int __real_mkostemp(char* name, int flags);
int __real_fsync(int fd);
int __real_fdatasync(int fd);
int __real_rename(const char* from, const char* to);

int __wrap_mkostemp(char* name, int flags) {
    const int fd = __real_mkostemp(name, flags);
    if (recording && fd >= 0)
        Record({.kind = FileCall::Made, .fd = fd, .id = IdOfFd(fd), .path = name});
    return fd;
}

// fdatasync keeps a file's bytes and size as well: either sync will do.
int __wrap_fsync(int fd) {
    if (recording) Record({.kind = FileCall::Synced, .fd = fd, .id = IdOfFd(fd)});
    return __real_fsync(fd);
}

int __wrap_fdatasync(int fd) {
    if (recording) Record({.kind = FileCall::Synced, .fd = fd, .id = IdOfFd(fd)});
    return __real_fdatasync(fd);
}

int __wrap_rename(const char* from, const char* to) {
    if (recording) {
        Record({.kind = FileCall::Renamed, .id = IdOfPath(from), .path = from, .to = to});
    }
    return __real_rename(from, to);
}
}

namespace {

std::vector<FileCall> RecordStore(const StateFile& file, const std::string& text, bool& stored) {
    calls.clear();
    recording = true;
    stored = file.Store(text);
    recording = false;
    return std::move(calls);
}

std::string Shown(const std::vector<FileCall>& seen) {
    std::string out;
    for (const FileCall& c : seen) {
        const std::string id = c.id ? std::to_string(c.id->ino) : "?";
        switch (c.kind) {
            case FileCall::Made:
                out += "  mkostemp " + c.path + " -> fd " + std::to_string(c.fd) + "\n";
                break;
            case FileCall::Synced:
                out += "  sync fd " + std::to_string(c.fd) + " (inode " + id + ")\n";
                break;
            case FileCall::Renamed:
                out += "  rename " + c.path + " (inode " + id + ") -> " + c.to + "\n";
                break;
        }
    }
    return out;
}

// One store replaced `target` so that a power loss after any of its calls
// leaves the old text or the new one: the temporary file's own descriptor was
// synced before the rename that put it in place of `target`, and `folder`,
// the folder of that rename, was synced after it.
::testing::AssertionResult SyncedAroundTheRename(const std::vector<FileCall>& seen,
                                                 const std::string& target,
                                                 const std::string& folder) {
    const auto fail = [&](const std::string& why) {
        return ::testing::AssertionFailure() << why << "; the store's calls:\n" << Shown(seen);
    };
    const auto folderId = IdOfPath(folder);
    if (!folderId) return fail("cannot see the folder " + folder);
    std::size_t made = seen.size();
    for (std::size_t i = 0; i < seen.size() && made == seen.size(); ++i) {
        if (seen[i].kind == FileCall::Made) made = i;
    }
    if (made == seen.size() || !seen[made].id) return fail("no temporary file from mkostemp");
    const FileCall& temp = seen[made];
    std::size_t renamed = seen.size();
    for (std::size_t i = made + 1; i < seen.size(); ++i) {
        if (seen[i].kind == FileCall::Renamed && seen[i].path == temp.path && seen[i].id == temp.id)
            renamed = i;
    }
    if (renamed == seen.size()) return fail("the temporary file " + temp.path + " was not renamed");
    if (seen[renamed].to != target)
        return fail("the temporary file was renamed to " + seen[renamed].to + ", not " + target);
    bool tempSynced = false;
    for (std::size_t i = made + 1; i < renamed; ++i) {
        const FileCall& c = seen[i];
        if (c.kind == FileCall::Synced && c.fd == temp.fd && c.id == temp.id) tempSynced = true;
    }
    if (!tempSynced)
        return fail("the temporary file's descriptor " + std::to_string(temp.fd) +
                    " was not synced before its rename");
    for (std::size_t i = renamed + 1; i < seen.size(); ++i) {
        if (seen[i].kind == FileCall::Synced && seen[i].id == folderId)
            return ::testing::AssertionSuccess();
    }
    return fail("the folder " + folder + " (inode " + std::to_string(folderId->ino) +
                ") was not synced after the rename");
}

TEST(StateStoreSync, TheTemporaryFileIsSyncedBeforeItsRenameAndTheFolderAfter) {
    TempFolder dir;
    const std::string state = dir.path + "/state.txt";
    StateFile file(state);
    // The first store makes the state; the second replaces one that is there.
    for (const char* text : {"QUJD", "QUJDQUJD"}) {
        SCOPED_TRACE(text);
        bool stored = false;
        const auto seen = RecordStore(file, text, stored);
        ASSERT_TRUE(stored);
        EXPECT_TRUE(SyncedAroundTheRename(seen, state, dir.path));
        EXPECT_EQ(FileText(state), text);
    }
}

TEST(StateStoreSync, ThroughALinkTheTargetsFolderIsTheOneSynced) {
    // state.txt -> another folder's file: the rename happens in that folder.
    TempFolder dir;
    fs::create_directories(dir.path + "/data");
    fs::create_directories(dir.path + "/sync");
    const std::string state = dir.path + "/data/state.txt";
    const std::string target = dir.path + "/sync/quarn.txt";
    fs::create_symlink(target, state);
    WriteFileText(target, "QUJD");
    StateFile file(state);
    bool stored = false;
    const auto seen = RecordStore(file, "QUJDQUJD", stored);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(SyncedAroundTheRename(seen, target, dir.path + "/sync"));
    EXPECT_EQ(LinkTarget(state), target);
    EXPECT_EQ(FileText(target), "QUJDQUJD");
}

}  // namespace
