/*
 * Runs the menu in two states: while the key box is hidden, Update passes the tick to the menu's
 * normal input; while it is visible, the selected row decides whether the next key hit names a
 * device or binds an action. Choosing a row raises the box and a successful assignment lowers it.
 * The rows added in New must match the row constants, because selections, key labels and action
 * slots are all worked out from row indices.
 */
#include "game/stage/joystick_config_menu.h"

#include <memory>
#include <string>

#include "framework/display/widgets/panel.h"
#include "framework/display/widgets/press_any_key_warning.h"
#include "framework/input/input_devices.h"
#include "framework/text/font.h"
#include "framework/text/label.h"
#include "framework/text/label_variants.h"
#include "game/data/game_globals.h"
#include "game/stage/device_assignment.h"
#include "game/stage/input_menu_option.h"
#include "game/stage/key_binding.h"

namespace {

// The y of each row's centre, relative to the menu's centre.
constexpr float kDeviceRowY = -100;
// The rows are 24 apart, which is exactly one row height, so they touch without overlapping. Slot
// 3, for example, sits at -70 + 3 * 24 = 2.
constexpr float kActionRowY[kActionCount] = {-70, -46, -22, 2, 26, 50, 74, 98};

const std::string& DeviceNameOf(const PlayerData* player) {
    // Static because the function returns a reference, which has to outlive the call.
    static const std::string kNoDevice;
    return player->inputMapping ? player->inputMapping->GetDeviceName() : kNoDevice;
}

PlayerData* OtherPlayer(const PlayerData* player) {
    return player == player1Data.get() ? player2Data.get() : player1Data.get();
}

}  // namespace

JoystickConfigMenu* JoystickConfigMenu::New(PlayerData* menuPlayer, Panel* owner) {
    MenuWithOptions::New(menuPlayer, kMenuWidth, kMenuHeight);
    playerData = menuPlayer;
    tint.Set(0, 0, 0);

    auto header = std::make_unique<Label>();
    header->New(upheavalFont, 1.0f);
    header->hAlign = 0;
    header->tint = menuPlayer->color;
    header->fitMode = 1;
    header->SetText("PLAYER " + std::to_string(menuPlayer->playerNumber) + " CONFIG");
    AddChildAt(std::move(header), -1, 0, 16 - kMenuHeight / 2);

    ownerPanel = owner;
    // The order of the AddOption calls fixes the indices: device 0, actions 1 to 8, defaults 9,
    // exit 10.
    AddOption(DeviceIcon(DeviceNameOf(menuPlayer)), 0, kDeviceRowY);
    for (int slot = 0; slot < kActionCount; ++slot) {
        auto row = std::make_unique<InputMenuOption>();
        row->New(ActionLabel(slot), "NONE");
        AddOption(std::move(row), 0, kActionRowY[slot]);
    }
    // The rows already read "NONE", so only a player with a device needs real names. The rows must
    // exist by now, since they are looked up by index.
    if (menuPlayer->inputMapping) RefreshKeyNames();

    auto defaults = std::make_unique<Label>();
    defaults->New(upheavalFont, 1.0f);
    defaults->hAlign = -1;
    defaults->fontScale.Set(0.5f, 1.0f);
    defaults->boxSize.Set(220, 22);
    defaults->fitMode = 1;
    defaults->tint.Set(200, 200, 200);
    defaults->SetText("DEFAULT SETTINGS");
    AddOption(std::move(defaults), 0, kMenuHeight / 2 - 36);

    // As the last option, this row can be left out without shifting the index of another.
    if (owner) {
        auto exit = std::make_unique<LabelWithShadow>();
        exit->New(upheavalFont, 1.0f);
        exit->hAlign = 1;
        exit->fitMode = 1;
        exit->SetText("EXIT");
        AddOption(std::move(exit), 70, kMenuHeight / 2 - 16);
    }
    SelectIndex(kFirstActionRow);

    auto box = std::make_unique<PressAnyKeyWarning>();
    box->New();
    box->visible = false;
    keyWait = AddChildAt(std::move(box), -1, 0, 0);
    return this;
}

bool JoystickConfigMenu::IsWaiting() const {
    return keyWait && keyWait->visible;
}

InputMenuOption* JoystickConfigMenu::ActionRow(int slot) const {
    if (slot < 0 || slot >= kActionCount) return nullptr;
    // Slot 7 is option 8, the last one before the defaults row. The cast gives null if the option
    // there is not an action row.
    return dynamic_cast<InputMenuOption*>(GetOption(kFirstActionRow + slot));
}

void JoystickConfigMenu::Update(int ms) {
    GDO::Update(ms);
    if (!playerData || !keyWait) return;
    GDO* deviceRow = GetOption(kDeviceRow);
    if (!playerData->inputMapping) {
        // Without a device nothing can steer the menu: wait for one.
        if (deviceRow) deviceRow->visible = false;
        // This runs on every tick, so a box hidden by ResetSelection comes back as long as the
        // device is missing.
        keyWait->visible = true;
        // The selected row picks the kind of wait below. Without this move, a player with no
        // device could be left waiting for an action key that cannot arrive.
        if (selected != kDeviceRow) SelectIndex(kDeviceRow);
    } else if (deviceRow) {
        deviceRow->visible = true;
    }
    if (!keyWait->visible) {
        // Menu input is read only while the box is hidden, so a key meant for binding does not
        // also move the selection. The return keeps the press that chose a row from being taken as
        // its answer in the same tick.
        HandleInput();
        return;
    }
    if (selected == kDeviceRow) {
        WaitForDevice();
    } else if (selected >= kFirstActionRow && selected < kFirstActionRow + kActionCount) {
        // Turns the row index into a slot: row 4 binds slot 3.
        WaitForKey(selected - kFirstActionRow);
    }
}

void JoystickConfigMenu::WaitForDevice() {
    const PlayerData* other = OtherPlayer(playerData);
    // The other player's own keys on a shared device do not count.
    const std::string name = DeviceWithKeyHit(other ? other->inputMapping.get() : nullptr);
    if (name.empty()) return;
    // A refused device (the other player's joystick) keeps the box up.
    if (AssignDevice(playerData->playerNumber, name)) keyWait->visible = false;
}

void JoystickConfigMenu::WaitForKey(int slot) {
    if (!playerData->inputMapping) return;
    const std::string key = playerData->inputMapping->GetHitKeyName();
    if (key.empty()) return;
    // Every key counts here, the menu's own UP, ACCEPT and CANCEL included.
    if (!AssignKey(playerData->playerNumber, slot, key)) return;
    // A key taken from another slot is swapped, so a second row may have changed too; all of them
    // are rewritten.
    RefreshKeyNames();
    keyWait->visible = false;
}

void JoystickConfigMenu::OnOptionSelected(int index) {
    if (index == kDefaultsRow) {
        // Each reset shows the player's device, which refreshes its menu.
        playerData->ResetMapping();
        // Defaults never clash, so resetting the other player too ends a clash.
        if (PlayerMappingsConflict()) {
            if (PlayerData* other = OtherPlayer(playerData)) other->ResetMapping();
        }
    } else if (index == kExitRow) {
        if (ownerPanel) ownerPanel->Hide(false);
    } else if (index >= kDeviceRow && index < kDefaultsRow && keyWait) {
        // Only raises the box; the key itself is read by a later pass through Update.
        keyWait->visible = true;
    }
}

void JoystickConfigMenu::OnCancel(int index) {
    // Only the menu that can close the panel jumps to "EXIT".
    if (ownerPanel) SelectIndex(kExitRow);
}

void JoystickConfigMenu::RefreshKeyNames() {
    for (int slot = 0; slot < kActionCount; ++slot) {
        InputMenuOption* row = ActionRow(slot);
        if (!row || !row->keyLabel) continue;
        row->keyLabel->SetText(playerData && playerData->inputMapping
                                   ? playerData->inputMapping->GetKeyName(slot)
                                   : std::string("NONE"));
    }
}

void JoystickConfigMenu::RefreshDevice() {
    ReplaceFirstOption(DeviceIcon(DeviceNameOf(playerData)));
    RefreshKeyNames();
}

void JoystickConfigMenu::ResetSelection() {
    SelectIndex(kDeviceRow);
    // Hidden without assigning anything, so a wait that was under way is dropped and the old
    // binding stays.
    if (keyWait) keyWait->visible = false;
}

void JoystickConfigMenu::Free() {
    MenuWithOptions::Free();
    keyWait = nullptr;
    ownerPanel = nullptr;
}
