/*
 * Takes a stage through loading, settling and running, with the work split between update ticks
 * and frames. OnUpdate carries out a pending switch, and Render then calls the stage's Load once
 * per frame until loadProgress reaches 100, so ticks alone never finish a load. After that
 * OnUpdate counts settleCount down and calls OnStageReady, and later ticks go to the stage. With
 * waitForSettle off, the settling and that call are skipped.
 */
#include "framework/app/game.h"

#include <cstdint>

#include "framework/display/color_stack.h"
#include "framework/display/texture_registry.h"

Game* Game::instance_ = nullptr;

namespace {
// Milliseconds from `earlier` to `now`, correct across a wrap of the clock.
int ClockDifference(int now, int earlier) {
    // Unsigned subtraction wraps: from 2147483647 to -2147483648 the result is 1, where signed
    // subtraction would overflow.
    return static_cast<int>(static_cast<std::uint32_t>(now) - static_cast<std::uint32_t>(earlier));
}
}  // namespace

Game::~Game() {
    if (stage) {
        // Moved out first, so GetStage returns null while the stage is being freed.
        std::unique_ptr<Stage> old = std::move(stage);
        old->Free();
    }
    retiredStage_.reset();
    if (instance_ == this) instance_ = nullptr;
    if (RegisteredApplication() == this) RegisterApplication(nullptr);
}

Game* Game::New() {
    RegisterApplication(this);
    if (instance_) FatalError("Only one instance of Game is allowed!");
    instance_ = this;
    stageId = pendingStageId = kNoStage;
    waitForSettle = true;
    updateRate = 60;
    frameTime = 16;
    stage.reset();
    loadProgress = 0;
    deltaTime = 0;
    settleCount = 0;
    screenOffset.Set(0, 0);
    screenScale.Set(1, 1);
    virtualSize.Set(-1, -1);
    clearColor.Set(0, 0, 0);
    return this;
}

Game* Game::Instance() {
    return instance_;
}

void Game::OnCreate() {
    SetUpdateFrequency(updateRate);
}

void Game::OnUpdate() {
    // The stage replaced by the last switch is released here, where no code of it runs.
    retiredStage_.reset();
    if (pendingStageId != kNoStage) {
        ChangeStage(pendingStageId);
        pendingStageId = kNoStage;
        return;
    }
    if (!stage || loadProgress < 100) return;
    const int now = ElapsedMilliseconds();
    deltaTime = ClockDifference(now, lastTickTime);
    lastTickTime = now;
    if (waitForSettle && settleCount >= 1) {
        // With a frameTime of 16 the limit is 48 ms: a tick of 47 counts down, one of 48 starts
        // again at 20. A stage thus needs 20 short ticks in a row.
        if (deltaTime < 3 * frameTime) {
            --settleCount;
        } else {
            settleCount = 20;
        }
        // The tick that reaches zero only announces the stage; its first update comes with the
        // next tick.
        if (settleCount <= 0) OnStageReady();
        return;
    }
    if (stage->PreUpdate(deltaTime)) stage->OnUpdate(deltaTime);
}

void Game::ChangeStage(int id) {
    loadProgress = 0;
    lastTickTime = 0;
    stageId = id;
    settleCount = 20;
    if (stage) {
        // `stage` is cleared before the factory runs, so nothing can reach the freed stage.
        retiredStage_ = std::move(stage);
        retiredStage_->Free();
    }
    stage = CreateStage(id);
}

void Game::OnLoading() {
    ClearScreen(0, 0, 0);
}

void Game::OnRender() {
    PushTransform();
    TranslateTransform(screenOffset.x, screenOffset.y);
    ScaleTransform(screenScale.x, screenScale.y);
    if (virtualSize.x <= 0 || virtualSize.y <= 0) {
        // Without a virtual resolution, which New marks with -1, the whole window is the screen
        // rectangle.
        SetScreenRect(screenOffset.x, screenOffset.y, static_cast<float>(ScreenWidth()),
                      static_cast<float>(ScreenHeight()));
    } else {
        SetScreenRect(screenOffset.x, screenOffset.y, screenScale.x * virtualSize.x,
                      screenScale.y * virtualSize.y);
    }
    SetClipping();
    Render();
    ClearClipping();
    PopTransform();
}

void Game::Render() {
    if (!stage) return;
    if (loadProgress < 100) {
        // One load step per frame, so the window keeps being redrawn.
        WarmUpRegisteredTextures();
        FillScreen(this);
        loadProgress = stage->Load();
        // Restarts the clock at the end of loading, so the first tick does not count the load as
        // elapsed time.
        if (loadProgress >= 100) lastTickTime = ElapsedMilliseconds();
    } else if (waitForSettle && settleCount >= 1) {
        WarmUpRegisteredTextures();
        FillScreen(this);
    } else {
        // Clipping is lifted so that the black also covers the borders outside the virtual screen.
        ClearClipping();
        ClearScreen(0, 0, 0);
        stage->Render();
    }
}

void Game::SetVirtualResolution(float width, float height) {
    const float w = static_cast<float>(ScreenWidth());
    const float h = static_cast<float>(ScreenHeight());
    const float sx = w / width;
    const float sy = h / height;
    // The smaller factor fits the whole virtual screen into the window, and the offset centres it.
    // A window of 1000 x 600 for 800 x 600 gives factors 1.25 and 1, so the scale is 1 and the
    // offset (100, 0).
    const float scale = sx < sy ? sx : sy;
    screenOffset.Set((w - width * scale) * 0.5f, (h - height * scale) * 0.5f);
    screenScale.Set(scale, scale);
    virtualSize.Set(width, height);
}

void Game::FillScreen(Game* game) {
    if (!game) return;
    PushColor();
    SetCurrentColor(game->clearColor.r, game->clearColor.g, game->clearColor.b);
    float w = 0, h = 0;
    if (virtualSize.x > 0 && virtualSize.y > 0) {
        w = virtualSize.x;
        h = virtualSize.y;
    } else {
        w = static_cast<float>(ScreenWidth());
        h = static_cast<float>(ScreenHeight());
    }
    FillRectangle(-1, -1, w + 2, h + 2);
    PopColor();
}
