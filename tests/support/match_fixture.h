// A match without its screen: a maze from a fixed seed with its tile map, the
// box engine, the item manager with a gem on every open tile and treasure in
// the corners, both characters with their stage data and item stacks, wired
// the way the match stage wires them, on the headless backend with the real
// data folder. Tick() advances it by one match tick of 16 ms.
//
// It is a plain class so that benchmarks can use it too; tests derive a
// gtest fixture from it (see MatchTest below).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/app/game.h"
#include "framework/collision/basic_box_engine.h"
#include "game/data/player_data.h"
#include "game/match/character.h"
#include "game/match/item_manager.h"
#include "game/match/item_stack.h"
#include "game/match/match_effects.h"
#include "game/match/player_stage_data.h"
#include "game/maze/game_maze.h"
#include "platform/headless/headless_backend.h"

// A stand-in for the match stage: it owns the tree and the cogs, counts the
// dust it is asked for and records the effect texts.
class MatchFixtureStage : public Stage, public MatchEffects {
  public:
    struct Fx {
        std::string text;
        int player = 0;
        bool large = false;
    };
    int dustCount = 0;
    float lastDustX = 0, lastDustY = 0;
    std::vector<Fx> fx;  // reserved, so recording allocates nothing

    void EmitDust(float x, float y) override;
    void ShowPlayerFx(const std::string& text, int playerNumber, bool large) override;
};

class MatchFixtureGame : public Game {};

class MatchFixture {
  public:
    static constexpr int kTickMs = 16;
    // The start tiles of the two players, beside the maze's exit cell.
    static constexpr int kStart1X = 15, kStart2X = 17, kStartY = 15;

    struct Options {
        int seed = 1234;
        bool scatterItems = true;  // gems on every open tile, treasure in the corners
    };

    MatchFixture();
    explicit MatchFixture(const Options& options);
    ~MatchFixture();
    MatchFixture(const MatchFixture&) = delete;
    MatchFixture& operator=(const MatchFixture&) = delete;

    // One match tick: the display tree and the cogs with 16 ms, then both markers.
    void Tick();
    void Ticks(int count);
    // Steers a character like a restless player: at every crossing it may
    // turn, and at a dead end it turns back. Call before each Tick.
    void Wander(int index);
    // Draws the whole tree through the main camera, as one frame of the game.
    void Render();

    // Player 1 (index 0) or player 2 (index 1).
    PlayerStageData& Player(int index) const { return *stageData[index]; }
    Character& Hero(int index) const { return *Player(index).character; }
    ItemStack& Stack(int index) const { return *Player(index).itemStack; }
    PlayerData& Data(int index) const;

    // Puts a character on the centre of a tile and lets the maze record it.
    void PutOnTile(int index, int tx, int ty);
    // Stops a character far outside the maze, where it touches nothing.
    void Park(int index);
    // Removes every item from a tile (so a test starts from a clear floor).
    void ClearTile(int tx, int ty);
    // The first open interior tile, in a row-major walk from (fromX, fromY),
    // followed by `length` open tiles in the direction; (-1, -1) when none.
    std::pair<int, int> FindOpenRun(int direction, int length, int fromX = 1, int fromY = 1) const;

    HeadlessBackend backend;
    MatchFixtureGame game;
    MatchFixtureStage* stage = nullptr;  // owned by the game
    std::unique_ptr<GameMaze> maze;
    MazeTileMap* map = nullptr;  // in the stage's root
    BasicBoxEngine* boxEngine = nullptr;
    ItemManager* itemManager = nullptr;
    std::unique_ptr<PlayerStageData> stageData[2];

  private:
    unsigned wanderSeed_ = 12345;  // its own sequence: the game's draws stay untouched
    void Build(const Options& options);
    void Release();
};
