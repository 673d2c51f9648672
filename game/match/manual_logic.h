// The keyboard, mouse or joystick controller of a player: the held direction
// keys of the player's input mapping become turn requests, and NEXT ITEM,
// ACCEPT / USE ITEM and CANCEL / DISCARD select, use or throw away the
// selected item. A cog of the match stage, run once per tick after the
// display tree and the collision engine.
#pragma once

#include "framework/app/cog.h"

class PlayerStageData;

class ManualLogic : public Cog {
  public:
    // Named "P" + the player's number + "_MANUAL_LOGIC" and active. The stage
    // data is not owned; it lives as long as the match stage.
    ManualLogic* New(PlayerStageData* stageData);

    // Nothing while the player has no mapping, no device or no character.
    void Update(int ms) override;

    PlayerStageData* playerStageData = nullptr;
};
