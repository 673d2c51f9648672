// The saved data: the document built from nothing, read back, every field
// through a round trip, and damaged stored texts that leave the defaults.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <filesystem>
#include <fstream>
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
#include "tests/support/fresh_globals.h"
#include "tests/support/stored_state_texts.h"

namespace {

// The stored form of a plain text, as the game writes it.
std::string Stored(const std::string& plain, const std::string& key = kSaveScrambleKey) {
    return StringToBase64(ScrambleWithKey(plain, key));
}
// The plain text of what the game stored.
std::string Plain(const std::string& stored) {
    return UnscrambleWithKey(Base64ToString(stored), kSaveScrambleKey);
}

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
    std::string all;
    for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
    const std::string scrambled = ScrambleWithKey(all, kSaveScrambleKey);
    EXPECT_NE(scrambled, all);
    EXPECT_EQ(scrambled.size(), all.size());
    EXPECT_EQ(UnscrambleWithKey(scrambled, kSaveScrambleKey), all);
    // (key[i mod 30] - c - 1) mod 256
    EXPECT_EQ(static_cast<unsigned char>(ScrambleWithKey("A", "Q")[0]), ('Q' - 'A' - 1) & 0xFF);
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
    EXPECT_EQ(backend.logLines,
              std::vector<std::string>{"Base64ToString: Data length must be divisible by 4"});
    EXPECT_EQ(backend.backupCount, 0);  // nothing was stored, nothing to keep
    ExpectDefaults();
    WriteSaveData();
    EXPECT_EQ(Plain(backend.storedText), DefaultDocument());

    // Player 1 joined with the keyboard: an "input" of kind "keyboard" with the defaults.
    InputKeyboard keyboard("KEYBOARD + MOUSE");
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
        playerStats->matchStats[mode].matches = 10 + mode;
        playerStats->matchStats[mode].victories = 5 + mode;
        playerStats->matchStats[mode].draws = mode;
    }
    for (int id = 0; id < 8; ++id) playerStats->itemUses[id] = 100 * id + 7;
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
    EXPECT_EQ(Plain(backend.storedText), text);
}

TEST_F(SavedDataTest, UnreadableTextsLeaveTheDefaultsAndAreKeptAside) {
    std::string bomb = "<SAVE>";
    for (int i = 0; i < 100000; ++i) bomb += "<a>";
    const std::string wellFormed =
        "<SAVE><options><option name=\"showMiniMap\">1</option></options></SAVE>";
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
        MakeGameData();
        backend.storedText = c.stored;
        backend.backupCount = 0;
        ReadSaveData();
        ExpectDefaults();
        EXPECT_EQ(backend.backupCount, 1);
        EXPECT_EQ(backend.backupText, c.stored);
        WriteSaveData();
        EXPECT_EQ(Plain(backend.storedText), DefaultDocument());
    }
}

TEST_F(SavedDataTest, DamagedFieldsGiveTheirDefaults) {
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
    EXPECT_EQ(backend.backupCount, 0);
    EXPECT_FALSE(globalOptions->showMiniMap);
    EXPECT_EQ(playerStats->matchStats[0].matches, INT_MAX);
    EXPECT_EQ(playerStats->matchStats[0].victories, 0);
    EXPECT_EQ(playerStats->matchStats[0].draws, 3);
    EXPECT_EQ(playerStats->matchStats[1].matches, 0);
    for (int uses : playerStats->itemUses) EXPECT_EQ(uses, 0);  // no "items" at all
    // The later "input" of a kind wins; names are trimmed.
    EXPECT_EQ(player1Data->deviceMappings["keyboard"].keys[0], "UP");
    EXPECT_EQ(player1Data->deviceMappings["keyboard"].keys[1], "");

    // An unknown key name leaves its slot unbound on the device.
    player1Data->deviceMappings["keyboard"].keys[2] = "FOO";
    InputKeyboard keyboard("KEYBOARD + MOUSE");
    player1Data->SetInputDevice(&keyboard);
    EXPECT_EQ(player1Data->inputMapping->GetKeyName(2), "<NONE>");
    EXPECT_EQ(player1Data->inputMapping->GetKeyName(0), "UP");

    WriteSaveData();
    const std::string text = Plain(backend.storedText);
    EXPECT_NE(text.find("<notes>kept as it is</notes>"), std::string::npos);
    EXPECT_NE(text.find("<counters mode=\"9\"><matches>4</matches></counters>"), std::string::npos);
    EXPECT_NE(text.find("<item id=\"7\" uses=\"0\"></item>"), std::string::npos);  // "items" added
}

// The copy of an unreadable text lies beside the state file and outlives the next write.
TEST(StateFileBackup, TheCopyLiesBesideTheStateAndSurvivesTheNextStore) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "quarn-backup-test";
    std::filesystem::remove_all(dir);
    StateFile file((dir / "state.txt").string());
    EXPECT_EQ(file.BackupPath(), (dir / "state.bad").string());
    EXPECT_EQ(StateFile("/x.y/state").BackupPath(), "/x.y/state.bad");
    ASSERT_TRUE(file.Store("damaged!"));
    ASSERT_TRUE(file.StoreBackup(file.Fetch()));
    ASSERT_TRUE(file.Store("fresh"));
    std::ifstream bad(file.BackupPath());
    std::string kept((std::istreambuf_iterator<char>(bad)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, "damaged!");
    EXPECT_EQ(file.Fetch(), "fresh");
    std::filesystem::remove_all(dir);
}

}  // namespace
