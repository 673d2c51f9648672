// A player's eight actions, each bound to one key name of the player's device.
#pragma once

#include <array>
#include <string>

#include "framework/app/object.h"
#include "framework/input/input_hardware.h"

// The action slots, in the order the input configuration lists them.
enum InputAction {
    kActionUp = 0,
    kActionDown = 1,
    kActionLeft = 2,
    kActionRight = 3,
    kActionStart = 4,
    kActionAccept = 5,
    kActionCancel = 6,
    kActionNextItem = 7,
};

constexpr int kActionCount = 8;

// The label the input configuration shows for a slot; "" outside 0..7.
const char* ActionLabel(int slot);

class InputMapping : public Object {
  public:
    // The device is not owned; the device list holds every device for the run.
    explicit InputMapping(InputHardware* device = nullptr);

    // Binds the mapping to a device (null allowed) and unbinds all slots.
    void SetDevice(InputHardware* device);
    InputHardware* GetDevice() const { return device; }

    const std::string& GetDeviceName() const;
    const std::string& GetDeviceKind() const;
    const std::string& GetHitKeyName() const;
    // "" outside 0..7 or without device, "<NONE>" for an unbound slot.
    const std::string& GetKeyName(int slot) const;
    // The first slot bound to name (an empty name finds the first unbound slot);
    // -1 when none or without device.
    int IndexOfKey(const std::string& name) const;
    bool IsButtonDown(int slot) const;
    int GetButtonHits(int slot) const;
    // Binds a key the device has; a key bound elsewhere swaps with this slot.
    void SetButton(int slot, const std::string& name);
    // Both on the same device and some key name bound in both (an unbound slot
    // counts as the name "").
    bool ConflictsWith(const InputMapping* other) const;

  private:
    InputHardware* device = nullptr;
    std::array<std::string, kActionCount> keys;
};
