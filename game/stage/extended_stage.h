// The stage of the game (title, character select, match, results): over the
// cameras it keeps an overlay with the input configuration panel, a blinking
// "PRESS ANY KEY" prompt and one toast per player, and on every tick it hands an
// input device to a player who has none. While the panel is open only the
// overlay runs; the stage below stands still.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/app/stage.h"
#include "framework/display/empty_gdo_container.h"

class BlinkingLabel;
class GDO;
class JoystickConfigPanel;
class ToastPopup;

class ExtendedStage : public Stage {
  public:
    static constexpr std::int32_t kOverlayNotBuilt = 0;
    static constexpr std::int32_t kLoadingSteps = 1;
    static constexpr std::int32_t kLoaded = 2;

    std::int32_t loadPhase = kOverlayNotBuilt;
    // The overlay's root at the centre of the virtual screen. Owned by the stage
    // until loading ends, then by `windows` (drawn above the cameras).
    EmptyGDOContainer* overlay = nullptr;
    // Children of the overlay (non-owning), in drawing order.
    JoystickConfigPanel* inputConfigPanel = nullptr;
    BlinkingLabel* pressAnyKeyLabel = nullptr;
    ToastPopup* player1Toast = nullptr;
    ToastPopup* player2Toast = nullptr;

    ExtendedStage() = default;
    ~ExtendedStage() override;

    // Every subclass's New calls this with its number of load steps.
    ExtendedStage* New(int loadSteps);

    // First call builds the overlay (0); then the subclass's load steps; the
    // call that reports 100 adds the toasts and pushes the overlay on `windows`.
    int Load() override;
    // False (the stage is skipped) while the input configuration panel is open;
    // then only the overlay updates. A panel that closes gets no input: it
    // only stretches shut.
    bool PreUpdate(int ms) override;
    // Device hand-out, then Stage::OnUpdate. Subclasses that override it call it.
    void OnUpdate(int ms) override;
    // The window was minimised or lost the focus (only once the stage runs).
    virtual void OnSuspend() {}

    EmptyGDOContainer* GetOverlay() const { return overlay; }
    // Shows content in player 1's toast (player 1), else player 2's.
    void ShowToast(int player, std::unique_ptr<GDO> content);
    // Also frees an overlay that never reached `windows` (a stage freed while it
    // loads), so the panel's listener entries go with it.
    void Free() override;

  private:
    std::unique_ptr<EmptyGDOContainer> pendingOverlay_;
    bool extendedFreed_ = false;
};

// The current stage as an extended stage, or null.
ExtendedStage* CurrentExtendedStage();
// ShowToast on the current stage when it is an extended stage; else nothing
// (the content is dropped).
void ShowPlayerToast(int player, std::unique_ptr<GDO> content);
// Opens the input configuration panel of the current extended stage when it is
// not shown yet; else nothing.
void OpenInputConfigPanel();
