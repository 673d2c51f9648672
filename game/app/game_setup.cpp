/*
 * Makes the data that outlives the stages behind one flag, so QUARN::CreateStage can ask for it at
 * every stage and pay only once. The release clears that flag, and the next set-up runs in full.
 */
#include "game/app/game_setup.h"

#include <memory>

#include "framework/app/random.h"
#include "framework/input/input_devices.h"
#include "framework/input/input_joystick.h"
#include "framework/input/input_keyboard.h"
#include "framework/text/font.h"
#include "game/data/game_globals.h"
#include "game/data/lock_info_panel.h"
#include "game/data/saved_data.h"
#include "game/match/item_stack_slot.h"
#include "game/match/item_types.h"
#include "game/stage/device_assignment.h"

namespace {
bool globalsMade = false;
}  // namespace

void InitGameGlobals() {
    if (globalsMade) return;
    LoadGlobalFonts();
    globalsMade = true;
    globalOptions = std::make_unique<GlobalOptions>();
    playerStats = std::make_unique<PlayerStats>();
    // Order matters: PlayerData numbers itself by construction, so the first made is player 1.
    player1Data = std::make_unique<PlayerData>();
    player2Data = std::make_unique<PlayerData>();
    player1Data->color.Set(255, 100, 100);
    player2Data->color.Set(132, 132, 220);
    showPlayerDeviceHook = &ShowPlayerDevice;
    itemNameHook = &ItemTypeName;
    // A captureless lambda converts to the plain function pointer the hook needs, with exactly its
    // return type.
    itemIconHook = [](int itemId) -> std::unique_ptr<GDO> { return ItemStackSlot::New(itemId); };
    ReleaseInputHardware();
    for (int port = 0; port < kJoystickPorts; ++port) {
        RegisterInputHardware(std::make_unique<InputHardwareJoystick>(port));
    }
    RegisterInputHardware(std::make_unique<InputKeyboard>(kKeyboardDeviceName));
    // Comes last, when the options, statistics, players and devices all exist.
    ReadSaveData();
}

bool GameGlobalsMade() {
    return globalsMade;
}

void ReleaseGameGlobals() {
    ReleaseInputHardware();
    // Also resets the player counter, so the next two players are numbered 1 and 2 again.
    ResetGameGlobals();
    FreeGlobalFonts();
    globalsMade = false;
}
