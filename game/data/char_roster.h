// The fixed roster of the three playable characters, built on first use and
// never changed afterwards. The index in the roster is the one the character
// select uses.
#pragma once

#include <memory>
#include <vector>

#include "game/data/char_profile.h"

extern std::vector<std::unique_ptr<CharProfile>> charProfiles;
extern bool charProfilesBuilt;

// Builds the roster once; later calls do nothing.
void InitCharProfiles();
// The roster owns the profile.
CharProfile* RegisterCharProfile(std::unique_ptr<CharProfile> profile);
// The index of the first profile with that display name (exact); -1 when none.
int CharProfileIndex(const std::string& name);
// Null outside 0..count-1.
CharProfile* GetCharProfile(int index);
int CharProfileCount();
// index modulo the count, never negative.
int WrapCharProfileIndex(int index);
