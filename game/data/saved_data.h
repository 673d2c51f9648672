// The saved data: options, player 1's statistics and both players' key
// bindings per device kind, kept as one XML document ("SAVE") for the whole run
// and stored through the platform's state store as base64 of the scrambled text.
// Read once when the game data is made; refreshed and written at every stage
// creation and once more when the game ends.
#pragma once

#include <string>

#include "framework/xml/xml_node.h"

// Null until ReadSaveData; afterwards an element named "SAVE", refreshed in place.
extern XMLNodePtr saveDocument;

// The fixed 30-unit scramble key. It only keeps the stored text from being read
// at a glance; it protects nothing.
inline constexpr const char kSaveScrambleKey[] = "QuarnMazeDiggersKeepTheirGems!";
static_assert(sizeof(kSaveScrambleKey) - 1 == 30);

// Unit i becomes (key[i mod 30] - unit - 1) mod 256 (low 8 bits of both); its
// own inverse. An empty key leaves the text as it is.
std::string ScrambleWithKey(const std::string& text, const std::string& key);
std::string UnscrambleWithKey(const std::string& text, const std::string& key);

// The document refreshed from the game data (a new one when document is null or
// not "SAVE"). Elements are found or appended, never removed.
XMLNodePtr BuildSaveXml(XMLNodePtr document);
// Refreshes saveDocument and stores it.
void WriteSaveData();
// Fetches, decodes and parses the stored text and applies it to the game data.
// A state that cannot be read or decoded leaves the defaults in force; it is
// moved aside before anything overwrites it (never overwritten in this run when
// that fails), and one line on stderr says so.
void ReadSaveData();
// Drops saveDocument (the end of a run, or between tests).
void ReleaseSaveData();
