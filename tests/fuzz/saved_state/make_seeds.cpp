// Writes the saved-state fuzz target's seeds into the folder given: the stored
// texts of a first start and of a played state.
#include "tests/fuzz/seed_writer.h"
#include "tests/support/stored_state_texts.h"

int main(int argc, char** argv) {
    const auto folder = fuzz_seeds::Folder(argc, argv);
    if (!folder) return 2;
    bool ok = fuzz_seeds::Write(*folder / "first_start.txt", stored_state::kFirstStart);
    ok &= fuzz_seeds::Write(*folder / "played.txt", stored_state::kPlayed);
    return ok ? 0 : 1;
}
