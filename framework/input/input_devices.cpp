#include "framework/input/input_devices.h"

#include <utility>
#include <vector>

#include "framework/input/input_mapping.h"

namespace {

const std::string kNoDevice;

// Absent (null) until the game data creates it.
std::unique_ptr<std::vector<std::unique_ptr<InputHardware>>> inputDevices;

}  // namespace

InputHardware* RegisterInputHardware(std::unique_ptr<InputHardware> device) {
    if (!device) return nullptr;
    if (!inputDevices)
        inputDevices = std::make_unique<std::vector<std::unique_ptr<InputHardware>>>();
    inputDevices->push_back(std::move(device));
    return inputDevices->back().get();
}

void UpdateInputHardware() {
    if (!inputDevices) return;
    for (const auto& device : *inputDevices) device->Update();
}

InputHardware* FindInputHardware(const std::string& name) {
    if (!inputDevices) return nullptr;
    for (const auto& device : *inputDevices) {
        if (device->GetName() == name) return device.get();
    }
    return nullptr;
}

const std::string& DeviceWithKeyHit(const InputMapping* mapping) {
    if (!inputDevices) return kNoDevice;
    for (const auto& device : *inputDevices) {
        const std::string& hit = device->GetHitKeyName();
        if (hit.empty()) continue;
        // Only the first hit key is looked at: when it is one of the other
        // player's own keys, the device is passed over for this tick.
        bool ownKey = mapping && mapping->GetDeviceName() == device->GetName() &&
                      mapping->IndexOfKey(hit) >= 0;
        if (!ownKey) return device->GetName();
    }
    return kNoDevice;
}

bool InputDevicesExist() {
    return inputDevices != nullptr;
}

void ReleaseInputHardware() {
    inputDevices.reset();
}
