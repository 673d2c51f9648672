/*
 * Turns a human player's input into actions on the character and the item stack. On each tick
 * Update reads the player's mapping, passes on at most one direction and then carries out at most
 * one item action. Directions depend on keys being held, item actions on counted hits. New must
 * have stored the stage data first, or Update does nothing.
 */
#include "game/match/manual_logic.h"

#include <string>

#include "framework/input/input_mapping.h"
#include "game/data/player_data.h"
#include "game/match/character.h"
#include "game/match/item_stack.h"
#include "game/match/player_stage_data.h"

ManualLogic* ManualLogic::New(PlayerStageData* stageData) {
    playerStageData = stageData;
    const PlayerData* player = stageData ? stageData->playerData : nullptr;
    // Without a player the name uses number 0.
    const int number = player ? player->GetPlayerNumber() : 0;
    Cog::New("P" + std::to_string(number) + "_MANUAL_LOGIC");
    return this;
}

void ManualLogic::Update(int ms) {
    PlayerStageData* stage = playerStageData;
    PlayerData* player = stage ? stage->playerData : nullptr;
    const InputMapping* mapping = player ? player->inputMapping.get() : nullptr;
    Character* character = stage ? stage->character : nullptr;
    // Without a device the item actions are skipped as well as the directions.
    if (!mapping || !character || !mapping->GetDevice()) return;

    // The first held of LEFT, RIGHT, UP, DOWN; held keys repeat the request
    // every tick, so the turn is taken as soon as the maze allows it.
    struct Held {
        int slot, direction;
    };
    static constexpr Held kDirections[] = {{kActionLeft, kDirectionLeft},
                                           {kActionRight, kDirectionRight},
                                           {kActionUp, kDirectionUp},
                                           {kActionDown, kDirectionDown}};
    for (const Held& held : kDirections) {
        if (mapping->IsButtonDown(held.slot)) {
            character->RequestDirection(held.direction);
            break;
        }
    }

    // One item action per tick, NEXT ITEM first.
    ItemStack* stack = stage->itemStack;
    if (!stack) return;
    if (mapping->GetButtonHits(kActionNextItem) > 0) {
        stack->SelectNextItem(1);
    } else if (mapping->GetButtonHits(kActionAccept) > 0) {
        // When nothing is held, UseItem returns false and BlinkSelected has no slot to shake.
        if (!stage->UseItem()) stack->BlinkSelected();
    } else if (mapping->GetButtonHits(kActionCancel) > 0) {
        // Discards the selected item without using it; an empty stack passes -1, which
        // RemoveItemAt ignores.
        stack->RemoveItemAt(stack->GetSelectedIndex());
    }
}
