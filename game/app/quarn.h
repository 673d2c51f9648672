// The game's application: start-up, the stage factory, the wipe of black
// rhombi between stages (the game stands still while it runs) and the hand-over
// of the platform's suspend callback to the running stage.
#pragma once

#include <array>
#include <memory>

#include "framework/app/game.h"

class QUARN : public Game {
  public:
    // transitionState values; a negative state mirrors the wipe's columns.
    static constexpr int kTransitionNone = 0;
    static constexpr int kTransitionClosing = -1;
    static constexpr int kTransitionOpening = 2;

    static constexpr int kWipeDuration = 500;  // ms
    static constexpr int kWipeColumns = 17;
    static constexpr int kWipeRows = 13;
    static constexpr float kWipeColumnSpacing = 40;  // also the largest half-diagonal across
    static constexpr float kWipeRowSpacing = 30;     // also the largest half-diagonal down
    static constexpr float kWipeColumnFactor = 1.1f;

    static constexpr float kVirtualWidth = 640;
    static constexpr float kVirtualHeight = 360;

    int transitionState = kTransitionNone;
    // The rhombus being drawn, four x, y pairs; one array for every rhombus.
    std::array<float, 8> transitionVertices{};
    int transitionTarget = kNoStage;
    int transitionStart = 0;  // platform clock ms

    QUARN* New();

    void OnCreate() override;
    // Hands the suspend to an extended stage once it has loaded and settled.
    void OnSuspend() override;
    // Nothing at all while a wipe runs; else the input devices, then Game's tick.
    void OnUpdate() override;
    // Stores the saved data once more, so that nothing changed since the last
    // stage creation (keys, a counted match) is lost with the run.
    void OnExit() override;
    void Render() override;
    std::unique_ptr<Stage> CreateStage(int id) override;
    void OnStageReady() override;
    // With a stage running, a closing wipe first; the switch follows when it ends.
    void RequestStage(int id) override;

    // Straight to the title, without a closing wipe (the intro leaves this way).
    void JumpToTitle();
    void StartTransition(int state, int target);

    // The stage class for an id; the table of stage_factory.cpp (tests replace it).
    virtual std::unique_ptr<Stage> BuildStage(int id);

  private:
    void DrawWipe(float f);
};
