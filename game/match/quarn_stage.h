// The stage of one match. In ten load steps it generates the maze and builds
// its tiles and rules, both characters with their controllers, the items, the
// heads-up display, the pause panel and the READY / GO opening. While it runs
// it advances the whole match by a fixed 16 ms per update, counts the clock
// down, opens the pause panel on player 1's START / PAUSE, keeps the cameras
// on the characters and, when the clock reaches 0, asks for the results.
//
// The stage owns everything it builds: display objects through its root or
// its window stack, cogs through its cog stack, and the players' match
// records, the maze rules and the effect font directly.
#pragma once

#include <memory>
#include <string>

#include "framework/app/interfaces.h"
#include "game/match/match_cameras.h"
#include "game/match/match_clock.h"
#include "game/match/match_effects.h"
#include "game/maze/extended_maze.h"
#include "game/stage/extended_stage.h"
#include "platform/platform.h"

class BasicBoxEngine;
class Cog;
class EmptyGDOContainer;
class FXLabel;
class GameMaze;
class ItemManager;
class MiniMap;
class ParticleEngine;
class PauseMenuPanel;
class PlayerData;
class PlayerStageData;
class RetroFont;
class StaticImageWithTween;
class Window;

class QUARNStage : public ExtendedStage,
                   public EventListener,
                   public MatchClock,
                   public MatchEffects {
  public:
    static constexpr int kLoadSteps = 10;
    // Every update of the match advances it by this much, whatever the tick's time.
    static constexpr int kMatchStep = 16;
    static constexpr int kDustParticles = 20;
    static constexpr int kDustLife = 800;  // ms
    static constexpr int kReadyTime = 2000;
    static constexpr int kGoTime = 300;
    // The keyboard's F5 puts both characters back on their start tiles.
    static constexpr int kKeyF5 = kKeyF1 + 4;

    int timeLeft = 0;  // ms of match time, 0 .. kMatchLength
    FXLabel* fxLabel1 = nullptr;
    FXLabel* fxLabel2 = nullptr;
    Window* p2Window = nullptr;
    std::unique_ptr<RetroFont> fxFont;
    std::unique_ptr<ExtendedMaze> maze;
    ParticleEngine* particles = nullptr;
    BasicBoxEngine* boxEngine = nullptr;
    ItemManager* itemManager = nullptr;
    MiniMap* miniMap = nullptr;
    PauseMenuPanel* pausePanel = nullptr;
    StaticImageWithTween* readyImage = nullptr;
    StaticImageWithTween* goImage = nullptr;

    QUARNStage();
    ~QUARNStage() override;

    // Ten load steps; the clock full.
    QUARNStage* New();

    void LoadStep(int step) override;
    void OnUpdate(int ms) override;
    // Opens the pause panel at once, but only once the match has started: not
    // while the stage loads (its pieces do not all exist yet) nor during the
    // opening.
    void OnSuspend() override;
    // The end of READY's slide and of GO's growth.
    void OnEvent(Object* source, int eventId, Object* data) override;
    // Everything built, the maze's listener entries, this stage's own entries
    // and the effect font.
    void Free() override;

    int GetTimeLeft() const override { return timeLeft; }
    void SetTimeLeft(int ms);

    // One dust puff at a point of the wall layer.
    void EmitDust(float x, float y) override;
    // The short text over a player's character, in the view that shows it.
    void ShowPlayerFx(const std::string& text, int player, bool large) override;

    // Cameras and split screen (see MatchCameras).
    void UpdateCameras();
    void LayoutPlayerViews(bool split, bool p2OnLeft);
    void PlaceViewsBySide(bool p2OnLeft);
    bool IsSplitView() const { return cameras_.splitView; }
    bool SnapViews() const { return cameras_.snapViews; }
    // True once the opening has ended and play runs (also while paused).
    bool OpeningDone() const;

    GameMaze* GetGameMaze() const { return gameMaze_.get(); }
    PlayerStageData* StageDataOf(int player) const;

  private:
    void LoadMaze();
    void LoadTiles();
    void LoadMarkersAndDust();
    void LoadSecondCamera();
    void LoadCollisionAndTexts();
    void LoadItems();
    void LoadCharacters();
    void LoadHud();
    void LoadViewsAndPause();
    void LoadOpening();
    void PlaceCharacter(PlayerStageData* data, const char* name, int x, int y);
    Cog* AddManualLogic(PlayerStageData* data);

    MatchCameras cameras_;
    std::unique_ptr<GameMaze> gameMaze_;
    std::unique_ptr<PlayerStageData> p1Data_;
    std::unique_ptr<PlayerStageData> p2Data_;
    bool matchFreed_ = false;
};
