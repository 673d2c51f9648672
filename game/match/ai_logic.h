// The computer player. It walks downhill on its path grid toward the best
// item, rebuilds the grid when the situation changes (traps up or down, its
// digging power starting or ending, no next step, the item it heads for
// changing), copes with confusion by deciding only once a second, digs under
// walls with the shovel where that shortens its way, and chooses and uses
// its items on timers of 200 ms and 2000 ms. Like a human player it acts on
// the character only through RequestDirection, FinishDig and UseItem.
//
// A cog of the match stage, and a listener of the maze tile map's event 777
// (an item put on or taken from a tile); Free removes that entry.
#pragma once

#include <cstdint>

#include "framework/app/cog.h"
#include "game/match/path_grid.h"

class ItemStack;
class MazeTileMap;
class PlayerStageData;

class AILogic : public Cog, public EventListener {
  public:
    static constexpr int kItemChoiceInterval = 200;  // ms between item decisions
    static constexpr int kItemUseInterval = 2000;    // ms after a use before the next
    static constexpr int kConfusedDecisionInterval = 1000;

    // Named "P" + the player's number + "_AI_LOGIC" and active; listens to
    // event 777 of the maze tile map and makes the grid at the floor layer's
    // size. The stage data is not owned and must outlive the controller.
    AILogic* New(PlayerStageData* stageData);

    // Nothing while the player has no character or no maze.
    void Update(int ms) override;
    void ChooseDirection(int ms);
    // While confused, a one-in-four draw reverses d; otherwise d, no draw.
    int AdjustForConfusion(int d);
    void UpdateItemUse(int ms);
    // The slot of the held item to use next, or -1.
    int ChooseItem();
    // A trap floor tile within depth steps over open tiles.
    bool TrapWithin(int x, int y, int depth) const;
    // What the held items are worth to take from or give to the opponent.
    static std::int32_t HeldValue(const ItemStack* stack);

    void OnEvent(Object* source, int eventId, Object* data) override;
    void Free() override;

    // The path grid (see path_grid.h).
    void BuildPathGrid(bool wallsBlock, bool trapsBlock);
    int NextStepDirection(int x, int y) const { return grid.NextStepDirection(x, y); }
    const ItemInfo* PathNodeAt(int x, int y) const { return grid.PathNodeAt(x, y); }
    float RatioAt(int index) const { return grid.RatioAt(index); }
    float RatioAtTile(int x, int y) const { return grid.RatioAtTile(x, y); }
    int TwoStepTarget(int d, int x, int y) const { return grid.TwoStepTarget(d, x, y); }
    int ShovelDirection(int x, int y) const { return grid.ShovelDirection(x, y); }
    const PathGrid& Grid() const { return grid; }

    PlayerStageData* playerStageData = nullptr;
    std::int32_t chosenItemType = -1;  // the item type it means to use next; -1 none
    PathGrid grid;                     // nodes and flood stack, made once in New
    std::int32_t digTargetX = 0;       // where it comes up after digging
    std::int32_t digTargetY = 0;
    bool lastTrapsActive = false;       // the traps were up at the last rebuild
    bool lastNoDigPower = false;        // it had no digging power at the last rebuild
    bool replan = false;                // the grid must be rebuilt
    std::int32_t decisionInterval = 0;  // ms; 1000 while confused
    std::int32_t decisionTimer = 0;     // ms since the last direction decision
    std::int32_t currentDirection = 0;  // -1 none
    std::int32_t itemChoiceTimer = 0;   // ms since the last item decision
    std::int32_t itemUseTimer = 0;      // ms since the last item use

  private:
    // The other player's stage data, or null.
    PlayerStageData* Opponent() const;
    // The score of holding an item of this type now (0: not worth using).
    int ItemScore(int type, PlayerStageData* opponent);

    MazeTileMap* listenedMap = nullptr;  // the map whose event 777 it listens to
};
