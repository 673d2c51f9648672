// The intro in the real window: the game runs from its start until the
// picture holds (monster up, address whole), then the frame is read back,
// checked and written to intro.png in the build folder.
#include <gtest/gtest.h>

#include <set>

#include "framework/text/label.h"
#include "game/stage/stage_ids.h"
#include "screens/intro/intro_stage.h"
#include "tests/support/window_game.h"

namespace {

IntroStage* Intro(const WindowGame& window) {
    return dynamic_cast<IntroStage*>(window.game->GetStage());
}

TEST(IntroPictureTest, HoldingPictureShowsLogoMonsterAndAddress) {
    WindowGame window("intro_picture_state.txt");
    // The address is whole from 3000 ms; the fade starts at 3500 ms.
    ASSERT_TRUE(window.RunUntil([&] {
        IntroStage* intro = Intro(window);
        auto* url =
            intro ? dynamic_cast<Label*>(intro->GetRoot()->GetChildByName("ZUL_URL")) : nullptr;
        return url && url->boxSize.x >= IntroStage::kUrlWidth;
    })) << "the intro never reached its hold";
    const std::vector<std::uint8_t> canvas = window.Shoot("intro.png");
    window.game->ChangeStage(kNoStage);

    const int w = WindowGame::kWidth, h = WindowGame::kHeight;
    ASSERT_EQ(canvas.size(), static_cast<std::size_t>(w) * h * 4);
    std::set<std::uint32_t> colours;
    int lit = 0;
    for (std::size_t i = 0; i < canvas.size(); i += 4) {
        colours.insert(canvas[i] << 16 | canvas[i + 1] << 8 | canvas[i + 2]);
        lit += canvas[i] | canvas[i + 1] | canvas[i + 2] ? 1 : 0;
    }
    EXPECT_GT(colours.size(), 8u);
    EXPECT_GT(lit, w * h / 50);
    // The address line, near the bottom of the picture, has ink.
    int addressInk = 0;
    for (int y = h * 80 / 100; y < h * 88 / 100; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint8_t* p = &canvas[(static_cast<std::size_t>(y) * w + x) * 4];
            addressInk += p[0] | p[1] | p[2] ? 1 : 0;
        }
    EXPECT_GT(addressInk, 100);
}

}  // namespace
