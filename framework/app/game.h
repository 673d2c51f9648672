// The application: owns the current stage, switches stages on request, loads a
// new stage one step per frame behind a blank screen, waits for the frame rate
// to settle, then updates and draws it. Exactly one Game exists at a time.
#pragma once

#include <memory>

#include "framework/app/screen.h"
#include "framework/app/stage.h"
#include "framework/display/rgb.h"
#include "platform/platform.h"

constexpr int kNoStage = -99999;

class Game : public Application, public Object {
  public:
    bool waitForSettle = false;
    int updateRate = 0;  // ticks per second
    int frameTime = 0;   // ms; a tick of 3 * frameTime or more resets the settle count
    std::unique_ptr<Stage> stage;
    int stageId = kNoStage;
    int pendingStageId = kNoStage;
    int loadProgress = 0;  // percent; 100 or more means loaded
    int deltaTime = 0;     // ms of the last update tick
    int settleCount = 0;
    RGB clearColor;
    int lastTickTime = 0;

    Game() = default;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    // Frees the stage, and clears Instance() and the registration when it is this.
    ~Game() override;

    // Registers with the platform and becomes Instance(); a second live game is fatal.
    Game* New();

    void OnCreate() override;
    void OnUpdate() override;
    void OnLoading() override;
    void OnRender() override;

    // Draws the current stage, or the blank screen while loading or settling.
    virtual void Render();
    // The stage factory; null for an id it does not know.
    virtual std::unique_ptr<Stage> CreateStage(int id) { return nullptr; }
    // Once, when a new stage has loaded and settled.
    virtual void OnStageReady() {}
    // The switch happens at the next update tick.
    virtual void RequestStage(int id) { pendingStageId = id; }

    // Frees the current stage and makes the new one current.
    void ChangeStage(int id);

    Stage* GetStage() const { return stage.get(); }
    int GetStageId() const { return stageId; }
    void ResetSettleCount() { settleCount = 20; }
    void DecrementSettleCount() {
        if (settleCount >= 1) --settleCount;
    }

    static Game* Instance();
    // Scale and offset of the virtual screen for the current window size.
    static void SetVirtualResolution(float width, float height);
    // The virtual screen (one pixel larger on every side) in the game's clearColor.
    static void FillScreen(Game* game);

  private:
    static Game* instance_;
    // The stage freed by the last switch, kept until the switch's caller has
    // returned, so code of the old stage that requested it never runs on freed memory.
    std::unique_ptr<Stage> retiredStage_;
};
