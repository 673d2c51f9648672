/*
 * Checks how a mapping ties eight action slots to key names of one device and answers for each
 * slot by asking that device. Binding keeps a key in one slot at a time by swapping, and changing
 * the device clears all slots. The mapping stores no key state: a press goes into the backend, the
 * device reads it, and the mapping looks it up by name. Two mappings conflict when they use the
 * same device and share a name, where an unbound slot counts as a name too.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "framework/input/input_joystick.h"
#include "framework/input/input_keyboard.h"
#include "framework/input/input_mapping.h"
#include "platform/headless/headless_backend.h"

namespace {

using Keys = std::array<const char*, 8>;
const Keys kWasd = {"W", "S", "A", "D", "ENTER", "SPACE", "CTRL", "Q"};
// Shares no key with the set above, so two mappings bound to them start without a conflict.
const Keys kArrows = {"UP", "DOWN", "LEFT", "RIGHT", "INS", "LFT CLICK", "RGT CLICK", "MID CLICK"};

// Gives the slots exactly these keys as long as the names differ. A repeated name would be swapped
// out of its earlier slot.
void Bind(InputMapping& mapping, const Keys& keys) {
    for (int slot = 0; slot < 8; ++slot) mapping.SetButton(slot, keys[static_cast<size_t>(slot)]);
}

void ExpectKeys(const InputMapping& mapping, const Keys& keys) {
    for (int slot = 0; slot < 8; ++slot) {
        EXPECT_EQ(mapping.GetKeyName(slot), keys[static_cast<size_t>(slot)]) << "slot " << slot;
    }
}

class InputMappingTest : public ::testing::Test {
  protected:
    HeadlessBackend backend;
    // Mappings are given plain pointers to these devices, which outlive the mappings made in a
    // test body.
    InputKeyboard keyboard{"KEYBOARD + MOUSE"};
    InputHardwareJoystick joystick{0};
};

}  // namespace

TEST_F(InputMappingTest, BindingAKeyInUseSwapsTheTwoSlots) {
    InputMapping mapping(&keyboard);
    Bind(mapping, kWasd);
    // S is in slot 1, so slot 1 receives W from slot 0 and no key is lost.
    mapping.SetButton(0, "S");
    ExpectKeys(mapping, {"S", "W", "A", "D", "ENTER", "SPACE", "CTRL", "Q"});

    mapping.SetButton(3, "D");  // already there: nothing moves
    // The device has no such key, and the slots 8 and -1 lie outside 0 to 7; all three calls are
    // ignored.
    mapping.SetButton(2, "JUMP");
    mapping.SetButton(8, "Z");
    mapping.SetButton(-1, "Z");
    ExpectKeys(mapping, {"S", "W", "A", "D", "ENTER", "SPACE", "CTRL", "Q"});
}

TEST_F(InputMappingTest, BindingOverAnUnboundSlotLeavesItsOldSlotUnbound) {
    InputMapping mapping(&keyboard);
    mapping.SetButton(0, "W");
    // W moves to slot 1, and slot 0 receives what slot 1 held, which was nothing.
    mapping.SetButton(1, "W");
    EXPECT_EQ(mapping.GetKeyName(0), "<NONE>");
    EXPECT_EQ(mapping.GetKeyName(1), "W");
    // An empty name finds the first unbound slot, while a key that is not bound gives -1.
    EXPECT_EQ(mapping.IndexOfKey(""), 0);
    EXPECT_EQ(mapping.IndexOfKey("W"), 1);
    EXPECT_EQ(mapping.IndexOfKey("Q"), -1);
}

TEST_F(InputMappingTest, SetDeviceUnbindsEverySlot) {
    InputMapping mapping(&keyboard);
    Bind(mapping, kWasd);
    mapping.SetDevice(&joystick);
    EXPECT_EQ(mapping.GetKeyName(3), "<NONE>");
    // A slot out of range gives an empty name, not the "<NONE>" of an unbound one.
    EXPECT_EQ(mapping.GetKeyName(8), "");
    EXPECT_EQ(mapping.GetKeyName(-1), "");
    EXPECT_EQ(mapping.GetDeviceName(), "JOYSTICK 1");
    EXPECT_EQ(mapping.GetDeviceKind(), "joystick");
}

TEST_F(InputMappingTest, WithoutDeviceEverythingIsEmpty) {
    InputMapping mapping(nullptr);
    // Has no effect: there is no device in which to look the name up.
    mapping.SetButton(0, "W");
    backend.PressKey('W');
    EXPECT_EQ(mapping.GetDeviceName(), "");
    EXPECT_EQ(mapping.GetDeviceKind(), "");
    EXPECT_EQ(mapping.GetHitKeyName(), "");
    // Even a valid slot shows an empty name here and not "<NONE>", and no slot is found as
    // unbound.
    EXPECT_EQ(mapping.GetKeyName(0), "");
    EXPECT_EQ(mapping.IndexOfKey(""), -1);
    EXPECT_FALSE(mapping.IsButtonDown(0));
    EXPECT_EQ(mapping.GetButtonHits(0), 0);
}

TEST_F(InputMappingTest, ActionsReadTheirKeys) {
    InputMapping mapping(&keyboard);
    Bind(mapping, kWasd);
    mapping.SetButton(7, "A");  // leaves slot 2 with slot 7's old key
    backend.PressKey('W');
    // Pressed and released within one tick: the action is no longer down but still has its hit.
    backend.TapKey(kKeyCtrl);
    EXPECT_TRUE(mapping.IsButtonDown(kActionUp));
    EXPECT_EQ(mapping.GetButtonHits(kActionUp), 1);
    EXPECT_FALSE(mapping.IsButtonDown(kActionCancel));
    EXPECT_EQ(mapping.GetButtonHits(kActionCancel), 1);
    EXPECT_EQ(mapping.GetHitKeyName(), "CTRL");  // CTRL comes first in the table
    EXPECT_FALSE(mapping.IsButtonDown(8));
    EXPECT_EQ(mapping.GetButtonHits(-1), 0);

    InputMapping unbound(&keyboard);
    // A slot without a key is never down and has no hits.
    EXPECT_FALSE(unbound.IsButtonDown(0));
    EXPECT_EQ(unbound.GetButtonHits(0), 0);
}

TEST_F(InputMappingTest, ConflictsNeedTheSameDeviceAndASharedName) {
    InputMapping first(&keyboard);
    InputMapping second(&keyboard);
    Bind(first, kWasd);
    Bind(second, kArrows);
    EXPECT_FALSE(first.ConflictsWith(&second));
    EXPECT_FALSE(second.ConflictsWith(&first));
    // One shared key is enough, and the answer is the same from either side.
    second.SetButton(7, "Q");
    EXPECT_TRUE(first.ConflictsWith(&second));
    EXPECT_TRUE(second.ConflictsWith(&first));
    EXPECT_FALSE(first.ConflictsWith(nullptr));

    // All eight names exist on both devices, but an A button and an A key are different keys, so
    // equal names alone make no conflict.
    InputMapping pad(&joystick);
    Bind(pad, {"UP", "DOWN", "LEFT", "RIGHT", "Y", "A", "B", "X"});
    InputMapping keys(&keyboard);
    Bind(keys, {"UP", "DOWN", "LEFT", "RIGHT", "Y", "A", "B", "X"});
    EXPECT_FALSE(keys.ConflictsWith(&pad));
    EXPECT_FALSE(pad.ConflictsWith(&keys));
}

TEST_F(InputMappingTest, UnboundSlotsCountAsSharedNames) {
    InputMapping first(&keyboard);
    InputMapping second(&keyboard);
    Bind(first, kWasd);
    Bind(second, kArrows);
    // This swap already puts W into slot 1, so the next call moves nothing and no slot is left
    // empty.
    first.SetButton(0, "S");  // still eight names
    first.SetButton(1, "W");
    EXPECT_FALSE(first.ConflictsWith(&second));
    InputMapping partial(&keyboard);
    partial.SetButton(0, "E");
    second.SetDevice(&keyboard);  // all unbound
    // No key is shared, only the empty name: partial has seven unbound slots and second has eight.
    EXPECT_TRUE(partial.ConflictsWith(&second));
}

// Either mapping may be the one without a device.
TEST_F(InputMappingTest, ConflictsWithAMappingWithoutDevice) {
    InputMapping bound(&keyboard);
    Bind(bound, kWasd);
    InputMapping none(nullptr);
    EXPECT_FALSE(bound.ConflictsWith(&none));
    EXPECT_FALSE(none.ConflictsWith(&bound));
    InputMapping other(nullptr);
    // Both have the same null device and no bound slot, yet two mappings without a device do not
    // conflict.
    EXPECT_FALSE(none.ConflictsWith(&other));
}

TEST(InputActionTest, Labels) {
    EXPECT_STREQ(ActionLabel(kActionStart), "START / PAUSE");
    EXPECT_STREQ(ActionLabel(kActionNextItem), "NEXT ITEM");
    // A number past the last action gives an empty string, not a null pointer.
    EXPECT_STREQ(ActionLabel(8), "");
}
