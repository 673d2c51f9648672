/*
 * Exercises the character roster and the profiles in it. The first lookup fills the shared
 * charProfiles list, and later lookups return pointers into that same list, so the tests share one
 * roster and change just their own local profiles. Names and indexes lead to a profile, which in
 * turn gives its frame sequences, texts, image paths and quotes. The quote test ties the choice of
 * line to the global random seed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/app/random.h"
#include "game/data/char_roster.h"

// Runs first in this file: the roster must appear on the first lookup.
TEST(CharRosterTest, AnyLookupBuildsTheRosterOnce) {
    // Nothing has called InitCharProfiles yet, so the count itself has to build the roster to
    // reach 3.
    EXPECT_EQ(CharProfileCount(), 3);
    EXPECT_TRUE(charProfilesBuilt);
    CharProfile* first = GetCharProfile(0);
    // An explicit second build has to leave the list alone: rebuilding it would invalidate
    // pointers that callers already hold, such as first.
    InitCharProfiles();
    ASSERT_EQ(charProfiles.size(), 3u);
    EXPECT_EQ(GetCharProfile(0), first);
    EXPECT_EQ(GetCharProfile(0)->key, "jill");
    EXPECT_EQ(GetCharProfile(1)->key, "capn");
    EXPECT_EQ(GetCharProfile(2)->key, "thief");
}

TEST(CharRosterTest, Lookups) {
    // The match is on the full display name with its exact case. A key such as "jill" is not a
    // name and gives -1, as does the empty string.
    const std::pair<std::string, int> byName[] = {
        {"JILL ETTE", 0}, {"CAP'N VAN DERDECKEN", 1}, {"MASTER THIEF", 2}, {"jill", -1},
        {"", -1},         {"master thief", -1},
    };
    for (const auto& [name, index] : byName) EXPECT_EQ(CharProfileIndex(name), index) << name;

    EXPECT_EQ(GetCharProfile(-1), nullptr);
    EXPECT_EQ(GetCharProfile(3), nullptr);
    EXPECT_EQ(GetCharProfile(2)->GetName(), "MASTER THIEF");

    // Wrapping is a modulo over the three profiles that stays in 0 to 2 for negative input too: -4
    // + 6 gives 2, and 7 - 6 gives 1.
    const std::pair<int, int> wraps[] = {{-1, 2}, {3, 0}, {-4, 2}, {0, 0}, {7, 1}, {-3, 0}};
    for (const auto& [index, wrapped] : wraps) {
        EXPECT_EQ(WrapCharProfileIndex(index), wrapped) << index;
    }
}

// Expected values for one roster entry. The four lists are frame numbers per direction, lines
// counts the win quotes, and nicknames and bio are text lengths in characters.
struct SheetCase {
    int index;
    const char* job;
    int frameSize;
    std::vector<int> right, left, up, down;
    size_t lines;
    size_t nicknames, bio;
};

TEST(CharRosterTest, ProfilesHoldTheirSheetsAndTexts) {
    const SheetCase cases[] = {
        {0,
         "Archaeologist / Adventurer",
         40,
         {6, 7, 8, 9, 10, 11},
         {12, 13, 14, 15, 16, 17},
         {18, 19, 20, 21, 22, 23},
         {0, 1, 2, 3, 4, 5},
         2,
         4,
         52},
        {1, "Pirate", 44, {0, 1}, {2, 3}, {4, 5, 6, 5}, {7, 8, 9, 8}, 4, 29, 67},
        {2,
         "Phantom Thief",
         40,
         {6, 7, 8, 9, 10, 11},
         {18, 19, 20, 21, 22, 23},
         {12, 13, 14, 15, 16, 17},
         {0, 1, 2, 3, 4, 5},
         2,
         20,
         104},
    };
    for (const SheetCase& c : cases) {
        CharProfile* profile = GetCharProfile(c.index);
        SCOPED_TRACE(profile->key);
        EXPECT_EQ(profile->GetJob(), c.job);
        EXPECT_EQ(profile->GetFrameSize(), c.frameSize);
        EXPECT_EQ(profile->GetFrameRate(), 10);
        EXPECT_EQ(profile->GetLock(), nullptr);
        // Direction numbers run right, left, up, down, which need not be the order of the frames:
        // profile 2 has its up frames at 12 and its left frames at 18.
        EXPECT_EQ(profile->GetAnimSequence(0), c.right);
        EXPECT_EQ(profile->GetAnimSequence(1), c.left);
        EXPECT_EQ(profile->GetAnimSequence(2), c.up);
        EXPECT_EQ(profile->GetAnimSequence(3), c.down);
        EXPECT_EQ(profile->GetNicknames().size(), c.nicknames);
        EXPECT_EQ(profile->GetBio().size(), c.bio);
        const std::vector<std::string>& lines = profile->quotes.at(kQuoteWin);
        EXPECT_EQ(lines.size(), c.lines);
        for (const std::string& line : lines) {
            EXPECT_GE(line.size(), 28u) << line;
            EXPECT_LE(line.size(), 57u) << line;
        }
        EXPECT_EQ(profile->quotes.size(), 1u);
    }
}

TEST(CharProfileTest, NewProfileDefaults) {
    CharProfile profile("bob", "BOB");
    EXPECT_EQ(profile.GetFrameSize(), 32);
    EXPECT_EQ(profile.GetFrameRate(), 10);
    EXPECT_EQ(profile.GetAnimSequence(0), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(profile.GetAnimSequence(1), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(profile.GetAnimSequence(2), (std::vector<int>{9, 10, 11}));
    EXPECT_EQ(profile.GetAnimSequence(3), (std::vector<int>{6, 7, 8}));
    // A direction outside 0 to 3 gives an empty sequence.
    EXPECT_TRUE(profile.GetAnimSequence(4).empty());
    EXPECT_TRUE(profile.quotes.empty());
    EXPECT_EQ(profile.GetJob() + profile.GetNicknames() + profile.GetBio(), "");
}

TEST(CharProfileTest, SequencesAreCopiedBothWays) {
    CharProfile profile("bob", "BOB");
    // Changing the caller's vector after the set, or the returned one after the get, must not
    // reach the frames held in the profile.
    std::vector<int> frames = {4, 5};
    profile.SetAnimSequence(2, frames);
    frames.push_back(6);
    std::vector<int> got = profile.GetAnimSequence(2);
    got[0] = 99;
    EXPECT_EQ(profile.GetAnimSequence(2), (std::vector<int>{4, 5}));
    profile.SetAnimSequence(7, {1});  // unknown direction: ignored
    EXPECT_EQ(GetCharProfile(1)->GetAnimSequence(0), (std::vector<int>{0, 1}));
}

TEST(CharProfileTest, ImagePaths) {
    CharProfile* capn = GetCharProfile(1);
    const std::pair<int, const char*> paths[] = {
        {0, "capn/face.png"},
        {1, "capn/portrait.png"},
        {2, "capn/win.png"},
        {3, "capn/lose.png"},
        {4, "capn/sprite.png"},
        {5, ""},
        {-1, ""},
    };
    for (const auto& [kind, path] : paths) EXPECT_EQ(capn->ImagePath(kind), path) << kind;
}

TEST(CharProfileTest, RandomQuoteTakesOneDrawOrNone) {
    CharProfile plain("bob", "BOB");
    // A profile without quotes returns an empty line and leaves the seed at 77, so asking it does
    // not shift the random sequence for others.
    SetRandomSeed(77);
    EXPECT_EQ(plain.RandomQuote(), "");
    EXPECT_EQ(RandomSeed(), 77);

    CharProfile* capn = GetCharProfile(1);
    const std::vector<std::string>& lines = capn->quotes.at(kQuoteWin);
    for (int seed : {1, 2, 1234, -5, 99999}) {
        SetRandomSeed(seed);
        // Draws once by hand to learn both the value and the seed that follows, then rewinds the
        // seed so that RandomQuote has to repeat the same draw.
        float r = RandomUnit();
        std::int32_t afterOneDraw = RandomSeed();
        SetRandomSeed(seed);
        std::string line = capn->RandomQuote();
        EXPECT_EQ(RandomSeed(), afterOneDraw);
        EXPECT_EQ(line, lines[static_cast<size_t>(static_cast<float>(lines.size()) * r)]);
    }
}
