// What each usable item does when its holder uses it: on the own character,
// on the maze, or on the opponent (who must not be busy teleporting or
// digging for those).
#include <cstddef>

#include "game/data/game_globals.h"
#include "game/data/player_data.h"
#include "game/data/player_stats.h"
#include "game/match/character.h"
#include "game/match/item_stack.h"
#include "game/match/item_types.h"
#include "game/match/match_effects.h"
#include "game/match/player_stage_data.h"
#include "game/maze/game_maze.h"

namespace {

// A missing character counts as not busy, so callers test for null themselves. Each state other
// than kCharWalking counts as busy.
bool IsBusy(const Character* c) {
    return c && c->state != kCharWalking;
}

}  // namespace

// Finds the other side by comparing the owner with the two global players. The result is null when
// the owner is neither of them, or when the other player or its stage data is absent.
PlayerStageData* PlayerStageData::Opponent() const {
    PlayerData* other = nullptr;
    if (playerData == player1Data.get()) {
        other = player2Data.get();
    } else if (playerData == player2Data.get()) {
        other = player1Data.get();
    }
    return other ? other->stageData : nullptr;
}

void PlayerStageData::ShowFx(const char* text, int playerNumber) const {
    if (MatchEffects* fx = CurrentMatchEffects()) fx->ShowPlayerFx(text, playerNumber, true);
}

// Goes over the type twice: first the effects that need no opponent, then those that need a free
// one. The item leaves the stack only when one of them took place, and the result tells the caller
// whether it did.
bool PlayerStageData::UseItem() {
    if (!character || !itemStack) return false;
    const int sel = itemStack->GetSelectedIndex();
    // With nothing selected, sel and type are both -1. No case below matches that, so the call
    // returns false and the stack stays as it is.
    const int type = itemStack->GetItemAt(sel);

    // Busy: the use action brings an underground character up, nothing else.
    if (IsBusy(character)) {
        FinishDig();
        return false;
    }

    bool used = false;
    switch (type) {
        case kItemPickaxe:
            character->SetOwnStatus(kStatusDiggingPower, kStatusEffectMs);
            used = true;
            break;
        case kItemSneakers:
            // Against a slow, both effects end and no turbo is given.
            character->SetOwnStatus(kStatusTurbo, kStatusEffectMs);
            used = true;
            break;
        case kItemShovel:
            character->StartDig();
            used = true;
            break;
        case kItemTrap:
            if (maze) maze->ActivateTraps();
            used = true;
            break;
        default:
            break;
    }

    PlayerStageData* opponent = Opponent();
    Character* foe = opponent ? opponent->character : nullptr;
    const bool opponentFree = foe && !IsBusy(foe);
    const int me = PlayerNumber();
    const int them = opponent ? opponent->PlayerNumber() : 0;
    bool removed = false;
    if (opponentFree) {
        switch (type) {
            case kItemHammer:
                foe->SetStatus(kStatusConfused, kStatusEffectMs);
                ShowFx("CONFUSE", them);
                used = true;
                break;
            case kItemBallAndChain:
                foe->SetStatus(kStatusSlow, kStatusEffectMs);
                ShowFx("SLOW", them);
                used = true;
                break;
            case kItemTeleporter: {
                // The names tell whose destination it is: mine is the centre of the opponent's
                // cell. Both targets are worked out before either teleport starts.
                const Vector mine = TileCentre(opponent->cellX, opponent->cellY);
                const Vector theirs = TileCentre(cellX, cellY);
                character->StartTeleport(mine.x, mine.y);
                foe->StartTeleport(theirs.x, theirs.y);
                ShowFx("SWITCH", them);
                ShowFx("SWITCH", me);
                used = true;
                break;
            }
            case kItemUltraHand:
                if (opponent->itemStack && opponent->itemStack->GetItemCount() > 0) {
                    ShowFx("TRADE", them);
                    ShowFx("TRADE", me);
                    // The used item goes first, so that it is not handed over with the rest.
                    // Afterwards sel may point at a received item, and removed keeps the common
                    // code below from taking that one out.
                    itemStack->RemoveItemAt(sel);
                    removed = true;
                    itemStack->TradeItems(opponent->itemStack);
                    used = true;
                }
                break;
            default:
                break;
        }
    }

    if (used) {
        if (!removed) itemStack->RemoveItemAt(sel);
        // Uses are counted for player 1 only. The type check keeps a negative type from being cast
        // to a huge index.
        if (me == 1 && playerStats && IsUsableItemType(type))
            CountOne(playerStats->itemUses[static_cast<std::size_t>(type)]);
    }
    return used;
}
