// Any stored text through the whole saved-data reader (base64, unscramble,
// XML, the values applied to the game data) and written again. A text read and
// written once more is written the same way the second time, and no counter
// reads back negative.
//
// The input is the stored text itself. Half of the mutations change it as a
// damaged file would be; the other half change the plain document inside it
// and store it again, so that the reader sees documents the fuzzer could never
// spell through the scramble and base64 on its own.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "framework/xml/base64.h"
#include "game/data/game_globals.h"
#include "game/data/saved_data.h"
#include "tests/fuzz/quiet_backend.h"

extern "C" size_t LLVMFuzzerMutate(std::uint8_t* data, size_t size, size_t maxSize);

namespace {

// A new run's game data, read from the stored text, checked, and written again.
std::string ReadAndWrite(HeadlessBackend& backend, const std::string& stored) {
    ResetGameGlobals();
    globalOptions = std::make_unique<GlobalOptions>();
    playerStats = std::make_unique<PlayerStats>();
    player1Data = std::make_unique<PlayerData>();
    player2Data = std::make_unique<PlayerData>();
    backend.storedText = stored;
    ReadSaveData();
    for (const MatchStats& m : playerStats->matchStats) {
        if (m.matches < 0 || m.victories < 0 || m.draws < 0) std::abort();
    }
    for (std::int32_t uses : playerStats->itemUses) {
        if (uses < 0) std::abort();
    }
    WriteSaveData();
    return backend.storedText;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    HeadlessBackend& backend = fuzz_support::QuietBackend();
    const std::string written =
        ReadAndWrite(backend, std::string(reinterpret_cast<const char*>(data), size));
    if (ReadAndWrite(backend, written) != written) std::abort();
    // Whatever the run made goes with it, the problem lines of every reset too.
    ResetGameGlobals();
    fuzz_support::ForgetRun(backend);
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(std::uint8_t* data, size_t size, size_t maxSize,
                                          unsigned int seed) {
    // Decoding a damaged text logs a line: kept off the console, and freed at
    // the end of the next run.
    fuzz_support::QuietBackend();
    const std::string plain = UnscrambleWithKey(
        Base64ToString(std::string(reinterpret_cast<const char*>(data), size)), kSaveScrambleKey);
    if (plain.empty() || seed % 2 == 0) return LLVMFuzzerMutate(data, size, maxSize);
    // The stored form of n units takes 4 * ceil(n / 3) of the room.
    const size_t room = maxSize / 4 * 3;
    std::vector<std::uint8_t> document(std::max(room, plain.size()));
    std::memcpy(document.data(), plain.data(), plain.size());
    const size_t length = LLVMFuzzerMutate(document.data(), std::min(plain.size(), room), room);
    const std::string stored = StringToBase64(ScrambleWithKey(
        std::string(reinterpret_cast<const char*>(document.data()), length), kSaveScrambleKey));
    std::memcpy(data, stored.data(), stored.size());
    return stored.size();
}
