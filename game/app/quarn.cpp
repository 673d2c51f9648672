#include "game/app/quarn.h"

#include <algorithm>
#include <cstdint>

#include "framework/app/random.h"
#include "framework/display/color_stack.h"
#include "framework/display/packed_image.h"
#include "framework/input/input_devices.h"
#include "game/app/game_setup.h"
#include "game/app/stage_factory.h"
#include "game/data/game_globals.h"
#include "game/data/saved_data.h"
#include "game/stage/extended_stage.h"
#include "game/stage/stage_ids.h"
#include "platform/platform.h"

namespace {
// Milliseconds from `earlier` to `now`, right across a wrap of the clock.
int ClockDifference(int now, int earlier) {
    return static_cast<int>(static_cast<std::uint32_t>(now) - static_cast<std::uint32_t>(earlier));
}
}  // namespace

QUARN* QUARN::New() {
    Game::New();
    waitForSettle = true;
    transitionState = kTransitionNone;
    transitionVertices.fill(0);
    transitionTarget = kNoStage;
    return this;
}

void QUARN::OnCreate() {
    SetUpdateFrequency(updateRate);
    EnableVerticalSync();
    usePackedImages = true;
    SetVirtualResolution(kVirtualWidth, kVirtualHeight);
    // No stage yet: this only becomes the pending id, built at the first tick.
    RequestStage(kStageIntro);
}

void QUARN::OnSuspend() {
    // A stage that is still loading or settling has not built what its suspend
    // handler reaches for, so it hears nothing until it runs.
    auto* extended = dynamic_cast<ExtendedStage*>(GetStage());
    if (!extended || loadProgress < 100) return;
    if (waitForSettle && settleCount >= 1) return;
    // Under a wipe the stage stands still and is drawn again every frame: a
    // pause menu opened there would pop up under the closing rhombi.
    if (transitionState != kTransitionNone) return;
    extended->OnSuspend();
}

void QUARN::OnUpdate() {
    if (transitionState != kTransitionNone) return;
    UpdateInputHardware();
    Game::OnUpdate();
}

void QUARN::OnExit() {
    // Before the first stage creation nothing was read, so nothing changed.
    if (saveDocument) WriteSaveData();
}

void QUARN::RequestStage(int id) {
    if (stageId != kNoStage) {
        StartTransition(kTransitionClosing, id);
    } else {
        pendingStageId = id;
    }
}

void QUARN::JumpToTitle() {
    pendingStageId = kStageTitle;
}

void QUARN::StartTransition(int state, int target) {
    transitionState = state;
    transitionTarget = target;
    transitionStart = ElapsedMilliseconds();
}

void QUARN::OnStageReady() {
    if (stageId != kStageIntro) StartTransition(kTransitionOpening, kNoStage);
}

void QUARN::Render() {
    if (transitionState == kTransitionNone) {
        Game::Render();
        return;
    }
    const float p = static_cast<float>(ClockDifference(ElapsedMilliseconds(), transitionStart)) /
                    static_cast<float>(kWipeDuration);
    float f = std::clamp(p, 0.0f, 1.0f);
    if (transitionState == kTransitionOpening) {
        f = 1.0f - f;
        Game::Render();
    }
    if (p >= 1.0f) {
        if (transitionTarget != kNoStage) pendingStageId = transitionTarget;
        transitionTarget = kNoStage;
        transitionState = kTransitionNone;
        return;
    }
    // The window's back buffer does not keep the last picture, so the frozen
    // stage is drawn again under the growing rhombi: the same picture. What its
    // drawing takes from the random generator (the turbo ghost's jitter) is
    // given back, so every frame draws the same numbers; the next stage seeds
    // the generator anew.
    if (transitionState == kTransitionClosing) {
        const std::int32_t seed = RandomSeed();
        Game::Render();
        SetRandomSeed(seed);
    }
    DrawWipe(f);
}

void QUARN::DrawWipe(float f) {
    PushColor();
    SetCurrentColor(0, 0, 0);
    const bool mirrored = transitionState < 0;
    for (int i = 0; i < kWipeColumns; ++i) {
        const float offset = kWipeColumnSpacing * static_cast<float>(i);
        const float cx = mirrored ? kVirtualWidth - offset : offset;
        const float hw = static_cast<float>(static_cast<int>(kWipeColumnSpacing * f));
        const float hh = static_cast<float>(static_cast<int>(kWipeRowSpacing * f));
        for (int j = 0; j < kWipeRows; ++j) {
            const float cy = kWipeRowSpacing * static_cast<float>(j);
            transitionVertices = {cx - hw, cy, cx, cy - hh, cx + hw, cy, cx, cy + hh};
            FillPolygon(transitionVertices.data(), 4);
        }
        f = std::clamp(f * kWipeColumnFactor, 0.0f, 1.0f);
    }
    PopColor();
}

std::unique_ptr<Stage> QUARN::CreateStage(int id) {
    SetRandomSeed(ElapsedMilliseconds());
    if (player1Data) player1Data->stageData = nullptr;
    if (player2Data) player2Data->stageData = nullptr;
    InitGameGlobals();
    WriteSaveData();
    switch (id) {
        case kStageCharSelectSingle:
            gameMode = kGameModeSingle;
            player2Data->inputMapping.reset();  // player 2 becomes the computer
            break;
        case kStageCharSelectTwoPlayers:
            gameMode = kGameModeTwoPlayers;
            break;
        case kStageTitle:
            gameMode = kGameModeNone;
            break;
        default:
            break;
    }
    std::unique_ptr<Stage> built = BuildStage(id);
    if (built) {
        Window* window = built->GetMainWindow();
        if (window) {
            if (window->size.x != kVirtualWidth || window->size.y != kVirtualHeight) {
                window->SetSize(kVirtualWidth, kVirtualHeight);
            }
            window->position.Set(kVirtualWidth / 2, kVirtualHeight / 2);
        }
    }
    return built;
}

std::unique_ptr<Stage> QUARN::BuildStage(int id) {
    return BuildStageForId(id);
}
