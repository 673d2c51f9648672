// The saved data: the document built from nothing, read back, every field
// through a round trip, and damaged stored texts that leave the defaults.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "framework/input/input_keyboard.h"
#include "framework/xml/base64.h"
#include "framework/xml/xml_parser.h"
#include "game/data/game_globals.h"
#include "game/data/saved_data.h"
#include "platform/common/state_file.h"
#include "platform/headless/headless_backend.h"
#include "tests/support/file_text.h"
#include "tests/support/first_game.h"
#include "tests/support/fresh_globals.h"
#include "tests/support/stored_state_texts.h"
#include "tests/support/temp_folder.h"

namespace {

// The stored form of a plain text, as the game writes it.
std::string Stored(const std::string& plain, const std::string& key = kSaveScrambleKey) {
    // Scrambling can produce any byte value, so base64 comes second to make the result plain text.
    // Passing another key gives a text the game cannot read.
    return StringToBase64(ScrambleWithKey(plain, key));
}
// The plain text of what the game stored.
std::string Plain(const std::string& stored) {
    // Undoes the two steps of Stored in reverse order, base64 first.
    return UnscrambleWithKey(Base64ToString(stored), kSaveScrambleKey);
}

// The exact text written when no value differs from its default: four modes, eight items and an
// empty mapping for each player. Comparing whole strings also pins the order of the elements and
// the absence of whitespace.
std::string DefaultDocument() {
    std::string text = "<SAVE><options><option name=\"showMiniMap\">0</option></options><stats>";
    for (int mode = 0; mode < 4; ++mode) {
        text += "<counters mode=\"" + std::to_string(mode) +
                "\"><matches>0</matches><victories>0</victories><draws>0</draws></counters>";
    }
    text += "</stats><items>";
    for (int id = 0; id < 8; ++id)
        text += "<item id=\"" + std::to_string(id) + "\" uses=\"0\"></item>";
    return text + "</items><mapping player=\"1\"></mapping><mapping player=\"2\"></mapping></SAVE>";
}

// Fresh game data, as the application makes it, over an in-memory store.
class SavedDataTest : public ::testing::Test {
  protected:
    FreshGameGlobals fresh;
    HeadlessBackend backend;

    void SetUp() override { MakeGameData(); }
    // A new run: fresh game data, nothing read yet.
    void MakeGameData() {
        ReleaseSaveData();
        playerCounter = 0;
        globalOptions = std::make_unique<GlobalOptions>();
        playerStats = std::make_unique<PlayerStats>();
        player1Data = std::make_unique<PlayerData>();
        player2Data = std::make_unique<PlayerData>();
    }
    // A run over the state file at `state`: the read, the first stage
    // creation's store and the end's. The game's own lines stay in
    // problemLines; what the stores said on stderr is returned.
    std::string RunQuietlyOn(const std::string& state) {
        backend.printLog = false;
        backend.SetStatePath(state);
        testing::internal::CaptureStderr();
        ReadSaveData();
        WriteSaveData();
        WriteSaveData();
        return testing::internal::GetCapturedStderr();
    }
    void ExpectDefaults() {
        EXPECT_FALSE(globalOptions->showMiniMap);
        for (int uses : playerStats->itemUses) EXPECT_EQ(uses, 0);
        for (const MatchStats& m : playerStats->matchStats)
            EXPECT_EQ(m.matches + m.victories + m.draws, 0);
        EXPECT_TRUE(player1Data->deviceMappings.empty());
        EXPECT_TRUE(player2Data->deviceMappings.empty());
    }
};

TEST_F(SavedDataTest, ScrambleIsItsOwnInverseOverEveryUnit) {
    // Every byte value occurs once, including 0, so a conversion that stopped at a null character
    // would show in the size check.
    std::string all;
    for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
    const std::string scrambled = ScrambleWithKey(all, kSaveScrambleKey);
    EXPECT_NE(scrambled, all);
    EXPECT_EQ(scrambled.size(), all.size());
    // Applying key - c - 1 twice gives key - (key - c - 1) - 1, which is c again, so both
    // directions use the same formula.
    EXPECT_EQ(UnscrambleWithKey(scrambled, kSaveScrambleKey), all);
    // (key[i mod 30] - c - 1) mod 256
    EXPECT_EQ(static_cast<unsigned char>(ScrambleWithKey("A", "Q")[0]), ('Q' - 'A' - 1) & 0xFF);
    // The wrapping case: 81 - 122 - 1 is -42, which becomes 214 as a byte. The "A" above stays
    // positive at 15.
    EXPECT_EQ(static_cast<unsigned char>(ScrambleWithKey("z", "Q")[0]), ('Q' - 'z' - 1) & 0xFF);
}

// What a stored state holds, as the game data shows it.
struct SavedValues {
    bool showMiniMap = false;
    std::array<std::array<int, 3>, 4> counters{};  // matches, victories, draws per mode
    std::array<int, 8> itemUses{};
    std::map<std::string, std::array<std::string, 8>> player1, player2;
};

void Apply(const SavedValues& values) {
    globalOptions->showMiniMap = values.showMiniMap;
    for (int mode = 0; mode < 4; ++mode) {
        MatchStats& m = playerStats->matchStats[mode];
        m.matches = values.counters[mode][0];
        m.victories = values.counters[mode][1];
        m.draws = values.counters[mode][2];
    }
    for (int id = 0; id < 8; ++id) playerStats->itemUses[id] = values.itemUses[id];
    for (const auto& [kind, keys] : values.player1) player1Data->deviceMappings[kind].keys = keys;
    for (const auto& [kind, keys] : values.player2) player2Data->deviceMappings[kind].keys = keys;
}

void ExpectGameDataHolds(const SavedValues& values) {
    EXPECT_EQ(globalOptions->showMiniMap, values.showMiniMap);
    for (int mode = 0; mode < 4; ++mode) {
        const MatchStats& m = playerStats->matchStats[mode];
        EXPECT_EQ((std::array<int, 3>{m.matches, m.victories, m.draws}), values.counters[mode])
            << "mode " << mode;
    }
    for (int id = 0; id < 8; ++id)
        EXPECT_EQ(playerStats->itemUses[id], values.itemUses[id]) << "item " << id;
    auto keysOf = [](const PlayerData& player) {
        std::map<std::string, std::array<std::string, 8>> keys;
        for (const auto& [kind, entry] : player.deviceMappings) keys[kind] = entry.keys;
        return keys;
    };
    EXPECT_EQ(keysOf(*player1Data), values.player1);
    EXPECT_EQ(keysOf(*player2Data), values.player2);
}

// The stored format itself: texts computed outside the game read to exactly
// their values, and the game writes exactly those texts for them, from nothing
// and again after reading them.
TEST_F(SavedDataTest, StoredTextsOfTheFormatReadAndWriteExactly) {
    SavedValues played;
    played.showMiniMap = true;
    played.counters = {{{12, 7, 2}, {3, 0, 1}, {0, 0, 0}, {250, 131, 9}}};
    played.itemUses = {4, 0, 17, 1, 230, 9, 0, 3};
    played.player1["joystick"] = {"UP", "DOWN", "LEFT", "RIGHT", "Y", "A", "B", "X"};
    played.player1["keyboard"] = {"W", "S", "A", "D", "ENTER", "SPACE", "CTRL", "<NONE>"};
    played.player2["joystick"] = {"LEFT", "RIGHT", "UP", "DOWN", "START", "X", "<NONE>", "L"};
    played.player2["keyboard"] = {"UP",  "DOWN",      "LEFT",      "RIGHT",
                                  "INS", "LFT CLICK", "RGT CLICK", "MID CLICK"};
    const struct {
        const char* what;
        const char* stored;
        SavedValues values;
    } cases[] = {
        {"first start", stored_state::kFirstStart, SavedValues{}},
        {"played", stored_state::kPlayed, played},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MakeGameData();
        Apply(c.values);
        WriteSaveData();
        EXPECT_EQ(backend.storedText, c.stored);

        MakeGameData();
        backend.storedText = c.stored;
        ReadSaveData();
        ExpectGameDataHolds(c.values);
        WriteSaveData();
        EXPECT_EQ(backend.storedText, c.stored);
    }
}

TEST_F(SavedDataTest, FirstStartWritesTheDefaultDocument) {
    ReadSaveData();
    // An empty store still goes through the decoder, which logs this one line. It counts as a
    // first start and not as damage.
    EXPECT_EQ(backend.logLines,
              std::vector<std::string>{"Base64ToString: Data length must be divisible by 4"});
    EXPECT_EQ(backend.backupCount, 0);  // nothing was stored, nothing to keep
    ExpectDefaults();
    WriteSaveData();
    EXPECT_EQ(Plain(backend.storedText), DefaultDocument());

    // Player 1 joined with the keyboard: an "input" of kind "keyboard" with the defaults.
    InputKeyboard keyboard("KEYBOARD + MOUSE");
    // SetInputDevice files the default keys under "keyboard" in deviceMappings, which is where
    // WriteSaveData takes them from.
    player1Data->SetInputDevice(&keyboard);
    WriteSaveData();
    const std::string text = Plain(backend.storedText);
    EXPECT_NE(
        text.find("<mapping player=\"1\"><input device=\"keyboard\"><key id=\"0\">W</key><key "
                  "id=\"1\">S</key><key id=\"2\">A</key><key id=\"3\">D</key><key "
                  "id=\"4\">ENTER</key><key id=\"5\">SPACE</key><key id=\"6\">CTRL</key><key "
                  "id=\"7\">Q</key></input></mapping>"),
        std::string::npos)
        << text;
}

TEST_F(SavedDataTest, EveryFieldSurvivesARoundTrip) {
    ReadSaveData();
    globalOptions->showMiniMap = true;
    for (int mode = 0; mode < 4; ++mode) {
        playerStats->matchStats[mode] = {};
        // Each value differs by mode and by field, so a swapped field or mode cannot go unnoticed:
        // mode 2 holds 12, 7 and 2.
        playerStats->matchStats[mode].matches = 10 + mode;
        playerStats->matchStats[mode].victories = 5 + mode;
        playerStats->matchStats[mode].draws = mode;
    }
    // Distinct per item for the same reason: item 3 holds 307.
    for (int id = 0; id < 8; ++id) playerStats->itemUses[id] = 100 * id + 7;
    // "<NONE>" contains angle brackets, so the round trip also proves that such a key text comes
    // back from the XML intact.
    player1Data->deviceMappings["keyboard"].keys = {"W",     "S",     "A",    "D",
                                                    "ENTER", "SPACE", "CTRL", "<NONE>"};
    player1Data->deviceMappings["joystick"].keys = {"UP", "DOWN", "LEFT", "RIGHT",
                                                    "Y",  "A",    "B",    "X"};
    player2Data->deviceMappings["keyboard"].keys = {"I",   "K",         "J",         "L",
                                                    "INS", "LFT CLICK", "RGT CLICK", "]"};
    WriteSaveData();
    const std::string text = Plain(backend.storedText);
    EXPECT_LT(text.find("device=\"joystick\""),
              text.find("device=\"keyboard\""));  // kinds ascending

    // Copies, because MakeGameData destroys the players that own these maps.
    const auto p1 = player1Data->deviceMappings;
    const auto p2 = player2Data->deviceMappings;
    MakeGameData();
    ReadSaveData();
    EXPECT_TRUE(globalOptions->showMiniMap);
    for (int mode = 0; mode < 4; ++mode) {
        EXPECT_EQ(playerStats->matchStats[mode].matches, 10 + mode);
        EXPECT_EQ(playerStats->matchStats[mode].victories, 5 + mode);
        EXPECT_EQ(playerStats->matchStats[mode].draws, mode);
    }
    for (int id = 0; id < 8; ++id) EXPECT_EQ(playerStats->itemUses[id], 100 * id + 7);
    ASSERT_EQ(player1Data->deviceMappings.size(), 2u);
    for (const auto& [kind, entry] : p1)
        EXPECT_EQ(player1Data->deviceMappings[kind].keys, entry.keys) << kind;
    EXPECT_EQ(player2Data->deviceMappings["keyboard"].keys, p2.at("keyboard").keys);
    // Written again unchanged.
    WriteSaveData();
    // Reading and writing again must give the same text, or the saved data would drift a little
    // with each run.
    EXPECT_EQ(Plain(backend.storedText), text);
}

TEST_F(SavedDataTest, UnreadableTextsLeaveTheDefaultsAndAreKeptAside) {
    // A hundred thousand open tags and no closing one: a reader that recursed without a limit
    // could exhaust the stack here.
    std::string bomb = "<SAVE>";
    for (int i = 0; i < 100000; ++i) bomb += "<a>";
    // Sets showMiniMap to 1, which is not the default, so a damaged variant that was accepted
    // after all would fail ExpectDefaults.
    const std::string wellFormed =
        "<SAVE><options><option name=\"showMiniMap\">1</option></options></SAVE>";
    // The cases fail at different stages, from base64 through the key to the XML and its root
    // element. The wrong key has the usual 30 characters, so just its content differs. The cut
    // text keeps 40 base64 characters, a valid length that decodes to 30 characters and ends
    // inside the option tag.
    const struct {
        const char* what;
        std::string stored;
    } cases[] = {
        {"not base64", "!!!! this is not base64 ****"},
        {"base64 of nothing readable", StringToBase64("\x01\x02\x03 garbage")},
        {"the wrong key", Stored(wellFormed, "abcdefghijklmnopqrstuvwxyz0123")},
        {"not XML", Stored("showMiniMap=1")},
        {"another root",
         Stored("<SAVED><options><option name=\"showMiniMap\">1</option></options></SAVED>")},
        {"nesting far past the reader's limit", Stored(bomb)},
        {"cut short", Stored(wellFormed).substr(0, 40)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh game data for each case, so that one case cannot pass or fail on values left by
        // the one before.
        MakeGameData();
        backend.storedText = c.stored;
        // The backend is shared by all cases, so its count has to start again for the check on
        // exactly one backup.
        backend.backupCount = 0;
        ReadSaveData();
        ExpectDefaults();
        EXPECT_EQ(backend.backupCount, 1);
        EXPECT_EQ(backend.backupText, c.stored);
        // The rejected text must not leak into the next write, which produces the full default
        // document again.
        WriteSaveData();
        EXPECT_EQ(Plain(backend.storedText), DefaultDocument());
    }
}

TEST_F(SavedDataTest, DamagedFieldsGiveTheirDefaults) {
    // Well-formed XML with bad values, so each field is judged by itself: a word for a flag,
    // numbers that are too large, negative or followed by text, a mode outside 0 to 3, and two
    // inputs of the same kind.
    backend.storedText = Stored(
        "<SAVE><options><option name=\"showMiniMap\">yes</option></options>"
        "<stats><counters mode=\"0\"><matches>99999999999</matches><victories>-5</victories>"
        "<draws> 3 apples</draws></counters><counters "
        "mode=\"9\"><matches>4</matches></counters></stats>"
        "<mapping player=\"1\"><input device=\"keyboard\"><key id=\"0\">  FOO  </key>"
        "<key id=\"1\"> S </key></input><input device=\"keyboard\"><key id=\"0\">  UP "
        "</key></input>"
        "</mapping><notes>kept as it is</notes></SAVE>");
    ReadSaveData();
    // The document as a whole was readable, so bad fields alone cause no backup.
    EXPECT_EQ(backend.backupCount, 0);
    EXPECT_FALSE(globalOptions->showMiniMap);
    // Too large a number is held at INT_MAX, a negative one becomes 0, and " 3 apples" is read up
    // to the first character that is no digit, giving 3.
    EXPECT_EQ(playerStats->matchStats[0].matches, INT_MAX);
    EXPECT_EQ(playerStats->matchStats[0].victories, 0);
    EXPECT_EQ(playerStats->matchStats[0].draws, 3);
    EXPECT_EQ(playerStats->matchStats[1].matches, 0);
    for (int uses : playerStats->itemUses) EXPECT_EQ(uses, 0);  // no "items" at all
    // The later "input" of a kind wins; names are trimmed.
    EXPECT_EQ(player1Data->deviceMappings["keyboard"].keys[0], "UP");
    // The later input replaces the whole set instead of merging into it, so the S from the first
    // one is gone.
    EXPECT_EQ(player1Data->deviceMappings["keyboard"].keys[1], "");

    // An unknown key name leaves its slot unbound on the device.
    player1Data->deviceMappings["keyboard"].keys[2] = "FOO";
    InputKeyboard keyboard("KEYBOARD + MOUSE");
    player1Data->SetInputDevice(&keyboard);
    EXPECT_EQ(player1Data->inputMapping->GetKeyName(2), "<NONE>");
    EXPECT_EQ(player1Data->inputMapping->GetKeyName(0), "UP");

    WriteSaveData();
    const std::string text = Plain(backend.storedText);
    // Writing updates the document that was read rather than building a new one, so elements the
    // game does not use, such as the notes and mode 9, are kept.
    EXPECT_NE(text.find("<notes>kept as it is</notes>"), std::string::npos);
    EXPECT_NE(text.find("<counters mode=\"9\"><matches>4</matches></counters>"), std::string::npos);
    EXPECT_NE(text.find("<item id=\"7\" uses=\"0\"></item>"), std::string::npos);  // "items" added
}

// What lies at a path, to compare before and after: its kind and, for a
// regular file, its size and (when small) its bytes.
std::string Describe(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::file_status st = fs::symlink_status(path);
    if (st.type() == fs::file_type::not_found) return "nothing";
    if (st.type() == fs::file_type::directory) return "a folder";
    if (st.type() == fs::file_type::fifo) return "a FIFO";
    const auto size = fs::file_size(path);
    if (size > 4096) return "a file of " + std::to_string(size) + " bytes";
    std::ifstream in(path, std::ios::binary);
    return "a file holding " + std::string(std::istreambuf_iterator<char>(in), {});
}

// Takes every name a state set aside beside `bad` could have, the first one
// with a folder that holds something.
void TakeEveryBackupName(const std::string& bad) {
    std::filesystem::create_directories(bad + "/notes");
    for (int n = 1; n <= kMaxStateBackupNumber; ++n)
        WriteFileText(bad + "." + std::to_string(n), "");
}

// ReadSaveData over a real state file, then the stores of a run (stage
// creations and the end): every way a state can be there and yet not be usable.
TEST_F(SavedDataTest, AStateThatCannotBeUsedIsMovedAsideOrElseNeverReplaced) {
    namespace fs = std::filesystem;
    const std::string valid = Stored(DefaultDocument());
    using Make = std::function<void(const std::string& state, const std::string& bad)>;
    const struct {
        const char* what;
        Make make;
        bool existed;         // a state was there: the one line, and a reset
        bool kept;            // it could be moved aside
        const char* because;  // in the line
    } cases[] = {
        {"nothing there", [](auto&, auto&) {}, false, false, ""},
        {"a valid state, a folder at the backup's place",
         [&](auto& state, auto& bad) {
             WriteFileText(state, valid);
             fs::create_directories(bad + "/notes");
         },
         false, false, ""},
        {"a folder", [](auto& state, auto&) { fs::create_directories(state + "/inner"); }, true,
         true, "not a regular file"},
        {"a FIFO", [](auto& state, auto&) { ASSERT_EQ(mkfifo(state.c_str(), 0600), 0); }, true,
         true, "not a regular file"},
        {"over the limit",
         [](auto& state, auto&) {
             WriteFileText(state, "");
             fs::resize_file(state, kMaxStateBytes + 1);
         },
         true, true, "larger than"},
        {"a damaged text", [](auto& state, auto&) { WriteFileText(state, "!!!! not base64"); },
         true, true, "could not be decoded"},
        {"a damaged text, every backup name taken",
         [](auto& state, auto& bad) {
             WriteFileText(state, "!!!! not base64");
             TakeEveryBackupName(bad);
         },
         true, false, "could not be decoded"},
        {"a folder, every backup name taken",
         [](auto& state, auto& bad) {
             fs::create_directories(state + "/inner");
             TakeEveryBackupName(bad);
         },
         true, false, "not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        const std::string state = dir.path + "/state.txt";
        const std::string bad = dir.path + "/state.bad";
        c.make(state, bad);
        const std::string before = Describe(state), backupBefore = Describe(bad);
        MakeGameData();
        backend.SetStatePath(state);
        backend.problemLines.clear();
        testing::internal::CaptureStderr();
        ReadSaveData();
        ExpectDefaults();
        WriteSaveData();  // the first stage creation
        WriteSaveData();  // the end of the run
        testing::internal::GetCapturedStderr();
        if (!c.existed) {
            EXPECT_EQ(backend.problemLines.size(), 0u);
            EXPECT_EQ(Plain(FileText(state)), DefaultDocument());
            EXPECT_EQ(Describe(bad), backupBefore);
            continue;
        }
        ASSERT_EQ(backend.problemLines.size(), 1u);
        const std::string& line = backend.problemLines[0];
        EXPECT_NE(line.find(state), std::string::npos) << line;
        EXPECT_NE(line.find(c.because), std::string::npos) << line;
        EXPECT_NE(line.find("the statistics, keys and options start from the defaults"),
                  std::string::npos)
            << line;
        if (c.kept) {
            EXPECT_NE(line.find("kept as " + bad), std::string::npos) << line;
            EXPECT_EQ(Describe(bad), before);
            EXPECT_EQ(Plain(FileText(state)), DefaultDocument());
        } else {
            EXPECT_NE(line.find("it could not be kept as " + bad), std::string::npos) << line;
            EXPECT_NE(line.find("not replaced while the game runs"), std::string::npos) << line;
            EXPECT_EQ(Describe(state), before);
            EXPECT_EQ(Describe(bad), backupBefore);
        }
    }
}

// Two unusable states in a row, as two starts of the game find them: the
// second one is kept under a name of its own, and each line names its file.
TEST_F(SavedDataTest, EachUnusableStateIsKeptUnderANameOfItsOwn) {
    TempFolder dir;
    const std::string state = dir.path + "/state.txt";
    const struct {
        std::string text;
        std::string keptAs;
    } runs[] = {
        {"!!!! not base64", dir.path + "/state.bad"},
        {Stored("<LATER><stats/></LATER>"), dir.path + "/state.bad.1"},  // a format to come
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.keptAs);
        WriteFileText(state, run.text);
        MakeGameData();
        backend.SetStatePath(state);
        backend.problemLines.clear();
        testing::internal::CaptureStderr();
        ReadSaveData();
        WriteSaveData();
        testing::internal::GetCapturedStderr();
        ASSERT_EQ(backend.problemLines.size(), 1u);
        const std::string& line = backend.problemLines[0];
        EXPECT_TRUE(line.ends_with("the old state was kept as " + run.keptAs)) << line;
        EXPECT_EQ(Plain(FileText(state)), DefaultDocument());
    }
    for (const auto& run : runs) EXPECT_EQ(FileText(run.keptAs), run.text) << run.keptAs;
}

// A state file that is a link (to a synced or backed-up folder): the game reads
// and stores through it and the link stays; a link to nothing says where it
// leads, and a store makes the target only when its folder is there.
TEST_F(SavedDataTest, AStateThatIsALinkIsReadAndStoredThroughItAndStaysALink) {
    namespace fs = std::filesystem;
    const std::string stored =
        Stored("<SAVE><stats><counters mode=\"0\"><matches>55</matches></counters></stats></SAVE>");
    const struct {
        const char* what;
        bool targetThere;
        bool folderThere;
    } cases[] = {
        {"a link to a valid state", true, true},
        {"a link to a missing state in a folder that is there", false, true},
        {"a link into a missing folder (a drive not mounted)", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        const std::string state = dir.path + "/state.txt";
        const std::string target = dir.path + "/sync/quarn.txt";
        if (c.folderThere) fs::create_directories(dir.path + "/sync");
        if (c.targetThere) WriteFileText(target, stored);
        fs::create_symlink("sync/quarn.txt", state);
        MakeGameData();
        backend.SetStatePath(state);
        backend.problemLines.clear();
        testing::internal::CaptureStderr();
        ReadSaveData();
        const int read = playerStats->matchStats[0].matches;
        playerStats->matchStats[0].matches = read + 1;
        WriteSaveData();
        WriteSaveData();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(LinkTarget(state), "sync/quarn.txt");
        if (c.targetThere) {
            EXPECT_EQ(read, 55);
            EXPECT_TRUE(backend.problemLines.empty());
        } else {
            EXPECT_EQ(read, 0);
            ASSERT_EQ(backend.problemLines.size(), 1u);
            const std::string& line = backend.problemLines[0];
            EXPECT_NE(line.find(state + " is a link to " + dir.path +
                                "/sync/quarn.txt, which is "
                                "not there"),
                      std::string::npos)
                << line;
            EXPECT_NE(line.find("start from the defaults"), std::string::npos) << line;
        }
        if (c.folderThere) {
            const std::string plain = Plain(FileText(target));
            EXPECT_NE(plain.find("<matches>" + std::to_string(read + 1) + "</matches>"),
                      std::string::npos)
                << plain;
            EXPECT_EQ(err.find("could not store"), std::string::npos) << err;
        } else {
            EXPECT_FALSE(fs::exists(dir.path + "/sync"));
            EXPECT_NE(err.find("could not store the saved state in " + state), std::string::npos)
                << err;
        }
    }
}

// A state file whose links form a loop: one line names the state and says
// so, nothing is moved, the defaults are in force, and each store says it fails.
TEST_F(SavedDataTest, ALoopOfLinksIsSaidInOneLineAndMovesNothing) {
    namespace fs = std::filesystem;
    TempFolder dir;
    fs::create_directories(dir.path + "/quarn");
    const std::string state = dir.path + "/quarn/state.txt";
    fs::create_symlink("../quarn/other.txt", state);
    fs::create_symlink("../quarn/state.txt", dir.path + "/quarn/other.txt");
    const std::string err = RunQuietlyOn(state);
    ExpectDefaults();
    ASSERT_EQ(backend.problemLines.size(), 1u);
    EXPECT_EQ(backend.problemLines[0],
              "quarn: the saved state " + state +
                  " could not be read (its links form a loop); the statistics, keys and options "
                  "start from the defaults; nothing was moved, and it is not replaced while the "
                  "game runs");
    const std::string failed =
        "quarn: could not store the saved state in " + state + ": its links form a loop\n";
    EXPECT_EQ(err, failed + failed);
    EXPECT_EQ(LinkTarget(state), "../quarn/other.txt");
    EXPECT_FALSE(fs::exists(dir.path + "/quarn/state.bad"));
}

// A second game that also finds the state unusable says both things in one
// line, and nothing more in its run.
TEST_F(SavedDataTest, ASecondGameOnAnUnusableStateSaysSoInOneLineAndChangesNothing) {
    TempFolder dir;
    const std::string state = dir.path + "/state.txt";
    FirstGame firstGame(state, "!!!! not base64");
    ASSERT_TRUE(firstGame.Stored());
    EXPECT_EQ(RunQuietlyOn(state), "");
    ExpectDefaults();
    ASSERT_EQ(backend.problemLines.size(), 1u);
    EXPECT_EQ(backend.problemLines[0],
              "quarn: the saved state " + state +
                  " could not be decoded; the statistics, keys and options start from the "
                  "defaults; another game is running with it and holds " +
                  dir.path +
                  "/state.lock, so this one leaves the state as it is and stores nothing in "
                  "this run");
    EXPECT_EQ(FileText(state), "!!!! not base64");
    EXPECT_FALSE(std::filesystem::exists(dir.path + "/state.bad"));
}

// Without read permission (checked by a user who really lacks it: under root
// the reading runs as the user "nobody"), the state is moved aside unread, or,
// in a folder the game may not change, left as it is.
TEST_F(SavedDataTest, AStateWithoutReadPermissionIsMovedAsideUnreadOrLeftAsItIs) {
    const std::string stored =
        Stored("<SAVE><stats><counters mode=\"0\"><matches>55</matches></counters></stats></SAVE>");
    constexpr uid_t kNobody = 65534;
    for (const bool folderWritable : {true, false}) {
        SCOPED_TRACE(folderWritable ? "in a writable folder"
                                    : "in a folder the game may not change");
        TempFolder dir;
        const std::string state = dir.path + "/state.txt";
        WriteFileText(state, stored);
        ASSERT_EQ(chmod(state.c_str(), 0), 0);
        ASSERT_EQ(chmod(dir.path.c_str(), folderWritable ? 0777 : 0555), 0);
        int lines[2];
        ASSERT_EQ(pipe(lines), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(lines[0]);
            if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(77);
            backend.printLog = false;
            backend.SetStatePath(state);
            ReadSaveData();
            WriteSaveData();
            for (const std::string& line : backend.problemLines)
                (void)!write(lines[1], (line + "\n").data(), line.size() + 1);
            _exit(playerStats->matchStats[0].matches == 0 ? 0 : 1);
        }
        close(lines[1]);
        std::string said;
        char buf[512];
        for (ssize_t n; (n = read(lines[0], buf, sizeof buf)) > 0;) said.append(buf, n);
        close(lines[0]);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "could not become the user nobody";
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the defaults were not in force";
        ASSERT_EQ(chmod(dir.path.c_str(), 0700), 0);
        EXPECT_NE(said.find("could not be read (Permission denied)"), std::string::npos) << said;
        const std::string left = folderWritable ? dir.path + "/state.bad" : state;
        ASSERT_EQ(chmod(left.c_str(), 0600), 0);
        EXPECT_EQ(FileText(left), stored);  // every byte, never read by the game
        if (folderWritable) {
            EXPECT_NE(said.find("kept as " + left), std::string::npos) << said;
            EXPECT_EQ(Plain(FileText(state)), DefaultDocument());
        } else {
            EXPECT_NE(said.find("not replaced while the game runs"), std::string::npos) << said;
        }
    }
}

// Near the store's limit: a state the game can write back is read back, and a
// store that would grow past the limit (the writer spells <x/> as <x></x>) is
// refused, so the old state still reads at the next start.
TEST_F(SavedDataTest, AStateNearTheLimitReadsBackAndOneThatWouldGrowPastItStays) {
    std::string document = DefaultDocument();
    const std::string zero = "<matches>0</matches>";
    document.replace(document.find(zero), zero.size(), "<matches>77</matches>");
    const std::string tail = "</SAVE>";
    // Base64 takes 4 units for 3: the padding brings the stored text to a few
    // units under the limit.
    auto padded = [&](const std::string& extra) {
        const std::size_t plainRoom = kMaxStateBytes / 4 * 3 - 3;
        const std::string head = document.substr(0, document.size() - tail.size()) + "<pad>";
        const std::size_t fill = plainRoom - head.size() - extra.size() - 6 - tail.size();
        return head + std::string(fill, 'A') + "</pad>" + extra + tail;
    };
    std::string growing;
    for (int i = 0; i < 2000; ++i) growing += "<x/>";
    for (const bool grows : {false, true}) {
        SCOPED_TRACE(grows ? "grows past the limit when written" : "written back as it came");
        TempFolder dir;
        const std::string state = dir.path + "/state.txt";
        const std::string stored = Stored(padded(grows ? growing : ""));
        ASSERT_LE(stored.size(), kMaxStateBytes);
        ASSERT_GT(stored.size(), kMaxStateBytes - 8);
        WriteFileText(state, stored);
        MakeGameData();
        backend.SetStatePath(state);
        ReadSaveData();
        EXPECT_EQ(playerStats->matchStats[0].matches, 77);
        playerStats->matchStats[0].matches = 78;
        testing::internal::CaptureStderr();
        WriteSaveData();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err.find("the old file stays") != std::string::npos, grows) << err;
        MakeGameData();
        backend.SetStatePath(state);
        ReadSaveData();
        EXPECT_TRUE(backend.problemLines.empty());
        EXPECT_EQ(playerStats->matchStats[0].matches, grows ? 77 : 78);
    }
}

// The copy of an unreadable text lies beside the state file and outlives the next write.
TEST(StateFileBackup, TheCopyLiesBesideTheStateAndSurvivesTheNextStore) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "quarn-backup-test";
    std::filesystem::remove_all(dir);
    StateFile file((dir / "state.txt").string());
    EXPECT_EQ(file.BackupPath(), (dir / "state.bad").string());
    EXPECT_EQ(StateFile("/x.y/state").BackupPath(), "/x.y/state.bad");
    ASSERT_TRUE(file.Store("damaged!"));
    ASSERT_TRUE(file.SetAside().kept);
    ASSERT_TRUE(file.Store("fresh"));
    std::ifstream bad(file.BackupPath());
    std::string kept((std::istreambuf_iterator<char>(bad)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, "damaged!");
    EXPECT_EQ(file.Fetch(), "fresh");
    std::filesystem::remove_all(dir);
}

}  // namespace
