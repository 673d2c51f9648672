// The parts shared by every backend: texts, data paths, the state file,
// image decoding and the fatal exit.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "platform/common/data_folder.h"
#include "platform/common/state_file.h"
#include "platform/headless/headless_backend.h"
#include "tests/platform/png_maker.h"
#include "tests/support/file_text.h"
#include "tests/support/first_game.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// The names in a folder, sorted.
std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
    // A directory is listed in no fixed order; sorting lets the tests compare the result with a
    // written list.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(TextToInt, ReadsLikeAtoiAndSaturates) {
    struct Case {
        std::string text;
        int value;
    };
    // A sign must touch its digits, so "- 8" gives 0, and text after the digits is ignored. In the
    // last two cases the limit counts leading spaces and zeros as well: 62 spaces leave room for
    // one digit, and 61 zeros leave room for two.
    const Case cases[] = {
        {"", 0},
        {"abc", 0},
        {"42", 42},
        {"  \t\n-17xyz", -17},
        {"+8", 8},
        {"- 8", 0},
        {"007", 7},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-99999999999999999999", INT_MIN},
        {"99999999999999999999999999999", INT_MAX},
        {std::string(62, ' ') + "5", 5},
        {std::string(63, ' ') + "5", 0},     // only the first 63 units count
        {std::string(61, '0') + "123", 12},  // the 3 lies beyond unit 63
    };
    for (const Case& c : cases) EXPECT_EQ(TextToInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(TextTrim, DropsUnitsUpTo32AtBothEnds) {
    // Where char is signed, a byte such as 0xA9 is negative and would pass a plain "up to 32"
    // comparison; the last case makes sure that it is not trimmed.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"   ", ""},
        {" UP ", "UP"},
        {"\t\r\nNUMPAD 0\x01", "NUMPAD 0"},
        {"A B", "A B"},
        {"\x7f", "\x7f"},
        {"\xC3\xA9 ", "\xC3\xA9"},  // bytes above 127 are kept
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(TextTrim(in), out) << '"' << in << '"';
}

TEST(DataPaths, RefusesEmptyAbsoluteAndEscapingPaths) {
    TempFolder root;
    fs::create_directories(root.path + "/jill");
    struct Case {
        std::string path;
        std::optional<std::string> resolved;
    };
    // Apart from the folder "jill", none of these names exists, so a path resolves without its
    // file being there. "jill/../../x" goes one level down and two up and so leaves the root;
    // "./." names only the root itself. A zero byte is refused, as system calls would end the path
    // at it.
    const Case cases[] = {
        {"logo.imx", root.path + "/logo.imx"},
        {"jill/face.imx", root.path + "/jill/face.imx"},
        {"jill\\face.imx", root.path + "/jill/face.imx"},  // "\" is a separator
        {"./a//b.fnt", root.path + "/a/b.fnt"},
        {"", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {"\\etc\\passwd", std::nullopt},
        {"C:\\x.png", std::nullopt},
        {"..", std::nullopt},
        {"../state.txt", std::nullopt},
        {"jill/../../x", std::nullopt},
        {"jill\\..\\..\\x", std::nullopt},
        {std::string("a\0b", 3), std::nullopt},
        {"./.", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResolvePathUnder(root.path, c.path), c.resolved) << '"' << c.path << '"';

    // A link inside the folder that leads out of it is refused too.
    TempFolder outside;
    WriteFileText(outside.path + "/secret.txt", "x");
    fs::create_symlink(outside.path + "/secret.txt", root.path + "/link.txt");
    // The name itself has nothing suspicious in it; only following the link shows that it leaves
    // the folder.
    EXPECT_EQ(ResolvePathUnder(root.path, "link.txt"), std::nullopt);
}

TEST(DataFiles, TextAndBytesFromTheDataFolder) {
    TempFolder root;
    HeadlessBackend backend;
    backend.SetDataFolder(root.path);
    // The length is given because the text holds a zero byte, at which a string built from the
    // bare literal would end. All 10 bytes, the line end included, must come back unchanged.
    WriteFileText(root.path + "/font.fnt", std::string("info a\r\n\0b", 10));
    EXPECT_EQ(ReadDataTextFile("font.fnt"), std::string("info a\r\n\0b", 10));
    // For text, a missing file and a refused path both read as an empty string. The byte reader
    // below tells failure apart with a result that tests false.
    EXPECT_EQ(ReadDataTextFile("missing.fnt"), "");
    EXPECT_EQ(ReadDataTextFile("../font.fnt"), "");
    auto bytes = OpenDataFileBytes("font.fnt");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 10u);
    EXPECT_FALSE(OpenDataFileBytes("missing.imx"));
    fs::create_directories(root.path + "/folder");
    EXPECT_FALSE(OpenDataFileBytes("folder"));  // not a regular file
    // A FIFO with no writer would block a plain open for ever.
    ASSERT_EQ(mkfifo((root.path + "/pipe.fnt").c_str(), 0600), 0);
    EXPECT_EQ(ReadDataTextFile("pipe.fnt"), "");
    // Resolving only forms the path: neither the folder "x" nor the file exists.
    EXPECT_EQ(ResolveDataPath("x/y.png"), root.path + "/x/y.png");
}

TEST(StateFile, RoundTripIsByteExactAndReplacesAtomically) {
    TempFolder dir;
    StateFile file(dir.path + "/deep/quarn/state.txt");  // folders are made on demand
    EXPECT_EQ(file.Fetch(), "");
    // A zero byte, a line end, a byte that is not valid UTF-8 and a trailing space: each would be
    // lost or changed by code that trims, converts or treats the text as a C string.
    const std::string text = std::string("QUJD\0\r\n\xff ", 9);
    ASSERT_TRUE(file.Store(text));
    EXPECT_EQ(file.Fetch(), text);
    // A store gives the path a new file: a second name of the old file still
    // reads the old text, which a store written in place would change.
    const std::string keep = dir.path + "/keep.txt";
    // A hard link is a second name for the same inode. It stays with the old file when a store
    // puts a new one at the state's path.
    ASSERT_EQ(link(file.Path().c_str(), keep.c_str()), 0);
    struct stat before {};
    ASSERT_EQ(stat(file.Path().c_str(), &before), 0);
    ASSERT_TRUE(file.Store("AAAA"));
    EXPECT_EQ(file.Fetch(), "AAAA");  // shorter text: no tail of the old one
    EXPECT_EQ(StateFile(keep).Fetch(), text);
    struct stat after {};
    ASSERT_EQ(stat(file.Path().c_str(), &after), 0);
    // `keep` still holds the old inode, so its number cannot have been used again for the new
    // file.
    EXPECT_NE(after.st_ino, before.st_ino);
    fs::remove(keep);
    // An empty text is stored as an empty file and does not remove it: the count and the stat
    // below still find state.txt.
    ASSERT_TRUE(file.Store(""));
    EXPECT_EQ(file.Fetch(), "");
    // Only the state file and its lock remain: no temporary files are left behind.
    int entries = 0;
    for (const auto& e : fs::directory_iterator(dir.path + "/deep/quarn")) {
        EXPECT_TRUE(e.path().filename() == "state.txt" || e.path().filename() == "state.lock")
            << e.path();
        ++entries;
    }
    EXPECT_EQ(entries, 2);
    struct stat st {};
    ASSERT_EQ(stat(file.Path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(StateFile, TheSameTextAgainLeavesTheFileAndAnyOtherTextReplacesIt) {
    // Every stage switch stores the text; an unchanged one must not cost a
    // replacement, a changed one (also changed behind the game's back) must.
    TempFolder dir;
    StateFile file(dir.path + "/state.txt");
    ASSERT_TRUE(file.Store("QUJD"));
    struct stat first {};
    ASSERT_EQ(stat(file.Path().c_str(), &first), 0);
    ASSERT_TRUE(file.Store("QUJD"));
    struct stat again {};
    ASSERT_EQ(stat(file.Path().c_str(), &again), 0);
    // The same inode shows that no new file was put in its place.
    EXPECT_EQ(again.st_ino, first.st_ino);
    // The pairs differ in the last byte only, in length with the file shorter, in length with the
    // file longer, and by an empty text. Comparing only the lengths, or only the part both have in
    // common, would miss at least one of them.
    const struct {
        const char* onDisk;
        const char* stored;
    } cases[] = {{"QUJE", "QUJD"}, {"QUJ", "QUJD"}, {"QUJDQUJD", "QUJD"}, {"QUJD", ""}};
    for (const auto& c : cases) {
        WriteFileText(file.Path(), c.onDisk);
        ASSERT_TRUE(file.Store(c.stored)) << c.onDisk;
        EXPECT_EQ(file.Fetch(), c.stored) << c.onDisk;
    }
}

// Gives the file at `path` a time long before any store in progress.
void MakeStale(const std::string& path) {
    // 1000 seconds after the start of 1970. AT_SYMLINK_NOFOLLOW gives the time to a link itself
    // and not to its target, so a link can be made stale too.
    const struct timespec old[2] = {{1000, 0}, {1000, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), old, AT_SYMLINK_NOFOLLOW), 0);
}

TEST(StateFile, TheFirstStoreClearsOnlyTheStaleTemporaryFilesThatStoresLeft) {
    // A store killed between creating its temporary file and renaming it
    // leaves the file behind; the next run clears such leftovers once, and
    // never a file a person named, even one much like it.
    const struct {
        const char* name;  // for a state file named "state.txt"
        bool stale;        // older than any store in progress could be
        bool kept;
    } files[] = {
        {".state.txt.writing-a1B2c3", true, false},
        {".state.txt.writing-ZZZZZZ", true, false},
        {".state.txt.writing-fresh1", false, true},
        {".state.txt.writing-a1B2c", true, true},
        {".state.txt.writing-a1B2c3d", true, true},
        {".other.txt.writing-a1B2c3", true, true},
        {"state.txt.writing-a1B2c3", true, true},
        {".state.txt.writing-a1B2.3", true, true},
        {"state.txt.backup", true, true},
        {"state.txt.before", true, true},
        {"state.bad.saved1", true, true},
        {"state.txt.a1B2c3", true, true},  // an older build's
        {"state.bad.123456", true, true},
    };
    // Where the stores write: the state's own folder, or a link's target folder.
    for (const bool viaLink : {false, true}) {
        SCOPED_TRACE(viaLink ? "beside a link's target" : "beside the state");
        TempFolder dir;
        fs::create_directories(dir.path + "/sync");
        const std::string state = dir.path + "/state.txt";
        const std::string folder = viaLink ? dir.path + "/sync" : dir.path;
        WriteFileText(folder + "/state.txt", "old");
        // The target is relative, so it counts from the folder of the link, and the temporary
        // files belong in "sync".
        if (viaLink) fs::create_symlink("sync/state.txt", state);
        for (const auto& f : files) {
            const std::string path = folder + "/" + f.name;
            WriteFileText(path, "partial");
            if (f.stale) MakeStale(path);
        }
        // The temporary form, but not a regular file of this user's.
        const std::string notAFile = folder + "/.state.txt.writing-f01der";
        const std::string aLink = folder + "/.state.txt.writing-11nk00";
        fs::create_directories(notAFile);
        fs::create_symlink("state.txt", aLink);
        MakeStale(notAFile);
        MakeStale(aLink);
        const std::string anothers = folder + "/.state.txt.writing-0ther5";
        // Only root may give a file to another user, so the case of a leftover that belongs to
        // someone else runs only then.
        const bool root = geteuid() == 0;
        if (root) {
            WriteFileText(anothers, "partial");
            ASSERT_EQ(chown(anothers.c_str(), 65534, 65534), 0);
            MakeStale(anothers);
        }
        StateFile file(state);
        ASSERT_TRUE(file.Store("new"));
        for (const auto& f : files) EXPECT_EQ(fs::exists(folder + "/" + f.name), f.kept) << f.name;
        EXPECT_TRUE(fs::is_directory(notAFile));
        // is_symlink looks at the entry itself; exists would follow the link and answer for
        // state.txt.
        EXPECT_TRUE(fs::is_symlink(aLink));
        if (root) {
            EXPECT_TRUE(fs::exists(anothers));
        }
        EXPECT_EQ(file.Fetch(), "new");
    }
}

TEST(StateFile, FailureKeepsTheOldTextAndIsReportedOnStderr) {
    TempFolder dir;
    // The parent of the path is a file: nothing can be made there.
    WriteFileText(dir.path + "/blocker", "old");
    // "blocker" is a regular file, so neither the folder of the state nor a temporary file can be
    // made under it.
    StateFile underFile(dir.path + "/blocker/state.txt");
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    EXPECT_FALSE(underFile.Store("NEW!"));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");  // never on the console
    EXPECT_NE(err.find("could not store the saved state"), std::string::npos) << err;
    std::ifstream in(dir.path + "/blocker");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");

    // The state path is a folder: the rename fails, and the folder stays as it was.
    fs::create_directories(dir.path + "/s/state.txt/inner");
    // Nothing is read first, so the store is not held back and gets as far as the replacement. A
    // file cannot be renamed over a folder.
    StateFile onFolder(dir.path + "/s/state.txt");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(onFolder.Store("NEW!"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("replacing"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(dir.path + "/s/state.txt/inner"));
    int entries = 0;
    for (const auto& e : fs::directory_iterator(dir.path + "/s"))
        entries += e.path().filename() != "state.lock";
    EXPECT_EQ(entries, 1);  // the temporary file was removed
}

TEST(StateFile, OversizedFileReadsAsEmpty) {
    TempFolder dir;
    // The limit is inclusive: one byte more reads as empty, while exactly kMaxStateBytes comes
    // back whole.
    WriteFileText(dir.path + "/state.txt", std::string(kMaxStateBytes + 1, 'A'));
    EXPECT_EQ(StateFile(dir.path + "/state.txt").Fetch(), "");
    WriteFileText(dir.path + "/state.txt", std::string(kMaxStateBytes, 'A'));
    EXPECT_EQ(StateFile(dir.path + "/state.txt").Fetch().size(), kMaxStateBytes);
}

// A file of `size` bytes without writing them (a hole reads as zeros).
void MakeSparseFile(const std::string& path, std::size_t size) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, static_cast<off_t>(size)), 0);
    close(fd);
}

TEST(StateFile, AStateThatIsThereButCannotBeReadIsNeverReplacedBeforeItIsMovedAside) {
    TempFolder dir;
    const std::string state = dir.path + "/state.txt";
    const std::string bad = dir.path + "/state.bad";
    {
        // Nothing there: a first start, nothing held.
        StateFile file(state);
        const StoredState none = file.Read();
        EXPECT_FALSE(none.Exists());
        // Missing and unreadable both give an empty text; `failure` and Exists tell them apart.
        // Only an unreadable state puts the StateFile on hold.
        EXPECT_EQ(none.failure, "");
        EXPECT_EQ(none.where, state);
        EXPECT_FALSE(file.Held());
    }
    const struct {
        const char* what;
        // These return void, which the fatal ASSERT macros need in a function that uses them.
        std::function<void(const std::string&)> make;
        fs::file_type type;
        const char* failure;
    } cases[] = {
        {"a folder", [](const std::string& p) { fs::create_directories(p + "/inner"); },
         fs::file_type::directory, "not a regular file"},
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
         fs::file_type::fifo, "not a regular file"},
        {"over the limit", [](const std::string& p) { MakeSparseFile(p, kMaxStateBytes + 1); },
         fs::file_type::regular, "larger than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(state);
        // Without this, the backup of the case before would hold the first name and the state
        // would be moved to a numbered one.
        fs::remove_all(bad);
        c.make(state);
        StateFile file(state);
        // This failed read is what sets the hold; until SetAside succeeds, each store returns
        // false and touches nothing.
        const StoredState read = file.Read();
        EXPECT_EQ(read.text, "");
        EXPECT_NE(read.failure.find(c.failure), std::string::npos) << read.failure;
        EXPECT_TRUE(read.Exists());
        // Held: a store leaves it as it is.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(file.Store("NEW!"));
        EXPECT_FALSE(file.Store("NEW!"));
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(state + " is left as it is"), std::string::npos) << err;
        // The first and the last place found are the same, so two refused stores named the path
        // once.
        EXPECT_EQ(err.find(state), err.rfind(state)) << "said at every store: " << err;
        EXPECT_EQ(fs::symlink_status(state).type(), c.type);
        // Moved aside whole, the state can be stored again.
        const StateBackup moved = file.SetAside();
        EXPECT_TRUE(moved.kept) << moved.failure;
        EXPECT_EQ(moved.where, bad);
        // Whatever was there is moved as it is: the folder stays a folder and the FIFO a FIFO,
        // without being opened or copied.
        EXPECT_EQ(fs::symlink_status(bad).type(), c.type);
        if (c.type == fs::file_type::regular) {
            EXPECT_EQ(fs::file_size(bad), kMaxStateBytes + 1);
        }
        // The successful move lifted the hold, so the same object can store again.
        EXPECT_TRUE(file.Store("NEW!"));
        EXPECT_EQ(file.Fetch(), "NEW!");
    }
}

// Takes every name a state set aside beside `bad` could have, the first one
// with a folder that holds something.
void TakeEveryBackupName(const std::string& bad) {
    // The names tried are `bad` itself and then `bad`.1 up to `bad`.kMaxStateBackupNumber, so with
    // this folder and the loop below no free one is left.
    fs::create_directories(bad + "/notes");
    for (int n = 1; n <= kMaxStateBackupNumber; ++n)
        WriteFileText(bad + "." + std::to_string(n), "");
}

TEST(StateFile, AStateThatCannotBeMovedAsideIsLeftAsItIsForTheWholeRun) {
    TempFolder dir;
    const std::string state = dir.path + "/state.txt";
    WriteFileText(state, "damaged!");
    TakeEveryBackupName(dir.path + "/state.bad");
    StateFile file(state);
    // The read succeeds here. The hold seen below comes from the failed SetAside, so a caller that
    // finds the text damaged and cannot move it does not overwrite it either.
    ASSERT_EQ(file.Read().text, "damaged!");
    const StateBackup moved = file.SetAside();
    EXPECT_FALSE(moved.kept);
    // With every name taken, `where` reports the first one, without a number.
    EXPECT_EQ(moved.where, dir.path + "/state.bad");
    EXPECT_NE(moved.failure.find("are taken"), std::string::npos) << moved.failure;
    EXPECT_TRUE(file.Held());
    testing::internal::CaptureStderr();
    EXPECT_FALSE(file.Store("fresh"));
    EXPECT_FALSE(file.Store("fresh"));
    // The caller has the failure and says it in its one line.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(file.Fetch(), "damaged!");
    EXPECT_TRUE(fs::is_directory(dir.path + "/state.bad/notes"));
}

TEST(StateFile, EachStateSetAsideTakesTheFirstFreeNameAndReplacesNothing) {
    // A state moved aside may be a good one (a permission error, a newer
    // format): whatever lies at a backup's name stays, even a link to nothing.
    TempFolder dir;
    const std::string state = dir.path + "/state.txt", bad = dir.path + "/state.bad";
    // A check that follows links would call this name free, since its target does not exist. With
    // .1 and .3 taken, the three runs have to end up at "state.bad", .2 and .4.
    fs::create_symlink(dir.path + "/gone", bad + ".1");
    fs::create_directories(bad + ".3/notes");
    const struct {
        const char* text;
        std::string keptAs;
    } runs[] = {{"first", bad}, {"second", bad + ".2"}, {"third", bad + ".4"}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.text);
        WriteFileText(state, run.text);
        StateFile file(state);  // a new run of the game
        ASSERT_EQ(file.Read().text, run.text);
        const StateBackup moved = file.SetAside();
        EXPECT_TRUE(moved.kept) << moved.failure;
        EXPECT_EQ(moved.where, run.keptAs);
        // symlink_status does not follow links, so a link left at the path would be noticed as
        // well.
        EXPECT_FALSE(fs::exists(fs::symlink_status(state)));
        EXPECT_TRUE(file.Store("fresh"));
    }
    // Checked after all the runs, so a later backup that replaced an earlier one would show.
    for (const auto& run : runs) EXPECT_EQ(FileText(run.keptAs), run.text) << run.keptAs;
    EXPECT_EQ(LinkTarget(bad + ".1"), dir.path + "/gone");
    EXPECT_TRUE(fs::is_directory(bad + ".3/notes"));
}

TEST(StateFile, ALinkIsReadAndStoredThroughToItsFinalTargetAndStaysALink) {
    // state.txt -> ../sync/hop -> deep/quarn.txt: each relative target counts
    // from its own link's folder.
    TempFolder dir;
    fs::create_directories(dir.path + "/data");
    fs::create_directories(dir.path + "/sync/deep");
    const std::string state = dir.path + "/data/state.txt", hop = dir.path + "/sync/hop";
    const std::string target = dir.path + "/sync/deep/quarn.txt";
    fs::create_symlink("../sync/hop", state);
    fs::create_symlink("deep/quarn.txt", hop);
    WriteFileText(target, "QUJD");
    StateFile file(state);
    EXPECT_EQ(file.Fetch(), "QUJD");
    ASSERT_TRUE(file.Store("QUJDQUJD"));
    // The links are compared by their stored text: a link written anew, even to the same file by
    // another path, would fail.
    auto linksStay = [&] {
        EXPECT_EQ(LinkTarget(state), "../sync/hop");
        EXPECT_EQ(LinkTarget(hop), "deep/quarn.txt");
    };
    linksStay();
    EXPECT_EQ(FileText(target), "QUJDQUJD");
    // The same text again is seen through the links: the target stays as it is.
    struct stat before {
    }, after{};
    ASSERT_EQ(stat(target.c_str(), &before), 0);
    ASSERT_TRUE(file.Store("QUJDQUJD"));
    ASSERT_EQ(stat(target.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    // Set aside, the target moves beside itself; the links stay and lead to
    // where the next store puts the new state.
    const StateBackup moved = file.SetAside();
    EXPECT_TRUE(moved.kept) << moved.failure;
    // The backup's name comes from the final target, with its extension replaced: quarn.txt
    // becomes quarn.bad. The name of the link plays no part in it.
    EXPECT_EQ(moved.where, dir.path + "/sync/deep/quarn.bad");
    EXPECT_EQ(FileText(moved.where), "QUJDQUJD");
    // The links now lead to a name where nothing lies; the store follows them and makes the file
    // there.
    ASSERT_TRUE(file.Store("NEW!"));
    linksStay();
    EXPECT_EQ(FileText(target), "NEW!");
    EXPECT_EQ(Names(dir.path + "/sync/deep"),
              (std::vector<std::string>{"quarn.bad", "quarn.lock", "quarn.txt"}));
    // The lock and the backup lie beside the target, so the folder that holds the link gains no
    // files.
    EXPECT_EQ(Names(dir.path + "/data"), (std::vector<std::string>{"state.txt"}));
}

TEST(StateFile, ALoopOfLinksIsNamedAsSuchMovesNothingAndFailsEachStore) {
    // Two relative links that point at each other.
    TempFolder dir;
    fs::create_directories(dir.path + "/quarn");
    const std::string state = dir.path + "/quarn/state.txt";
    fs::create_symlink("../quarn/other.txt", state);
    fs::create_symlink("../quarn/state.txt", dir.path + "/quarn/other.txt");
    // With a loop there is no final target to read, move or replace, so each operation must give
    // up by itself and not follow the links for ever.
    StateFile file(state);
    const StoredState read = file.Read();
    EXPECT_EQ(read.where, state);
    EXPECT_EQ(read.failure, "its links form a loop");
    EXPECT_TRUE(read.Exists());
    const StateBackup moved = file.SetAside();
    EXPECT_FALSE(moved.kept);
    // Empty, as no backup name can be formed without a target; compare the case of taken names,
    // where `where` is filled in.
    EXPECT_EQ(moved.where, "");
    EXPECT_EQ(moved.failure, "its links form a loop");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(file.Store("QUJD"));
    EXPECT_FALSE(file.Store("QUJD"));
    const std::string err = testing::internal::GetCapturedStderr();
    const std::string line =
        "quarn: could not store the saved state in " + state + ": its links form a loop\n";
    // The whole line comes twice: unlike a state on hold, a loop is looked at again and reported
    // at every store.
    EXPECT_EQ(err, line + line);
    EXPECT_EQ(LinkTarget(state), "../quarn/other.txt");
    EXPECT_EQ(LinkTarget(dir.path + "/quarn/other.txt"), "../quarn/state.txt");
    // Without a final target the lock is made beside the state's own path.
    EXPECT_EQ(Names(dir.path + "/quarn"),
              (std::vector<std::string>{"other.txt", "state.lock", "state.txt"}));
}

TEST(StateFile, ALinkToAMissingTargetIsNoStateAndAStoreMakesNoFolderOfIt) {
    const struct {
        const char* what;
        bool folderThere;
    } cases[] = {{"its folder is there", true},
                 {"its folder is missing (a drive not mounted)", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        const std::string state = dir.path + "/state.txt";
        const std::string target = dir.path + "/drive/quarn/state.txt";
        if (c.folderThere) fs::create_directories(dir.path + "/drive/quarn");
        fs::create_symlink(target, state);
        StateFile file(state);
        const StoredState read = file.Read();
        EXPECT_FALSE(read.Exists());
        EXPECT_EQ(read.failure, "");
        // The read reports this as no state and no failure, so a caller can start afresh;
        // `missingTarget` is the only sign that the path is a link leading nowhere.
        EXPECT_EQ(read.missingTarget, target);
        EXPECT_FALSE(file.Held());
        testing::internal::CaptureStderr();
        // The store makes the missing file but not its missing folder. For a plain path the
        // folders are made on demand, but behind a link they may belong to a drive, and a folder
        // made in its place would be hidden once the drive is mounted.
        EXPECT_EQ(file.Store("QUJD"), c.folderThere);
        const std::string err = testing::internal::GetCapturedStderr();
        // Holds in both cases: a store neither replaces the link with a file of its own nor
        // removes it.
        EXPECT_EQ(LinkTarget(state), target);
        if (c.folderThere) {
            EXPECT_EQ(err, "");
            EXPECT_EQ(FileText(target), "QUJD");
            EXPECT_EQ(file.Fetch(), "QUJD");
        } else {
            EXPECT_NE(err.find("could not store the saved state in " + state + " (a link to " +
                               target + ")"),
                      std::string::npos)
                << err;
            EXPECT_FALSE(fs::exists(dir.path + "/drive"));
        }
    }
}

TEST(StateFile, WhileAnotherGameHoldsTheLockNothingIsStoredOrMovedInTheWholeRun) {
    TempFolder dir;
    const std::string state = dir.path + "/state.txt";
    WriteFileText(state, "first game's");
    FirstGame firstGame(state, "first game's");
    ASSERT_TRUE(firstGame.Stored());
    {
        StateFile second(state);
        // Reading does not depend on the lock; only storing and moving aside do.
        EXPECT_EQ(second.Fetch(), "first game's");  // it reads, and plays
        testing::internal::CaptureStderr();
        EXPECT_FALSE(second.Store("second game's"));
        // Moving the state aside is refused too, as it would take the file away from the game that
        // holds the lock.
        EXPECT_FALSE(second.SetAside().kept);
        EXPECT_FALSE(second.Store("second game's, later"));
        std::string err = testing::internal::GetCapturedStderr();
        const std::string line = "another game is running with the saved state " + state;
        EXPECT_NE(err.find(line), std::string::npos) << err;
        EXPECT_EQ(err.find(line), err.rfind(line)) << "said more than once: " << err;
        EXPECT_NE(err.find(second.LockPath()), std::string::npos) << err;
        EXPECT_TRUE(second.LockedOut());
        EXPECT_EQ(FileText(state), "first game's");
        // No backup and no temporary file: the refusal comes before anything is written.
        EXPECT_EQ(Names(dir.path), (std::vector<std::string>{"state.lock", "state.txt"}));
        // Killed, the first game no longer holds it; but the second one read
        // the state before the first one's last store: it still stores nothing.
        firstGame.Kill();
        testing::internal::CaptureStderr();
        // The lock is free by now, but being locked out lasts as long as this object does. The
        // message was given earlier, so this refusal is silent.
        EXPECT_FALSE(second.Store("second game's, after the first"));
        err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err, "");
        EXPECT_EQ(FileText(state), "first game's");
    }
    // A game started now takes the lock.
    StateFile third(state);
    EXPECT_TRUE(third.Store("third game's"));
    EXPECT_FALSE(third.LockedOut());
    EXPECT_EQ(FileText(state), "third game's");
}

TEST(StateFile, TheLockLiesBesideTheFileTheStoresWriteAndIsSharedThroughEveryLinkToIt) {
    // A data folder the player may not change, whose state links into a
    // synced folder; a second data folder links to the same file.
    TempFolder dir;
    for (const char* folder : {"/data", "/other", "/sync"})
        fs::create_directories(dir.path + folder);
    const std::string state = dir.path + "/data/state.txt";
    const std::string target = dir.path + "/sync/quarn.txt";
    const std::string lock = dir.path + "/sync/quarn.lock";
    // One link is relative and the other absolute. Both lead to the same file, so both games must
    // arrive at the same lock.
    fs::create_symlink("../sync/quarn.txt", state);
    fs::create_symlink(target, dir.path + "/other/state.txt");
    WriteFileText(target, "first game's");
    // No file can be made in this folder by a user bound by its permissions, so a lock placed
    // beside the link would fail there.
    ASSERT_EQ(chmod((dir.path + "/data").c_str(), 0555), 0);
    {
        FirstGame firstGame(dir.path + "/other/state.txt", "first game's");
        ASSERT_TRUE(firstGame.Stored());
        StateFile second(state);
        EXPECT_EQ(second.LockPath(), lock);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(second.Store("second game's"));
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("another game is running with the saved state " + state + " (it holds " +
                           lock + ")"),
                  std::string::npos)
            << err;
        EXPECT_TRUE(second.LockedOut());
        EXPECT_EQ(FileText(target), "first game's");
    }
    // With the first game gone, a new one takes the lock beside the target.
    StateFile third(state);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(third.Store("third game's"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(third.LockedOut());
    EXPECT_EQ(FileText(target), "third game's");
    // flock belongs to the open file and not to the process, so a second open of the lock
    // conflicts with `third` even here. LOCK_NB makes the attempt return at once and not wait for
    // ever.
    const int probe = open(lock.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(probe, 0);
    EXPECT_NE(flock(probe, LOCK_EX | LOCK_NB), 0) << "the lock is not held";
    close(probe);
    // Makes the folder writable again; otherwise its entries could not be removed when the test's
    // folder is cleaned up.
    ASSERT_EQ(chmod((dir.path + "/data").c_str(), 0755), 0);
    EXPECT_EQ(Names(dir.path + "/data"), (std::vector<std::string>{"state.txt"}));
    EXPECT_EQ(Names(dir.path + "/sync"), (std::vector<std::string>{"quarn.lock", "quarn.txt"}));
}

TEST(StateFile, ALockThatCannotBeTakenIsSaidOnceAndTheStoresGoOn) {
    TempFolder dir;
    const std::string state = dir.path + "/state.txt";
    // A folder lies where the lock file should be. That is no sign of another game, so it must not
    // lock this one out: the player gets one message and the state is still stored.
    fs::create_directories(dir.path + "/state.lock/inner");  // no file can be opened there
    StateFile file(state);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(file.Store("QUJD"));
    EXPECT_TRUE(file.Store("QUJDQUJD"));
    const std::string err = testing::internal::GetCapturedStderr();
    const std::string line =
        "could not take the lock " + dir.path + "/state.lock of the saved state " + state;
    EXPECT_NE(err.find(line), std::string::npos) << err;
    // Two stores, but the message is found at one place only.
    EXPECT_EQ(err.find(line), err.rfind(line)) << "said more than once: " << err;
    EXPECT_FALSE(file.LockedOut());
    EXPECT_EQ(FileText(state), "QUJDQUJD");
}

TEST(StateFile, AStoreKeepsThePermissionsOfTheFileItReplaces) {
    TempFolder dir;
    const struct {
        const char* what;
        mode_t before;  // 0: no file yet
        mode_t after;
    } cases[] = {{"a new file", 0, 0600},
                 {"shared in a synced folder", 0644, 0644},
                 {"read by the group", 0640, 0640},
                 {"the player's alone", 0600, 0600}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // to_string writes the mode in decimal, so 0644 gives a folder named "420"; it only has to
        // differ from case to case. For 0 the folder is not made here and the store makes it.
        const std::string state = dir.path + "/" + std::to_string(c.before) + "/state.txt";
        if (c.before != 0) {
            fs::create_directories(dir.path + "/" + std::to_string(c.before));
            WriteFileText(state, "old");
            ASSERT_EQ(chmod(state.c_str(), c.before), 0);
        }
        StateFile file(state);
        ASSERT_TRUE(file.Store("new"));
        // This store replaces the file that the first one made, so the mode must have been carried
        // over to that new file.
        ASSERT_TRUE(file.Store("newer"));  // and the next store keeps it too
        struct stat st {};
        ASSERT_EQ(stat(state.c_str(), &st), 0);
        // The mask 07777 also covers the set-id and sticky bits, so none of them may appear.
        EXPECT_EQ(st.st_mode & 07777, c.after);
        EXPECT_EQ(FileText(state), "newer");
    }
}

TEST(StateFile, WhatTheStoreTakesReadsBackAndALargerTextKeepsTheOldFile) {
    TempFolder dir;
    StateFile file(dir.path + "/state.txt");
    const std::string largest(kMaxStateBytes, 'Q');
    ASSERT_TRUE(file.Store(largest));
    // A new StateFile reads from the disk, so the result does not rest on anything the first
    // object remembers.
    EXPECT_EQ(StateFile(file.Path()).Read().text.size(), kMaxStateBytes);
    testing::internal::CaptureStderr();
    // One byte over the limit: such a file could not be read back, so it is refused before it
    // replaces a good one.
    EXPECT_FALSE(file.Store(largest + "Q"));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("the old file stays"), std::string::npos) << err;
    const StoredState kept = StateFile(file.Path()).Read();
    EXPECT_EQ(kept.failure, "");
    EXPECT_EQ(kept.text, largest);
}

TEST(StateFile, DefaultPathFollowsXdgThenHome) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    // getenv returns pointers into the environment, which the setenv calls below may invalidate,
    // so the values are copied first.
    const std::string keepXdg = oldXdg ? oldXdg : "", keepHome = oldHome ? oldHome : "";
    setenv("XDG_DATA_HOME", "/x/data", 1);
    EXPECT_EQ(StateFile::DefaultPath(), "/x/data/quarn/state.txt");
    setenv("XDG_DATA_HOME", "relative", 1);  // not absolute: ignored
    setenv("HOME", "/home/p", 1);
    EXPECT_EQ(StateFile::DefaultPath(), "/home/p/.local/share/quarn/state.txt");
    setenv("HOME", "games/p", 1);
    EXPECT_EQ(StateFile::DefaultPath(), std::nullopt);
    // MissingPathReason looks at the environment as it is now; it quotes a relative HOME and has a
    // wording of its own for one that is not set.
    EXPECT_EQ(StateFile::MissingPathReason(), "HOME is \"games/p\", not an absolute path");
    unsetenv("XDG_DATA_HOME");
    unsetenv("HOME");
    EXPECT_EQ(StateFile::DefaultPath(), std::nullopt);
    EXPECT_EQ(StateFile::MissingPathReason(), "HOME is not set");
    // Both variables are unset at this point, so one that did not exist before is left that way
    // and only the others are written back.
    if (oldXdg) setenv("XDG_DATA_HOME", keepXdg.c_str(), 1);
    if (oldHome) setenv("HOME", keepHome.c_str(), 1);
}

TEST(ImageDecode, DecodesEachChannelCountWithoutForcing) {
    struct Case {
        int colourType, channels;
    };
    // PNG colour types: 0 is grey, 4 grey with alpha, 2 RGB and 6 RGBA. Each must keep its own
    // channel count and come back byte for byte.
    for (Case c : {Case{0, 1}, Case{4, 2}, Case{2, 3}, Case{6, 4}}) {
        std::vector<std::uint8_t> px(3 * 2 * c.channels);
        for (std::size_t i = 0; i < px.size(); ++i) px[i] = static_cast<std::uint8_t>(i * 10);
        const auto png = pngmaker::Make(3, 2, c.colourType, px);
        DecodedPixels d = DecodeImageBytes(png.data(), png.size());
        ASSERT_FALSE(d.empty()) << c.colourType;
        EXPECT_EQ(d.width, 3);
        EXPECT_EQ(d.height, 2);
        EXPECT_EQ(d.channels, c.channels);
        EXPECT_EQ(d.bytes, px);
    }
}

TEST(ImageDecode, RefusesDamagedOrAbsurdInput) {
    const auto good = pngmaker::Make(2, 2, 6, std::vector<std::uint8_t>(16, 200));
    const std::vector<std::uint8_t> threeBytes = {0x89, 'P', 'N'};
    const std::vector<std::uint8_t> truncated(good.begin(), good.begin() + good.size() / 2);
    // The last two arguments put another size in the header than the pixel data has, so a large
    // image can be claimed by a tiny file.
    const auto huge = pngmaker::Make(2, 2, 6, std::vector<std::uint8_t>(16, 1), 100000, 100000);
    const auto wide = pngmaker::Make(2, 2, 6, std::vector<std::uint8_t>(16, 1), 8193, 1);
    const auto zero = pngmaker::Make(2, 2, 6, std::vector<std::uint8_t>(16, 1), 0, 0);
    std::vector<std::uint8_t> badCrcData = good;
    badCrcData[40] ^= 0xFF;  // inside the image data
    const std::vector<std::uint8_t> junk(256, 0xAB);
    const std::pair<const char*, const std::vector<std::uint8_t>*> cases[] = {
        {"three bytes", &threeBytes}, {"truncated", &truncated}, {"absurd size", &huge},
        {"over 8192", &wide},         {"zero size", &zero},      {"junk", &junk},
    };
    for (const auto& [why, bytes] : cases)
        EXPECT_TRUE(DecodeImageBytes(bytes->data(), bytes->size()).empty()) << why;
    // A null pointer is refused whatever length comes with it.
    EXPECT_TRUE(DecodeImageBytes(nullptr, 100).empty());
    // The undamaged file still decodes, so the refusals above are due to the damage and not to the
    // way the images are made.
    EXPECT_FALSE(DecodeImageBytes(good.data(), good.size()).empty());
}

TEST(ImageDecode, PlainFilesLoadAsForcedRgbaStrips) {
    TempFolder root;
    HeadlessBackend backend;
    backend.SetDataFolder(root.path);
    const auto png = pngmaker::Make(4, 1, 2, {255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0});
    WriteFileText(root.path + "/strip.png", std::string(png.begin(), png.end()));
    DecodedPixels d = DecodeImageFile("strip.png");
    // The file holds three channels: loading by file name forces RGBA, while DecodeImageBytes
    // keeps the count it finds.
    EXPECT_EQ(d.channels, 4);
    ImageHandle img = LoadImageStrip("strip.png", 2, kImageCentreHandle);
    ASSERT_TRUE(img);
    EXPECT_EQ(ImageFrameWidth(img), 2);
    EXPECT_EQ(ImageFrameCount(img), 2);
    EXPECT_FALSE(LoadImageStrip("missing.png", 1, 0));
    EXPECT_FALSE(LoadImageStrip("strip.png", 5, 0));  // frames narrower than a pixel
    // The two refused loads left no image behind, even though the second one had a readable file.
    EXPECT_EQ(backend.LiveImageCount(), 1);
    ReleaseImage(img);
}

TEST(FatalErrorDeathTest, PrintsTheMessageAndExitsWithStatus1) {
    // The statement runs in a child process, and the pattern is matched against the child's
    // stderr. The anchors make sure that the message is all that is printed.
    EXPECT_EXIT(FatalError("Only one instance of Game is allowed!"), ::testing::ExitedWithCode(1),
                "^Only one instance of Game is allowed!\n$");
    EXPECT_EXIT(
        {
            HeadlessBackend backend;
            FatalError("stack underflow");
        },
        ::testing::ExitedWithCode(1), "stack underflow");
}

// A death test's child runs the test again and ends without its clean-up: the
// scratch folder it makes lies beside its parent's, and goes with it.
TEST(FatalErrorDeathTest, AChildsScratchFolderGoesWithItsParents) {
    std::string parentFolder;
    {
        ScratchFolder scratch("fatal");
        parentFolder = scratch.Path().string();
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the child starts.
        std::ofstream(scratch.Path() / "made") << "x";
        EXPECT_EXIT(FatalError("stack underflow"), ::testing::ExitedWithCode(1), "stack underflow");
        // FatalError ends the child by exiting, which does not run the destructors of locals, so
        // its folder is still there for the parent to see.
        EXPECT_TRUE(fs::exists(parentFolder + "_child/made")) << "the child's copy of the test";
        EXPECT_TRUE(fs::exists(parentFolder + "/made"));
    }
    // The block has ended and destroyed the parent's ScratchFolder, which removes its own folder
    // and the one with "_child" added to its name.
    EXPECT_FALSE(fs::exists(parentFolder));
    EXPECT_FALSE(fs::exists(parentFolder + "_child"));
}

}  // namespace
