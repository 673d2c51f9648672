/*
 * Turns the game's options, statistics and key bindings into one XML tree and back. Writing
 * refreshes the tree from the global game data, exports it, scrambles the bytes and stores them as
 * base64; reading undoes these steps in reverse order and copies the values into the globals. Both
 * directions find their elements through the same get-or-create lookup, so a tree that lacks a
 * part gains it on the way. The tree in saveDocument is shared by reading and writing, and globals
 * that are null are skipped.
 */
#include "game/data/saved_data.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "framework/xml/base64.h"
#include "framework/xml/xml_parser.h"
#include "game/data/game_globals.h"
#include "platform/platform.h"

XMLNodePtr saveDocument;

namespace {

const std::string kRootName = "SAVE";
const std::string kKey = kSaveScrambleKey;

std::string Decimal(std::int32_t value) {
    return std::to_string(value);
}

// Counters from outside input: no negatives (saturated at the top by TextToInt).
std::int32_t Counter(const std::string& text) {
    return std::max(0, TextToInt(text));
}

// The pointer is borrowed: the tree owns the node, so it must not be kept beyond the life of the
// document. Because a missing node is created, even a lookup made for reading can change the tree.
XMLNode* Child(XMLNode* parent, const std::string& name, const std::string& attrName = "",
               const std::string& attrValue = "") {
    return GetOrCreateChild(parent, name, attrName, attrValue).get();
}

void RefreshPlayer(XMLNode* document, const PlayerData* player, const std::string& number) {
    // Looked up before the null test, so the mapping element exists even for a player without
    // data.
    XMLNode* mapping = Child(document, "mapping", "player", number);
    if (!player) return;
    // std::map walks its kinds in ascending order ("joystick" before "keyboard").
    for (const auto& [kind, entry] : player->deviceMappings) {
        XMLNode* input = Child(mapping, "input", "device", kind);
        for (int slot = 0; slot < kActionCount; ++slot) {
            // The slot number is the stored identity of an action. Renumbering the actions would
            // attach keys from an older state to different actions.
            Child(input, "key", "id", Decimal(slot))->value = entry.keys[static_cast<size_t>(slot)];
        }
    }
}

void ApplyPlayer(XMLNode* document, PlayerData* player, const std::string& number) {
    XMLNode* mapping = Child(document, "mapping", "player", number);
    if (!player) return;
    // The loop body adds missing key elements below each input, not below mapping, so the list
    // being walked keeps its members. Device kinds without an input element keep the bindings the
    // player already has.
    for (XMLNode* input : mapping->ChildrenNamed("input")) {
        const std::string kind = input->GetAttribute("device");
        DeviceInputMapping entry;
        for (int slot = 0; slot < kActionCount; ++slot) {
            entry.keys[static_cast<size_t>(slot)] =
                TextTrim(Child(input, "key", "id", Decimal(slot))->value);
        }
        player->deviceMappings[kind] = entry;  // a later entry of the same kind wins
    }
}

void ApplyDocument(XMLNode* document) {
    if (globalOptions) {
        XMLNode* option = Child(Child(document, "options"), "option", "name", "showMiniMap");
        globalOptions->showMiniMap = TextToInt(option->value) != 0;
    }
    // Without statistics neither the counters nor the items are looked up here, so this pass adds
    // no elements for them.
    if (playerStats) {
        XMLNode* stats = Child(document, "stats");
        for (int mode = 0; mode < PlayerStats::kGameModeCount; ++mode) {
            XMLNode* counters = Child(stats, "counters", "mode", Decimal(mode));
            MatchStats& m = playerStats->matchStats[static_cast<size_t>(mode)];
            m.matches = Counter(Child(counters, "matches")->value);
            m.victories = Counter(Child(counters, "victories")->value);
            m.draws = Counter(Child(counters, "draws")->value);
        }
        XMLNode* items = Child(document, "items");
        for (int id = 0; id < PlayerStats::kItemTypeCount; ++id) {
            XMLNode* item = Child(items, "item", "id", Decimal(id));
            playerStats->itemUses[static_cast<size_t>(id)] = Counter(item->GetAttribute("uses"));
        }
    }
    ApplyPlayer(document, player1Data.get(), "1");
    ApplyPlayer(document, player2Data.get(), "2");
}

// The one line a player reads when the game starts from the defaults although
// a state was there: which file, what was reset, where the old state went.
std::string ResetLine(const StoredState& stored, const StateBackup& backup) {
    std::string line = "quarn: the saved state " + stored.where;
    // An empty failure means the text was fetched but gave no usable document; otherwise the
    // reason for the failed read is quoted.
    line += stored.failure.empty() ? " could not be decoded"
                                   : " could not be read (" + stored.failure + ")";
    line += "; the statistics, keys and options start from the defaults";
    // The outcomes are tested in order: backup made, store locked out, nothing moved (no backup
    // place named), and last a move that was tried and failed.
    if (backup.kept) return line + "; the old state was kept as " + backup.where;
    if (backup.lockedOut)
        return line + "; " + backup.failure +
               ", so this one leaves the state as it is and stores nothing in this run";
    if (backup.where.empty())
        return line + "; nothing was moved, and it is not replaced while the game runs";
    return line + "; it could not be kept as " + backup.where + " (" + backup.failure +
           "), so it is not replaced while the game runs";
}

// The line for a state that is a link to nothing (a drive not mounted): there
// is nothing to keep aside, and the player must know where the game looked.
std::string MissingTargetLine(const StoredState& stored) {
    return "quarn: the saved state " + stored.where + " is a link to " + stored.missingTarget +
           ", which is not there; the statistics, keys and options start from the defaults";
}

}  // namespace

std::string ScrambleWithKey(const std::string& text, const std::string& key) {
    if (key.empty()) return text;
    std::string out(text.size(), '\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned k = static_cast<unsigned char>(key[i % key.size()]);
        const unsigned c = static_cast<unsigned char>(text[i]);
        // The subtraction may wrap below zero, and the mask keeps the low 8 bits. With key unit
        // 'Q' (81), 'a' (97) gives 81 - 97 - 1 = -17, stored as 239; a second pass gives 81 - 239
        // - 1 = -159, which is 97 again.
        out[i] = static_cast<char>(static_cast<unsigned char>((k - c - 1u) & 0xFFu));
    }
    return out;
}

std::string UnscrambleWithKey(const std::string& text, const std::string& key) {
    return ScrambleWithKey(text, key);
}

XMLNodePtr BuildSaveXml(XMLNodePtr document) {
    // A fitting document is reused, so elements this code doesn't know survive the next write.
    if (!document || document->name != kRootName)
        document = std::make_shared<XMLNode>(kRootName, "");
    XMLNode* root = document.get();
    if (globalOptions) {
        Child(Child(root, "options"), "option", "name", "showMiniMap")->value =
            globalOptions->showMiniMap ? "1" : "0";
    } else {
        // Only makes sure the element is there; with no options loaded, a value already in the
        // document stays.
        Child(Child(root, "options"), "option", "name", "showMiniMap");
    }
    XMLNode* stats = Child(root, "stats");
    for (int mode = 0; mode < PlayerStats::kGameModeCount; ++mode) {
        XMLNode* counters = Child(stats, "counters", "mode", Decimal(mode));
        XMLNode* matches = Child(counters, "matches");
        XMLNode* victories = Child(counters, "victories");
        XMLNode* draws = Child(counters, "draws");
        // Comes after the lookups on purpose: the counter elements exist without statistics too,
        // and values read earlier are not overwritten.
        if (!playerStats) continue;
        const MatchStats& m = playerStats->matchStats[static_cast<size_t>(mode)];
        matches->value = Decimal(m.matches);
        victories->value = Decimal(m.victories);
        draws->value = Decimal(m.draws);
    }
    XMLNode* items = Child(root, "items");
    for (int id = 0; id < PlayerStats::kItemTypeCount; ++id) {
        XMLNode* item = Child(items, "item", "id", Decimal(id));
        if (playerStats)
            item->SetAttribute("uses", Decimal(playerStats->itemUses[static_cast<size_t>(id)]));
    }
    RefreshPlayer(root, player1Data.get(), "1");
    RefreshPlayer(root, player2Data.get(), "2");
    return document;
}

void WriteSaveData() {
    saveDocument = BuildSaveXml(saveDocument);
    // Scrambling can produce any byte value, including zero, so base64 has to come last to give
    // plain text.
    StoreStateText(StringToBase64(ScrambleWithKey(saveDocument->Export(), kKey)));
}

void ReadSaveData() {
    const StoredState stored = FetchStateText();
    const std::string plain = UnscrambleWithKey(Base64ToString(stored.text), kKey);
    if (!plain.empty()) {
        XMLParser parser(plain);
        const XMLNodePtr& root = parser.GetRoot();
        // Copying the shared pointer keeps the tree alive after the local parser is gone. A wrong
        // root name leaves saveDocument as it was, so a document from an earlier read stays in
        // use.
        if (root && root->name == kRootName) saveDocument = root;
    }
    if (!saveDocument) {
        // A state that is there but cannot be used is moved aside before the
        // first write replaces it; the store keeps one it could not move.
        if (stored.Exists()) {
            // The backup is made while the argument is evaluated, so its outcome is known before
            // the line is put together.
            ProblemLog(ResetLine(stored, KeepStateBackup()));
        } else if (!stored.missingTarget.empty()) {
            ProblemLog(MissingTargetLine(stored));
        }
        // Built from the game data as it stands, so the apply step below hands the same settings
        // back instead of clearing them.
        saveDocument = BuildSaveXml(nullptr);
    }
    ApplyDocument(saveDocument.get());
}

void ReleaseSaveData() {
    // With the pointer null, a later write starts a fresh document and a later read can't fall
    // back on the old one.
    saveDocument.reset();
}
