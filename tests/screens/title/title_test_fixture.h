// The game on the headless backend with the real data folder, started straight
// on the title: Tap() presses a key for one tick, Run() lets time pass.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/display/packed_image.h"
#include "framework/display/texture_registry.h"
#include "framework/text/label.h"
#include "game/app/game_setup.h"
#include "game/app/quarn.h"
#include "game/data/game_globals.h"
#include "game/stage/stage_ids.h"
#include "platform/headless/headless_backend.h"
#include "screens/title/title_stage.h"

namespace title_test {

// Player 1's default keyboard keys.
constexpr int kUp = kKeyA + ('W' - 'A');
constexpr int kDown = kKeyA + ('S' - 'A');
constexpr int kLeft = kKeyA + ('A' - 'A');
constexpr int kRight = kKeyA + ('D' - 'A');
constexpr int kStart = kKeyEnter;
constexpr int kAccept = kKeySpace;
constexpr int kCancel = kKeyCtrl;

constexpr int kTickMs = 16;
// Longer than a slide (500 ms) and a panel's stretch (300 ms).
constexpr int kSettleMs = 640;

class TitleTest : public ::testing::Test {
  protected:
    HeadlessBackend backend;
    std::unique_ptr<QUARN> game;

    void SetUp() override {
        backend.SetDataFolder(std::string(QUARN_BUILD_DIR) + "/bin/data");
        game = std::make_unique<QUARN>();
        game->New();
        backend.Create();
        game->pendingStageId = kStageTitle;
        ASSERT_TRUE(RunUntilTitleRuns());
    }
    void TearDown() override {
        game.reset();
        ReleaseGameGlobals();
        ClearTextureRegistry();
        usePackedImages = false;
    }

    // Until the title has loaded, settled and its opening wipe has ended.
    bool RunUntilTitleRuns() {
        for (int i = 0; i < 400; ++i) {
            backend.Step(kTickMs);
            if (game->pendingStageId == kNoStage && game->GetStageId() == kStageTitle && Title() &&
                game->loadProgress >= 100 && game->settleCount <= 0 &&
                game->transitionState == QUARN::kTransitionNone)
                return true;
        }
        return false;
    }

    TitleStage* Title() const { return dynamic_cast<TitleStage*>(game->GetStage()); }
    void Tap(int code) {
        backend.TapKey(code);
        backend.Step(kTickMs);
    }
    void Run(int ms) {
        for (int t = 0; t < ms; t += kTickMs) backend.Step(kTickMs);
    }
    // A key, then long enough for what it started to end.
    void TapAndSettle(int code) {
        Tap(code);
        Run(kSettleMs);
    }
    // Player 1 joins with the keyboard; the menu slides in.
    void Join() {
        TapAndSettle(kAccept);
        ASSERT_TRUE(player1Data->inputMapping);
    }

    GDO* Menu() const { return Title()->GetRoot()->GetChildByName("GAMEMENU"); }
    GDO* MenuChild(const char* name) const { return Menu()->GetChildByName(name); }
    Label* MenuLabel(const char* name) const { return dynamic_cast<Label*>(MenuChild(name)); }
    std::string Shown() const { return MenuLabel("OPTION_LABEL1")->GetText(); }
    Panel* LockPanel() const {
        return dynamic_cast<Panel*>(Title()->GetOverlay()->GetChildByName("CONTENT_LOCK"));
    }
    // Right until the entry with that text shows.
    void GoTo(const std::string& text) {
        for (int i = 0; i < 5 && Shown() != text; ++i) TapAndSettle(kRight);
        ASSERT_EQ(Shown(), text);
    }
};

}  // namespace title_test
