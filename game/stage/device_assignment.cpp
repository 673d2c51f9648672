/*
 * Binds an input device to one player's record and builds the badge that announces it.
 * AssignDevice compares the requested name with the other player's device, then binds, unbinds or
 * refuses. Each accepted change ends in ShowPlayerDevice, which shows the toast before firing the
 * change event. The state it changes is the input mapping inside the two global player records.
 */
#include "game/stage/device_assignment.h"

#include "framework/app/events.h"
#include "framework/app/game.h"
#include "framework/display/sprite.h"
#include "framework/display/texture_registry.h"
#include "framework/display/tile_set.h"
#include "framework/input/input_devices.h"
#include "framework/text/font.h"
#include "framework/text/label.h"
#include "game/data/game_globals.h"
#include "game/stage/extended_stage.h"

namespace {

PlayerData* DataOf(int player) {
    return player == 1 ? player1Data.get() : player2Data.get();
}
PlayerData* OtherDataOf(int player) {
    return player == 1 ? player2Data.get() : player1Data.get();
}
// Returns a reference, so a player without a record or mapping gets a static empty string that
// outlives the call.
const std::string& DeviceNameOf(const PlayerData* data) {
    static const std::string none;
    if (!data || !data->inputMapping) return none;
    return data->inputMapping->GetDeviceName();
}

}  // namespace

bool AssignDevice(int player, const std::string& deviceName) {
    PlayerData* data = DataOf(player);
    PlayerData* other = OtherDataOf(player);
    if (!data) return false;
    const std::string otherName = DeviceNameOf(other);
    InputHardware* device = FindInputHardware(deviceName);
    // An unknown name still counts as a change: the mapping is dropped, the badge reads NO DEVICE
    // and the result is true.
    if (!device) {
        data->inputMapping.reset();
        ShowPlayerDevice(player);
        return true;
    }
    if (deviceName != otherName) {
        data->SetInputDevice(device);
        ShowPlayerDevice(player);
        return true;
    }
    if (deviceName != kKeyboardDeviceName) return false;  // the other player holds this joystick
    // The new mapping has to be in place first, because the conflict test below compares both
    // players' mappings.
    data->SetInputDevice(device);
    if (other && other->inputMapping &&
        other->inputMapping->ConflictsWith(data->inputMapping.get())) {
        // Both fall back to their defaults, which never overlap, and get to check them.
        data->SetDefaultMapping();
        ShowPlayerDevice(data->GetPlayerNumber());
        other->SetDefaultMapping();
        ShowPlayerDevice(other->GetPlayerNumber());
        // Has no effect when the panel is already visible or the current stage is not an extended
        // one.
        OpenInputConfigPanel();
        return true;
    }
    ShowPlayerDevice(player);
    return true;
}

void ShowPlayerDevice(int player) {
    PlayerData* data = DataOf(player);
    ShowPlayerToast(player, DeviceIcon(DeviceNameOf(data)));
    FireEvent(Game::Instance(), kPlayerDeviceChangedEvent, data);
}

std::unique_ptr<GDOWithSize> DeviceIcon(const std::string& deviceName) {
    auto badge = std::make_unique<GDOWithSize>();
    badge->New(200, 32);
    const bool named = !deviceName.empty();
    if (named) {
        std::shared_ptr<DrawableCollection> tiles =
            TileSet::New(GetTexture("inputicons.png"), 64, 32);
        auto icon = Sprite::New(std::move(tiles), 10);
        // Any name other than the keyboard's gets the joystick icon.
        const int tile = deviceName == kKeyboardDeviceName ? kKeyboardIconTile : kJoystickIconTile;
        icon->AddSequence("default", std::vector<int>{tile}, false);
        icon->PlaySequence("default");
        // Measured from centres, the 64 wide icon covers -98 to -34 and the 130 wide label -30 to
        // 100, so they stay apart within the badge's 200.
        badge->AddChildAt(std::move(icon), -1, -66, 0);
    }
    auto label = std::make_unique<Label>();
    label->New(pressStartFont, 1.0f);
    label->SetBoxSize(130, 32);
    label->vAlign = 0;
    label->SetFitMode(0);
    label->SetFontScale(0.25f, 0.25f);
    label->hAlign = named ? -1 : 0;
    label->SetText(ColorCode(190, 190, 190) + (named ? deviceName : std::string("NO DEVICE")));
    if (named) {
        badge->AddChildAt(std::move(label), -1, 35, -2);
    } else {
        badge->AddChildAt(std::move(label), -1, 0, 0);
    }
    return badge;
}
