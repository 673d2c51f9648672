/*
 * Steers a computer-controlled figure and decides when it uses its items. An update first takes a
 * direction from the path grid and passes it to the character, then works through the item timers.
 * Rebuilding the grid is deferred: OnEvent and a failed direction search set a replan flag, and
 * the next direction pass outside a dig acts on it. Item use spans several decisions, with the
 * chosen type kept in between while the stack's cursor moves to it.
 */
#include "game/match/ai_logic.h"

#include <string>

#include "framework/app/events.h"
#include "framework/app/random.h"
#include "game/data/game_globals.h"
#include "game/data/player_data.h"
#include "game/match/character.h"
#include "game/match/item.h"
#include "game/match/item_stack.h"
#include "game/match/item_types.h"
#include "game/match/player_stage_data.h"
#include "game/maze/game_maze.h"

namespace {

// The tile two steps from (x, y) in direction d, where a dig comes up.
void TwoStepsFrom(int d, int& x, int& y) {
    // Up lowers y: from (5, 3) it gives (5, 1). With -1 no test matches and the tile stays as it
    // was.
    if (d == kDirectionRight) x += 2;
    if (d == kDirectionLeft) x -= 2;
    if (d == kDirectionUp) y -= 2;
    if (d == kDirectionDown) y += 2;
}

}  // namespace

AILogic* AILogic::New(PlayerStageData* stageData) {
    playerStageData = stageData;
    const PlayerData* player = stageData ? stageData->playerData : nullptr;
    const int number = player ? player->GetPlayerNumber() : 0;
    Cog::New("P" + std::to_string(number) + "_AI_LOGIC");
    chosenItemType = -1;
    GameMaze* maze = stageData ? stageData->maze : nullptr;
    listenedMap = maze ? maze->GetMazeTileMap() : nullptr;
    if (listenedMap) AddListener(this, listenedMap, MazeTileMap::kItemChanged);
    grid.New(maze);
    return this;
}

void AILogic::Update(int ms) {
    ChooseDirection(ms);
    UpdateItemUse(ms);
}

void AILogic::BuildPathGrid(bool wallsBlock, bool trapsBlock) {
    grid.Build(wallsBlock, trapsBlock);
    replan = false;
}

void AILogic::ChooseDirection(int ms) {
    PlayerStageData* stage = playerStageData;
    Character* character = stage ? stage->character : nullptr;
    if (!character || !stage->maze) return;
    const int cx = stage->cellX, cy = stage->cellY;

    // Underground: straight for the tile where it means to come up.
    if (character->IsDigging()) {
        if (cx != digTargetX) {
            character->RequestDirection(digTargetX < cx ? kDirectionLeft : kDirectionRight);
        } else if (cy != digTargetY) {
            character->RequestDirection(digTargetY > cy ? kDirectionDown : kDirectionUp);
        } else {
            stage->FinishDig();
        }
        return;
    }

    const bool trapsUp = stage->maze->GetMazeTileMap()->trapTimer > 0;
    const bool power = character->OwnStatusKind() == kStatusDiggingPower;
    // lastNoDigPower starts false, which reads as having had the power, so a figure without
    // digging power counts as changed on the first pass and gets its grid built.
    if (trapsUp != lastTrapsActive || power != !lastNoDigPower || replan) {
        lastTrapsActive = trapsUp;
        lastNoDigPower = !power;
        BuildPathGrid(!power, trapsUp);
    }

    const bool confused = character->InflictedStatusKind() == kStatusConfused;
    decisionInterval = confused ? kConfusedDecisionInterval : 0;
    // Unconfused, the interval is 0 and the decision is made at once. Confused, updates of 16 ms
    // reach 1008 after 63 and the 64th decides; until then the last direction is kept.
    if (decisionTimer < decisionInterval) {
        decisionTimer += ms;
    } else {
        currentDirection = AdjustForConfusion(NextStepDirection(cx, cy));
        decisionTimer = 0;
    }

    // Repeated every tick; the character ignores a request for its facing.
    if (currentDirection != -1) {
        character->RequestDirection(currentDirection);
    } else {
        replan = true;
    }
}

// The character inverts requests itself while confused, so a reversed d cancels that and walks the
// planned way, while an unreversed one walks against it. A reversed -1 comes back as right,
// because OppositeDirection maps it there.
int AILogic::AdjustForConfusion(int d) {
    const Character* character = playerStageData ? playerStageData->character : nullptr;
    if (!character || character->InflictedStatusKind() != kStatusConfused) return d;
    return RandomBetween(0, 1000) >= 750 ? OppositeDirection(d) : d;
}

// Takes at most one step per decision. With the cursor at slot 0 and the wanted item at slot 2,
// one decision chooses, two move the cursor and a fourth uses the item, so about 800 ms pass.
void AILogic::UpdateItemUse(int ms) {
    itemChoiceTimer += ms;
    itemUseTimer += ms;
    PlayerStageData* stage = playerStageData;
    Character* character = stage ? stage->character : nullptr;
    ItemStack* stack = stage ? stage->itemStack : nullptr;
    if (!character || !stack || !stage->maze) return;
    if (itemChoiceTimer < kItemChoiceInterval) return;
    if (character->IsDigging() || character->IsTeleporting()) return;  // the timers keep counting
    itemChoiceTimer = 0;

    const int k = stack->FindSlotOfItem(chosenItemType);
    if (k < 0 || k >= stack->GetItemCount()) {
        const int slot = ChooseItem();
        chosenItemType = slot == -1 ? -1 : stack->GetItemAt(slot);
        return;
    }
    // The cursor walks one slot per decision toward the chosen item.
    if (stack->GetSelectedIndex() != k) {
        stack->SelectNextItem(1);
        return;
    }
    // The choice and the cursor stay put, so the item is used at the first decision once 2000 ms
    // have passed. The timer starts at 0, so the first use waits as well.
    if (itemUseTimer < kItemUseInterval) return;

    const int cx = stage->cellX, cy = stage->cellY;
    int shovelDirection = -1;
    if (chosenItemType == kItemShovel) {
        if (!stage->maze->IsNearTileCentre(character->position.x, character->position.y)) return;
        shovelDirection = ShovelDirection(cx, cy);
        digTargetX = cx;
        digTargetY = cy;
        TwoStepsFrom(shovelDirection, digTargetX, digTargetY);
        // The way may have changed since the shovel was scored; dropping the choice lets the next
        // decision score the items anew.
        if (shovelDirection == -1) {
            chosenItemType = -1;
            return;
        }
    }
    if (!stage->UseItem()) return;  // kept, and tried again at the next decision
    // Straight under the wall.
    if (chosenItemType == kItemShovel) character->RequestDirection(shovelDirection);
    chosenItemType = -1;
    itemUseTimer = 0;
}

// Compares stage data rather than player numbers, so it works from either side. ItemScore has to
// allow for a null result.
PlayerStageData* AILogic::Opponent() const {
    for (PlayerData* player : {player1Data.get(), player2Data.get()}) {
        if (player && player->stageData && player->stageData != playerStageData)
            return player->stageData;
    }
    return nullptr;
}

int AILogic::ItemScore(int type, PlayerStageData* opponent) {
    const PlayerStageData* stage = playerStageData;
    Character* rival = opponent ? opponent->character : nullptr;
    // A missing rival counts as not clean, so the hammer and the ball and chain score 0 without
    // one.
    const bool rivalClean = rival && rival->InflictedStatusKind() == 0;
    switch (type) {
        case kItemPickaxe:
            return RandomBetween(0, 1000) < 300 ? 50 : 0;
        case kItemTeleporter: {
            if (!opponent) return 0;
            const float own = RatioAtTile(stage->cellX, stage->cellY);
            const float theirs = RatioAtTile(opponent->cellX, opponent->cellY);
            // An own ratio of 3 against 7 gives 6 < 7 and scores 200; against 6 it scores 0.
            return 2 * own < theirs ? 200 : 0;
        }
        case kItemHammer:
            return rivalClean ? 50 : 0;
        case kItemTrap: {
            if (!opponent) return 0;
            const bool trapsUp = stage->maze->GetMazeTileMap()->trapTimer > 0;
            return TrapWithin(opponent->cellX, opponent->cellY, 4) &&
                           !TrapWithin(stage->cellX, stage->cellY, 4) && !trapsUp
                       ? 50
                       : 0;
        }
        case kItemSneakers:
            return RandomBetween(0, 1000) < 600 ? 100 : 0;
        case kItemBallAndChain: {
            // Drawn before the rival is looked at, so the number of random draws does not depend
            // on the rival's state.
            const bool drawn = RandomBetween(0, 1000) < 150;
            if (!drawn || !rivalClean) return 0;
            return rival->OwnStatusKind() == kStatusTurbo ? 160 : 80;
        }
        case kItemUltraHand:
            // An opponent with sneakers and a pickaxe (200) against a hammer and a trap here (100)
            // scores 100; equal holdings score 0.
            return opponent && HeldValue(opponent->itemStack) > HeldValue(stage->itemStack) ? 100
                                                                                            : 0;
        case kItemShovel:
            return ShovelDirection(stage->cellX, stage->cellY) != -1 ? 180 : 0;
        default:
            return 0;
    }
}

int AILogic::ChooseItem() {
    const ItemStack* stack = playerStageData ? playerStageData->itemStack : nullptr;
    if (!stack) return -1;
    PlayerStageData* opponent = Opponent();
    // Every slot is scored, so each pickaxe, sneakers and ball and chain
    // costs its draw whatever the others score; the first best slot wins.
    int best = -1, bestScore = 0;
    for (int slot = 0; slot < stack->GetItemCount(); ++slot) {
        const int score = ItemScore(stack->GetItemAt(slot), opponent);
        // The best starts at 0, so items scoring 0 are passed over. If none scores more, the
        // result is -1 and the next decision draws afresh.
        if (score > bestScore) {
            best = slot;
            bestScore = score;
        }
    }
    return best;
}

// A depth-first search without marks for visited tiles; the falling depth is what ends it. Depth 0
// still tests the tile itself. One more step of depth can multiply the calls by four, so keep it
// small.
bool AILogic::TrapWithin(int x, int y, int depth) const {
    const GameMaze* maze = playerStageData ? playerStageData->maze : nullptr;
    if (!maze || depth < 0) return false;
    // Neighbours can lie off the maze, so this test has to come before the layers are read.
    if (x < 0 || y < 0 || x >= maze->Columns() || y >= maze->Rows()) return false;
    if (maze->WallLayer()->GetTile(x, y) != -1) return false;
    if (maze->FloorLayer()->GetTile(x, y) == PathGrid::kTrapFloor) return true;
    return TrapWithin(x - 1, y, depth - 1) || TrapWithin(x + 1, y, depth - 1) ||
           TrapWithin(x, y - 1, depth - 1) || TrapWithin(x, y + 1, depth - 1);
}

std::int32_t AILogic::HeldValue(const ItemStack* stack) {
    if (!stack) return 0;
    std::int32_t sum = 0;
    for (int slot = 0; slot < stack->GetItemCount(); ++slot) {
        switch (stack->GetItemAt(slot)) {
            case kItemPickaxe:
                sum += 80;
                break;
            case kItemSneakers:
                sum += 120;
                break;
            case kItemTeleporter:
            case kItemHammer:
            case kItemTrap:
            case kItemBallAndChain:
            case kItemUltraHand:
                sum += 50;
                break;
            default:  // the shovel is worth nothing to trade
                break;
        }
    }
    return sum;
}

void AILogic::OnEvent(Object* source, int eventId, Object* data) {
    if (eventId != MazeTileMap::kItemChanged || !listenedMap || source != listenedMap) return;
    const auto* tile = dynamic_cast<const ItemSpawnData*>(data);
    if (!tile || !playerStageData) return;
    // The item it is heading for changed, or anything but a gem appeared.
    const ItemInfo* node = PathNodeAt(playerStageData->cellX, playerStageData->cellY);
    if (node && node->origin == grid.IndexOf(tile->x, tile->y)) replan = true;
    const auto* item = dynamic_cast<const Item*>(listenedMap->ItemAt(tile->x, tile->y));
    // An emptied tile gives a null item, so a removal elsewhere forces no rebuild, and neither
    // does a new gem.
    if (item && item->type != kItemGem) replan = true;
}

void AILogic::Free() {
    RemoveListener(this);
    listenedMap = nullptr;
}
