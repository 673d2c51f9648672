// Killing the game at any moment of a save never leaves a state file that does
// not decode, nor one that lost a finished save: a child writes the saved data
// to a real state file in a loop and is killed (SIGKILL) at random moments;
// what is left must always read back and hold the last save the child finished
// (or the one it was in, when the kill came after its rename).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "framework/xml/base64.h"
#include "framework/xml/xml_parser.h"
#include "game/data/game_globals.h"
#include "game/data/saved_data.h"
#include "platform/common/state_file.h"
#include "platform/headless/headless_backend.h"

namespace {

// In the child: saves with a document that keeps changing length, until killed;
// `finished` (shared with the parent) holds the count of the last finished save.
[[noreturn]] void SaveForever(const std::string& path, int readyFd,
                              std::atomic<std::int32_t>* finished) {
    HeadlessBackend backend;
    backend.SetStatePath(path);
    globalOptions = std::make_unique<GlobalOptions>();
    playerStats = std::make_unique<PlayerStats>();
    player1Data = std::make_unique<PlayerData>();
    player2Data = std::make_unique<PlayerData>();
    ReadSaveData();
    // Goes on from the count the last child left, so every save differs.
    for (std::int32_t n = playerStats->matchStats[0].matches + 1;; ++n) {
        playerStats->matchStats[0].matches = n;
        playerStats->itemUses[n % 8] = n * 7919;
        player1Data->deviceMappings[n % 2 ? "keyboard" : "joystick"].keys[n % 8] =
            std::string(static_cast<std::size_t>(n % 13), 'K');
        WriteSaveData();
        finished->store(n);
        if (readyFd >= 0) {
            // The parent kills from the first finished save on.
            const char byte = 1;
            (void)!write(readyFd, &byte, 1);
            close(readyFd);
            readyFd = -1;
        }
    }
}

bool Decodes(const std::string& stored) {
    const std::string plain = UnscrambleWithKey(Base64ToString(stored), kSaveScrambleKey);
    if (plain.empty()) return false;
    XMLParser parser(plain);
    return parser.GetRoot() && parser.GetRoot()->name == "SAVE";
}

// The count a stored text holds, as the game reads it back.
std::int32_t StoredCount(const std::string& path) {
    HeadlessBackend backend;
    backend.printLog = false;
    backend.SetStatePath(path);
    playerStats = std::make_unique<PlayerStats>();
    ReadSaveData();
    const std::int32_t count = playerStats->matchStats[0].matches;
    ReleaseSaveData();
    playerStats.reset();
    return count;
}

TEST(StateKill, AKilledSaveAlwaysLeavesAReadableStateFile) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("quarn-kill-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    const std::string path = (dir / "state.txt").string();
    std::mt19937 random(20261221);
    std::uniform_int_distribution<int> moment(0, 4000);  // microseconds into the writing
    int readable = 0;
    std::set<std::string> seen;  // the kills land at different points of the saving
    constexpr int kKills = 300;
    void* shared = mmap(nullptr, sizeof(std::atomic<std::int32_t>), PROT_READ | PROT_WRITE,
                        MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    auto* finished = new (shared) std::atomic<std::int32_t>(0);
    for (int round = 0; round < kKills; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            SaveForever(path, ready[1], finished);
        }
        close(ready[1]);
        char byte = 0;
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
        close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        const std::string stored = StateFile(path).Fetch();
        ASSERT_TRUE(Decodes(stored)) << "round " << round << ": " << stored.substr(0, 80);
        const std::int32_t last = finished->load();
        const std::int32_t held = StoredCount(path);
        ASSERT_TRUE(held == last || held == last + 1)
            << "round " << round << ": holds save " << held << ", the last finished was " << last;
        ++readable;
        seen.insert(stored);
    }
    EXPECT_EQ(readable, kKills);
    EXPECT_GT(seen.size(), static_cast<std::size_t>(kKills / 2));
    munmap(shared, sizeof(std::atomic<std::int32_t>));
    std::filesystem::remove_all(dir);
}

}  // namespace
