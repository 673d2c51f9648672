// The extended stage: its load phases and overlay, the open input panel that
// stands the stage still, the prompt for player 2 and the toasts.
#include <gtest/gtest.h>

#include <vector>

#include "framework/display/widgets/toast_popup.h"
#include "framework/input/input_devices.h"
#include "framework/text/label_variants.h"
#include "game/data/game_globals.h"
#include "game/stage/device_assignment.h"
#include "game/stage/joystick_config_menu.h"
#include "game/stage/joystick_config_panel.h"
#include "game/stage/stage_ids.h"
#include "tests/game/app/app_fixture.h"

namespace {

constexpr int kKeySpace = 32;
constexpr int kKeyUpArrow = 38;
constexpr int kKeyL = 'L', kKeyS = 'S';

class ExtendedStageTest : public AppTest {
  protected:
    ProbeExtendedStage* title = nullptr;

    // The game runs the title (an extended stage of 5 steps) with nobody on a device.
    void StartOnTitle() {
        game->stages = [this](int id) -> std::unique_ptr<Stage> {
            if (id != kStageTitle) return nullptr;
            auto s = std::make_unique<ProbeExtendedStage>();
            s->New(5);
            title = s.get();
            return s;
        };
        Start();
        game->JumpToTitle();
        ASSERT_TRUE(StepUntilRunning());
        ASSERT_NE(title, nullptr);
    }
};

TEST_F(ExtendedStageTest, LoadBuildsTheOverlayFirstAndAddsItWhenTheStepsEnd) {
    Start();  // packed images on
    InitGameGlobals();
    ProbeExtendedStage stage;
    stage.New(5);
    EXPECT_EQ(stage.Load(), 0);
    EXPECT_TRUE(stage.stepsRun.empty());
    ASSERT_NE(stage.GetOverlay(), nullptr);
    EXPECT_EQ(stage.GetOverlay()->position.x, 320.0f);
    EXPECT_EQ(stage.GetOverlay()->position.y, 180.0f);
    ASSERT_NE(stage.inputConfigPanel, nullptr);
    EXPECT_FALSE(stage.inputConfigPanel->visible);
    ASSERT_NE(stage.pressAnyKeyLabel, nullptr);
    EXPECT_EQ(stage.pressAnyKeyLabel->GetText(), "PRESS ANY KEY");
    EXPECT_EQ(stage.pressAnyKeyLabel->period, 1000);
    EXPECT_FALSE(stage.pressAnyKeyLabel->visible || stage.pressAnyKeyLabel->enabled);
    EXPECT_EQ(stage.pressAnyKeyLabel->position.x, 215.0f);
    EXPECT_EQ(stage.pressAnyKeyLabel->position.y, -164.0f);
    EXPECT_EQ(stage.windows.size(), 1u);

    for (int expected : {20, 40, 60, 80}) {
        EXPECT_EQ(stage.Load(), expected);
        EXPECT_EQ(stage.player1Toast, nullptr);
        EXPECT_EQ(stage.windows.size(), 1u);
    }
    EXPECT_EQ(stage.Load(), 100);
    EXPECT_EQ(stage.stepsRun, (std::vector<int>{0, 1, 2, 3, 4}));
    ASSERT_EQ(stage.windows.size(), 2u);
    EXPECT_EQ(stage.windows[1].get(), stage.GetOverlay());  // above the camera
    ASSERT_TRUE(stage.player1Toast && stage.player2Toast);
    EXPECT_EQ(stage.player1Toast->position.x, -220.0f);
    EXPECT_EQ(stage.player1Toast->position.y, 156.0f);
    EXPECT_EQ(stage.player2Toast->position.x, 220.0f);
    EXPECT_EQ(stage.player2Toast->position.y, 156.0f);
    EXPECT_EQ(stage.player1Toast->titleLabel->GetText(), "PLAYER 1");
    // Panel, prompt, then the toasts on top.
    EXPECT_EQ(stage.GetOverlay()->GetChild(0), stage.inputConfigPanel);
    EXPECT_EQ(stage.GetOverlay()->GetChild(1), stage.pressAnyKeyLabel);
    EXPECT_EQ(stage.GetOverlay()->GetChild(3), stage.player2Toast);
    EXPECT_EQ(stage.Load(), 100);
    EXPECT_EQ(stage.stepsRun.size(), 5u);
    stage.Free();
}

TEST_F(ExtendedStageTest, AStageFreedWhileLoadingTakesItsPanelListenerAlong) {
    Start();  // packed images on
    InitGameGlobals();
    const int entriesBefore = ListenerEntryCount();
    auto stage = std::make_unique<ProbeExtendedStage>();
    stage->New(5);
    stage->Load();
    stage->Load();  // the overlay is built but not on `windows` yet
    EXPECT_GT(ListenerEntryCount(), entriesBefore);
    stage->Free();
    stage.reset();
    EXPECT_EQ(ListenerEntryCount(), entriesBefore);
    FireEvent(game.get(), kPlayerDeviceChangedEvent, player1Data.get());  // reaches nothing freed
}

TEST_F(ExtendedStageTest, AnOpenInputPanelStandsTheStageStill) {
    StartOnTitle();
    OpenInputConfigPanel();
    JoystickConfigPanel* panel = title->inputConfigPanel;
    ASSERT_TRUE(panel->visible);
    const int ticks = title->cog->ticks;
    const float scaleBefore = panel->scale.y;
    for (int i = 0; i < 5; ++i) backend.Step(16);
    EXPECT_EQ(title->cog->ticks, ticks);     // no cog ran
    EXPECT_GT(panel->scale.y, scaleBefore);  // but the overlay (the panel's stretch) did
    OpenInputConfigPanel();                  // already shown: nothing
    panel->Hide(true);
    backend.Step(16);
    backend.Step(16);
    EXPECT_GT(title->cog->ticks, ticks);
}

// Player 1 on the keyboard leaves the input panel with CANCEL and ACCEPT on
// "EXIT", then presses keys one tick apart while the panel closes (300 ms).
// None of them reaches its menus: the panel reopens on the device row, waiting
// for nothing, and every key is what it was.
TEST_F(ExtendedStageTest, AClosingInputPanelTakesNoInput) {
    const struct {
        const char* name;
        std::vector<int> keys;
    } cases[] = {
        {"a second ACCEPT chooses the device row", {kKeySpace}},
        {"DOWN, ACCEPT and a key bind UP", {kKeyS, kKeySpace, kKeyL}},
    };
    StartOnTitle();
    ASSERT_TRUE(AssignDevice(1, kKeyboardDeviceName));
    JoystickConfigPanel* panel = title->inputConfigPanel;
    JoystickConfigMenu* menu = panel->player1Menu;
    auto stepUntil = [this](auto done) {
        for (int i = 0; i < 60 && !done(); ++i) backend.Step(16);
        return done();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenInputConfigPanel();
        ASSERT_TRUE(stepUntil([&] { return !panel->IsAnimating(); }));
        for (int key :
             {static_cast<int>(kKeyCtrl), kKeySpace}) {  // CANCEL jumps to "EXIT", ACCEPT closes
            backend.TapKey(key);
            backend.Step(16);
        }
        ASSERT_TRUE(panel->IsClosing());
        for (int key : c.keys) {
            backend.TapKey(key);
            backend.Step(16);
            ASSERT_TRUE(panel->IsClosing());
        }
        ASSERT_TRUE(stepUntil([&] { return !panel->visible; }));
        EXPECT_EQ(player1Data->inputMapping->GetKeyName(kActionUp), "W");

        OpenInputConfigPanel();
        ASSERT_TRUE(stepUntil([&] { return !panel->IsAnimating(); }));
        EXPECT_FALSE(menu->IsWaiting());
        EXPECT_EQ(menu->GetSelectedIndex(), JoystickConfigMenu::kDeviceRow);
        EXPECT_EQ(player1Data->inputMapping->GetDeviceName(), kKeyboardDeviceName);
        // The open panel still takes its keys: DOWN reaches "UP".
        backend.TapKey(kKeyS);
        backend.Step(16);
        EXPECT_EQ(menu->GetSelectedIndex(), JoystickConfigMenu::kFirstActionRow);
        panel->Hide(true);
        backend.Step(16);
    }
}

TEST_F(ExtendedStageTest, TheHitThatGivesADeviceSkipsThatTick) {
    StartOnTitle();
    const int ticks = title->cog->ticks;
    backend.TapKey(kKeySpace);
    backend.Step(16);
    ASSERT_TRUE(player1Data->inputMapping);
    EXPECT_EQ(player1Data->inputMapping->GetDeviceName(), kKeyboardDeviceName);
    EXPECT_EQ(title->cog->ticks, ticks);
    EXPECT_TRUE(title->player1Toast->visible);
    EXPECT_NE(title->player1Toast->content, nullptr);
    backend.Step(16);
    EXPECT_EQ(title->cog->ticks, ticks + 1);
}

TEST_F(ExtendedStageTest, ThePromptBlinksOnlyWhilePlayerTwoIsAwaited) {
    StartOnTitle();
    backend.TapKey(kKeySpace);
    backend.Step(16);  // player 1 on the keyboard
    BlinkingLabel* prompt = title->pressAnyKeyLabel;
    for (int mode : {kGameModeNone, kGameModeSingle}) {
        gameMode = mode;
        for (int i = 0; i < 70; ++i) {
            backend.Step(16);
            ASSERT_FALSE(prompt->enabled || prompt->visible) << "mode " << mode;
        }
    }
    gameMode = kGameModeTwoPlayers;
    int shown = 0;
    for (int i = 0; i < 125; ++i) {  // two seconds: visible about half of the time
        backend.Step(16);
        EXPECT_TRUE(prompt->enabled);
        shown += prompt->visible;
    }
    EXPECT_GT(shown, 50);
    EXPECT_LT(shown, 75);
    backend.TapKey(kKeyUpArrow);
    backend.Step(16);
    ASSERT_TRUE(player2Data->inputMapping);
    backend.Step(16);
    EXPECT_FALSE(prompt->enabled || prompt->visible);
}

TEST_F(ExtendedStageTest, ToastsShowOnlyOnExtendedStages) {
    StartOnTitle();
    ShowPlayerToast(2, DeviceIcon(""));
    EXPECT_TRUE(title->player2Toast->visible);
    EXPECT_FALSE(title->player1Toast->visible);

    // A plain stage (the intro, the credits) has no toasts: the content is dropped.
    game->stages = [](int) {
        auto s = std::make_unique<ProbeStage>();
        s->New(1);
        return s;
    };
    game->pendingStageId = kStageCredits;
    backend.Step(16);
    EXPECT_EQ(CurrentExtendedStage(), nullptr);
    ShowPlayerToast(1, DeviceIcon(kKeyboardDeviceName));
    OpenInputConfigPanel();
}

}  // namespace
