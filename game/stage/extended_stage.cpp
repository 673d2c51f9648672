#include "game/stage/extended_stage.h"

#include <string>

#include "framework/app/game.h"
#include "framework/display/widgets/panel.h"
#include "framework/display/widgets/toast_popup.h"
#include "framework/input/input_devices.h"
#include "framework/text/font.h"
#include "framework/text/label_variants.h"
#include "game/data/game_globals.h"
#include "game/stage/device_assignment.h"
#include "game/stage/joystick_config_panel.h"

namespace {

constexpr float kOverlayX = 320;
constexpr float kOverlayY = 180;
constexpr float kPromptX = 215;
constexpr float kPromptY = -164;
constexpr float kScreenWidth = 640;
constexpr float kScreenHeight = 360;
// Visible for the first half of each 1000 ms.
constexpr float kPromptBlinkRate = 0.5f;

}  // namespace

ExtendedStage::~ExtendedStage() {
    ExtendedStage::Free();
}

ExtendedStage* ExtendedStage::New(int loadSteps) {
    Stage::New(loadSteps);
    loadPhase = kOverlayNotBuilt;
    return this;
}

int ExtendedStage::Load() {
    if (loadPhase == kOverlayNotBuilt) {
        pendingOverlay_ = std::make_unique<EmptyGDOContainer>();
        pendingOverlay_->New();
        pendingOverlay_->position.Set(kOverlayX, kOverlayY);
        overlay = pendingOverlay_.get();

        auto panel = std::make_unique<JoystickConfigPanel>();
        panel->New();  // closed, listening for device changes
        inputConfigPanel = overlay->AddChildAt(std::move(panel), -1, 0, 0);

        auto prompt = std::make_unique<BlinkingLabel>();
        prompt->New(pressStartFont, kPromptBlinkRate, 1.0f);
        prompt->SetText("PRESS ANY KEY");
        prompt->SetBoxSize(200, 32);
        prompt->SetFitMode(2);
        prompt->hAlign = 0;
        prompt->SetUniformScale();
        prompt->enabled = false;
        prompt->visible = false;
        pressAnyKeyLabel = overlay->AddChildAt(std::move(prompt), -1, kPromptX, kPromptY);

        loadPhase = kLoadingSteps;
        return 0;
    }
    if (loadPhase == kLoadingSteps) {
        const int progress = Stage::Load();
        if (progress < 100) return progress;
        auto toast1 = std::make_unique<ToastPopup>();
        toast1->New("PLAYER 1");
        auto toast2 = std::make_unique<ToastPopup>();
        toast2->New("PLAYER 2");
        const float x1 = -(kScreenWidth - toast1->Width()) / 2;
        const float y1 = (kScreenHeight - toast1->Height()) / 2;
        const float x2 = (kScreenWidth - toast2->Width()) / 2;
        const float y2 = (kScreenHeight - toast2->Height()) / 2;
        player1Toast = overlay->AddChildAt(std::move(toast1), -1, x1, y1);
        player2Toast = overlay->AddChildAt(std::move(toast2), -1, x2, y2);
        AddWindow(std::move(pendingOverlay_));
        loadPhase = kLoaded;
        return 100;
    }
    return 100;
}

bool ExtendedStage::PreUpdate(int ms) {
    if (!inputConfigPanel || !inputConfigPanel->enabled) return true;
    if (!overlay) return false;
    if (!inputConfigPanel->IsClosing()) {
        overlay->Update(ms);
        return false;
    }
    // The player has left the panel: while it stretches shut its menus take no
    // input, or a key pressed within its closing would choose a row or bind a
    // key after EXIT. The rest of the overlay (toasts, prompt) runs as ever.
    const int count = overlay->ChildCount();
    for (int i = 0; i < count && i < overlay->ChildCount(); ++i) {
        GDO* child = overlay->GetChild(i);
        if (!child || !child->IsActive()) continue;
        if (child == inputConfigPanel) {
            inputConfigPanel->UpdateStretch(ms);
        } else {
            child->Update(ms);
        }
    }
    return false;
}

void ExtendedStage::OnUpdate(int ms) {
    if (pressAnyKeyLabel) {
        pressAnyKeyLabel->enabled = false;
        pressAnyKeyLabel->visible = false;
    }
    if (player1Data && !player1Data->inputMapping) {
        const std::string& name = DeviceWithKeyHit(nullptr);
        if (!name.empty()) {
            // The hit that gave the device is not also a key press for the stage.
            AssignDevice(1, name);
            return;
        }
    } else if (gameMode == kGameModeTwoPlayers && player2Data && !player2Data->inputMapping) {
        const std::string& name =
            DeviceWithKeyHit(player1Data ? player1Data->inputMapping.get() : nullptr);
        if (!name.empty()) {
            AssignDevice(2, name);
            return;
        }
        if (pressAnyKeyLabel) pressAnyKeyLabel->enabled = true;
    }
    Stage::OnUpdate(ms);
}

void ExtendedStage::ShowToast(int player, std::unique_ptr<GDO> content) {
    ToastPopup* toast = player == 1 ? player1Toast : player2Toast;
    // Before the toasts exist the content is dropped unfreed: Free would release
    // textures that other badges share.
    if (toast) toast->ShowContent(std::move(content));
}

void ExtendedStage::Free() {
    if (extendedFreed_) return;
    extendedFreed_ = true;
    if (pendingOverlay_) {
        pendingOverlay_->Free();
        pendingOverlay_.reset();
    }
    overlay = nullptr;
    inputConfigPanel = nullptr;
    pressAnyKeyLabel = nullptr;
    player1Toast = nullptr;
    player2Toast = nullptr;
    Stage::Free();
}

ExtendedStage* CurrentExtendedStage() {
    Game* game = Game::Instance();
    return game ? dynamic_cast<ExtendedStage*>(game->GetStage()) : nullptr;
}

void ShowPlayerToast(int player, std::unique_ptr<GDO> content) {
    // Without an extended stage the content is dropped unfreed: Free would
    // release textures that other badges share.
    if (ExtendedStage* stage = CurrentExtendedStage()) stage->ShowToast(player, std::move(content));
}

void OpenInputConfigPanel() {
    ExtendedStage* stage = CurrentExtendedStage();
    if (!stage || !stage->inputConfigPanel || stage->inputConfigPanel->visible) return;
    stage->inputConfigPanel->Show(false);
}
