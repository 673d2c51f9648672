/*
 * Stores a player's bindings as key names and asks the device about them at query time. Without a
 * device the queries give empty, zero, false or -1 results, and SetButton does nothing. An empty
 * name marks an unbound slot in storage; GetKeyName replaces it with the display text.
 */
#include "framework/input/input_mapping.h"

namespace {

const std::string kEmpty;
const std::string kNone = "<NONE>";

constexpr const char* kLabels[kActionCount] = {
    "UP",        "DOWN", "LEFT", "RIGHT", "START / PAUSE", "ACCEPT / USE ITEM", "CANCEL / DISCARD",
    "NEXT ITEM",
};

bool IsSlot(int slot) {
    return slot >= 0 && slot < kActionCount;
}

}  // namespace

const char* ActionLabel(int slot) {
    return IsSlot(slot) ? kLabels[slot] : "";
}

InputMapping::InputMapping(InputHardware* device) {
    SetDevice(device);
}

void InputMapping::SetDevice(InputHardware* newDevice) {
    device = newDevice;
    // The names belong to the previous device's table and may not exist on the new one.
    for (std::string& key : keys) key.clear();
}

const std::string& InputMapping::GetDeviceName() const {
    return device ? device->GetName() : kEmpty;
}

const std::string& InputMapping::GetDeviceKind() const {
    return device ? device->GetKind() : kEmpty;
}

const std::string& InputMapping::GetHitKeyName() const {
    return device ? device->GetHitKeyName() : kEmpty;
}

const std::string& InputMapping::GetKeyName(int slot) const {
    if (!IsSlot(slot) || !device) return kEmpty;
    const std::string& key = keys[static_cast<size_t>(slot)];
    return key.empty() ? kNone : key;
}

int InputMapping::IndexOfKey(const std::string& name) const {
    if (!device) return -1;
    for (int slot = 0; slot < kActionCount; ++slot) {
        if (keys[static_cast<size_t>(slot)] == name) return slot;
    }
    return -1;
}

bool InputMapping::IsButtonDown(int slot) const {
    if (!IsSlot(slot) || !device) return false;
    // An unbound slot looks up the empty name, which reads as not held unless the device has a key
    // of that name.
    return device->IsKeyDown(keys[static_cast<size_t>(slot)]);
}

int InputMapping::GetButtonHits(int slot) const {
    if (!IsSlot(slot) || !device) return 0;
    return device->GetKeyHits(keys[static_cast<size_t>(slot)]);
}

void InputMapping::SetButton(int slot, const std::string& name) {
    if (!IsSlot(slot) || !device || !device->FindKey(name)) return;
    int held = IndexOfKey(name);
    // The swap keeps a key from standing in two slots. With "W" on slot 0 and "S" on slot 1,
    // SetButton(0, "S") first copies "W" to slot 1, then writes "S" to slot 0. If slot 0 was
    // unbound, slot 1 becomes unbound.
    if (held >= 0 && held != slot) {
        keys[static_cast<size_t>(held)] = keys[static_cast<size_t>(slot)];
    }
    keys[static_cast<size_t>(slot)] = name;
}

bool InputMapping::ConflictsWith(const InputMapping* other) const {
    if (!other) return false;
    // Both names through GetDeviceName, so a mapping without device compares as "".
    if (GetDeviceName() != other->GetDeviceName()) return false;
    for (const std::string& key : keys) {
        // IndexOfKey gives -1 when the other mapping has no device, so two mappings without
        // devices share the name "" yet do not conflict.
        if (other->IndexOfKey(key) >= 0) return true;
    }
    return false;
}
