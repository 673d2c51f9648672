/*
 * Keeps a device's keys in an ordered table with a name index beside it and turns names into codes
 * for the virtual GetCodeHits and IsCodeDown. Lookups by name use the index, while the search for
 * a hit key walks the table.
 */
#include "framework/input/input_hardware.h"

#include <utility>

namespace {
const std::string kNoKey;
}

InputHardware::InputHardware(std::string name, std::string kind)
    : name(std::move(name)), kind(std::move(kind)) {}

void InputHardware::AddKey(const std::string& keyName, int code) {
    // The size before the push is the new entry's position: the first key gets 0.
    keyIndex[keyName] = static_cast<int>(keys.size());
    keys.push_back(InputEntry{keyName, code});
}

const InputEntry* InputHardware::FindKey(const std::string& keyName) const {
    auto it = keyIndex.find(keyName);
    return it == keyIndex.end() ? nullptr : &keys[static_cast<size_t>(it->second)];
}

bool InputHardware::IsKeyDown(const std::string& keyName) {
    const InputEntry* entry = FindKey(keyName);
    return entry && IsCodeDown(entry->code);
}

int InputHardware::GetKeyHits(const std::string& keyName) {
    const InputEntry* entry = FindKey(keyName);
    return entry ? GetCodeHits(entry->code) : 0;
}

const std::string& InputHardware::GetHitKeyName() {
    for (const InputEntry& entry : keys) {
        if (GetCodeHits(entry.code) != 0) return entry.name;
    }
    return kNoKey;
}
