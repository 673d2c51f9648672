// The game in a hidden real window, run on the real clock one tick and one
// frame per pass as the platform's loop does, for the screens' picture tests:
// they reach a state, write the canvas as a PNG to the build folder and look
// at a few of its pixels.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "framework/display/packed_image.h"
#include "framework/display/texture_registry.h"
#include "game/app/game_setup.h"
#include "game/app/quarn.h"
#include "platform/gl/gl_backend.h"
#include "tools/common/png_encode.h"

class WindowGame {
  public:
    static constexpr int kWidth = 1280, kHeight = 720;

    // The saved state goes to `stateName` in the build folder.
    explicit WindowGame(const std::string& stateName) {
        WindowOptions options;
        options.visible = false;
        options.allowVerticalSync = false;
        options.exitOnClose = false;
        backend = std::make_unique<GlBackend>(options);
        backend->SetDataFolder(std::string(QUARN_BUILD_DIR) + "/bin/data");
        backend->SetStatePath(std::string(QUARN_BUILD_DIR) + "/" + stateName);
        game = std::make_unique<QUARN>();
        game->New();
        // A loaded software renderer may never give the 20 quick ticks in a row
        // that the settling waits for; it is not what these tests look at.
        game->waitForSettle = false;
        game->OnCreate();
    }
    ~WindowGame() {
        game.reset();
        ReleaseGameGlobals();
        ClearTextureRegistry();
        usePackedImages = false;
        backend.reset();
    }
    WindowGame(const WindowGame&) = delete;
    WindowGame& operator=(const WindowGame&) = delete;

    void Run(int ms) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) Pass();
    }
    void Pass() {
        backend->PollEvents();
        game->OnUpdate();
        backend->BeginFrame();
        game->OnRender();
        backend->Present();
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    // Passes until the predicate holds; false after `limitMs` of the real clock.
    bool RunUntil(const std::function<bool()>& done, int limitMs = 20000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Pass();
        }
        return true;
    }
    // The stage of that id has loaded and no wipe runs.
    bool Running(int stageId) const {
        return game->GetStageId() == stageId && game->pendingStageId == kNoStage &&
               game->loadProgress >= 100 && game->transitionState == QUARN::kTransitionNone;
    }
    // Draws one more frame and writes it to the build folder, read back before
    // it is shown (the back buffer keeps nothing after the swap); returns its
    // pixels (RGBA rows).
    std::vector<std::uint8_t> Shoot(const std::string& name) {
        backend->BeginFrame();
        game->OnRender();
        std::vector<std::uint8_t> rgba = backend->ReadCanvas();
        backend->Present();
        WritePngFile(std::string(QUARN_BUILD_DIR) + "/" + name, kWidth, kHeight, 4, rgba);
        return rgba;
    }
    // The colour 0xRRGGBB at a point of the 640 x 360 virtual screen.
    static std::uint32_t PixelAt(const std::vector<std::uint8_t>& rgba, int vx, int vy) {
        const std::size_t i = (static_cast<std::size_t>(vy * 2) * kWidth + vx * 2) * 4;
        return static_cast<std::uint32_t>(rgba[i]) << 16 | rgba[i + 1] << 8 | rgba[i + 2];
    }

    std::unique_ptr<GlBackend> backend;
    std::unique_ptr<QUARN> game;
};
