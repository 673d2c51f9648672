// The title through the real renderer: the game runs on its own clock in a
// hidden window, player 1 joins, and each state of the screen is written to
// the build folder as a PNG (title_prompt.png, title_menu.png,
// title_stats.png, title_locked_entry.png); once warmed up it
// allocates nothing per tick or frame.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "framework/display/texture_registry.h"
#include "game/app/game_setup.h"
#include "game/app/quarn.h"
#include "game/data/game_globals.h"
#include "game/stage/device_assignment.h"
#include "game/stage/stage_ids.h"
#include "platform/gl/gl_backend.h"
#include "screens/menu/multi_menu_option.h"
#include "screens/title/title_stage.h"
#include "tests/support/allocation_counter.h"
#include "tools/common/png_encode.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

class TitleWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        WindowOptions options;
        options.visible = false;
        options.allowVerticalSync = false;
        options.exitOnClose = false;
        backend = std::make_unique<GlBackend>(options);
        backend->SetDataFolder(std::string(QUARN_BUILD_DIR) + "/bin/data");
        backend->SetStatePath(std::string(QUARN_BUILD_DIR) + "/title_window_state.txt");
        game = std::make_unique<QUARN>();
        game->New();
        // The software renderer of a loaded test machine may never give the 20
        // quick ticks in a row that the settling waits for; it is not tested here.
        game->waitForSettle = false;
        game->OnCreate();
        game->pendingStageId = kStageTitle;
    }
    void TearDown() override {
        game.reset();
        ReleaseGameGlobals();
        ClearTextureRegistry();
        backend.reset();
    }

    // The loop of the platform, one tick and one frame per pass, on the real clock.
    void Run(int ms) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            backend->PollEvents();
            game->OnUpdate();
            backend->BeginFrame();
            game->OnRender();
            backend->Present();
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
    }
    bool RunUntilTitleRuns() {
        for (int i = 0; i < 600; ++i) {
            Run(100);
            if (game->pendingStageId == kNoStage && Title() && game->loadProgress >= 100 &&
                game->transitionState == QUARN::kTransitionNone)
                return true;
        }
        return false;
    }
    TitleStage* Title() const { return dynamic_cast<TitleStage*>(game->GetStage()); }

    // One more frame, read back before it is shown (the back buffer keeps
    // nothing after the swap).
    std::vector<std::uint8_t> NextFrame() {
        backend->BeginFrame();
        game->OnRender();
        std::vector<std::uint8_t> rgba = backend->ReadCanvas();
        backend->Present();
        return rgba;
    }
    // Writes the next frame; returns how many distinct colours it shows (coarsely).
    int Shoot(const std::string& name) {
        const std::vector<std::uint8_t> rgba = NextFrame();
        EXPECT_TRUE(
            WritePngFile(std::string(QUARN_BUILD_DIR) + "/" + name, kWidth, kHeight, 4, rgba));
        std::vector<bool> seen(512, false);
        int distinct = 0;
        for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
            const int key = (rgba[i] >> 5) << 6 | (rgba[i + 1] >> 5) << 3 | (rgba[i + 2] >> 5);
            if (!seen[static_cast<std::size_t>(key)]) {
                seen[static_cast<std::size_t>(key)] = true;
                ++distinct;
            }
        }
        return distinct;
    }
    // The next frame's pixel at a virtual-screen point (640 x 360 scaled by 2).
    std::uint32_t PixelAt(int vx, int vy) {
        const std::vector<std::uint8_t> rgba = NextFrame();
        const std::size_t i = (static_cast<std::size_t>(vy * 2) * kWidth + vx * 2) * 4;
        return static_cast<std::uint32_t>(rgba[i]) << 16 | rgba[i + 1] << 8 | rgba[i + 2];
    }

    std::unique_ptr<GlBackend> backend;
    std::unique_ptr<QUARN> game;
};

}  // namespace

TEST_F(TitleWindowTest, EachStateOfTheTitleIsDrawn) {
    ASSERT_TRUE(RunUntilTitleRuns());
    Run(500);
    EXPECT_GT(Shoot("title_prompt.png"), 8);

    ASSERT_TRUE(AssignDevice(1, kKeyboardDeviceName));
    Run(900);
    ASSERT_TRUE(Title()->GetRoot()->GetChildByName("GAMEMENU")->visible);
    EXPECT_GT(Shoot("title_menu.png"), 8);
    // Warmed up, a second of ticks and frames allocates nothing.
    const long long before = AllocationCount();
    Run(1000);
    EXPECT_EQ(AllocationCount() - before, 0);

    Title()->OnOptionSelected(kOptionPlayerStats);
    Run(600);
    EXPECT_GT(Shoot("title_stats.png"), 4);
    // The panel's black box covers the middle of the screen, left of the icons.
    EXPECT_EQ(PixelAt(100, 215), 0u);
    Title()->statsPanel->Hide(true);
    Run(100);

    // The multi-choice entry on its locked alternative, drawn grey.
    Title()->SelectOption(2, 1);
    Run(600);
    auto* setup = dynamic_cast<MultiMenuOption*>(Title()->ShownOption());
    ASSERT_NE(setup, nullptr);
    setup->Previous();
    Title()->RefreshOptionLabel(false);
    ASSERT_EQ(setup->GetText(), "SCREEN ADJUST");
    Run(100);
    EXPECT_GT(Shoot("title_locked_entry.png"), 8);
}
