/*
 * Turns a literal table into CharProfile objects the first time a lookup or a count is asked for.
 * The lookups go through EnsureRoster, which runs InitCharProfiles until charProfilesBuilt is set;
 * RegisterCharProfile appends without that check, because InitCharProfiles itself calls it. A
 * profile's index is its place in charProfiles, so reordering the table changes the indices.
 */
#include "game/data/char_roster.h"

#include <utility>

std::vector<std::unique_ptr<CharProfile>> charProfiles;
bool charProfilesBuilt = false;

namespace {

// Both ends are included: FrameRange(6, 11) gives six frames. A last below first gives none.
std::vector<int> FrameRange(int first, int last) {
    std::vector<int> frames;
    for (int f = first; f <= last; ++f) frames.push_back(f);
    return frames;
}

struct RosterEntry {
    const char* key;
    const char* name;
    const char* job;
    const char* nicknames;
    const char* bio;
    int frameSize;
    // Frame numbers on the entry's own sheet. The layouts differ: jill's left is 12 to 17, thief's
    // is 18 to 23. A sequence such as 4, 5, 6, 5 steps back through its middle frame.
    std::vector<int> right, left, up, down;
    std::vector<const char*> lines;
};

std::vector<RosterEntry> RosterEntries() {
    return {
        {"jill",
         "JILL ETTE",
         "Archaeologist / Adventurer",
         "Jill",
         "A fearless scholar who maps every ruin she explores.",
         40,
         FrameRange(6, 11),
         FrameRange(12, 17),
         FrameRange(18, 23),
         FrameRange(0, 5),
         {"Another treasure for the museum!", "X marks the spot, and I got there first."}},
        {"capn",
         "CAP'N VAN DERDECKEN",
         "Pirate",
         "Old Barnacles, The Sea Wraith",
         "Cursed to sail forever, he haunts the seas for gold he can't spend.",
         44,
         {0, 1},
         {2, 3},
         {4, 5, 6, 5},
         {7, 8, 9, 8},
         {"Arr! This gold be mine for all eternity!",
          "A ghost never tires, and a ghost never loses!",
          "Ye'll be swabbin' me decks for a hundred years!",
          "Hoist the colours, the treasure be ours!"}},
        {"thief",
         "MASTER THIEF",
         "Phantom Thief",
         "Silk Glove, Nightowl",
         "A gentleman of the night who leaves a calling card at every heist and is gone "
         "before the guards wake up.",
         40,
         FrameRange(6, 11),
         FrameRange(18, 23),
         FrameRange(12, 17),
         FrameRange(0, 5),
         {"A pleasure doing business with you.",
          "Your treasure was already mine before you noticed."}},
    };
}

void EnsureRoster() {
    if (!charProfilesBuilt) InitCharProfiles();
}

}  // namespace

void InitCharProfiles() {
    if (charProfilesBuilt) return;
    for (const RosterEntry& entry : RosterEntries()) {
        auto profile = std::make_unique<CharProfile>(entry.key, entry.name);
        profile->job = entry.job;
        profile->nicknames = entry.nicknames;
        profile->bio = entry.bio;
        // Replaces the 32 the constructor set; frameRate keeps its 10.
        profile->frameSize = entry.frameSize;
        profile->SetAnimSequence(0, entry.right);
        profile->SetAnimSequence(1, entry.left);
        profile->SetAnimSequence(2, entry.up);
        profile->SetAnimSequence(3, entry.down);
        for (const char* line : entry.lines) profile->AddQuote(line);
        RegisterCharProfile(std::move(profile));
    }
    charProfilesBuilt = true;
}

// Does not build the roster first, so a profile registered before the first lookup takes index 0
// and moves the built ones up. The returned pointer survives later registrations, since a growing
// vector moves only the unique_ptrs and not the profiles.
CharProfile* RegisterCharProfile(std::unique_ptr<CharProfile> profile) {
    if (!profile) return nullptr;
    charProfiles.push_back(std::move(profile));
    return charProfiles.back().get();
}

int CharProfileIndex(const std::string& name) {
    EnsureRoster();
    for (size_t i = 0; i < charProfiles.size(); ++i) {
        if (charProfiles[i]->name == name) return static_cast<int>(i);
    }
    return -1;
}

CharProfile* GetCharProfile(int index) {
    EnsureRoster();
    if (index < 0 || index >= static_cast<int>(charProfiles.size())) return nullptr;
    return charProfiles[static_cast<size_t>(index)].get();
}

int CharProfileCount() {
    EnsureRoster();
    return static_cast<int>(charProfiles.size());
}

int WrapCharProfileIndex(int index) {
    int count = CharProfileCount();
    if (count == 0) return 0;
    // The remainder keeps the sign of the dividend: with three profiles -1 gives -1 and becomes 2,
    // while 3 gives 0.
    int wrapped = index % count;
    return wrapped < 0 ? wrapped + count : wrapped;
}
