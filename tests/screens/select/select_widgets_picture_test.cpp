// Both roulettes and a profile card through the real renderer, placed as the
// character select places them, one roster entry locked: the frame is written
// to select_widgets.png in the build folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/display/empty_gdo_container.h"
#include "framework/display/packed_image.h"
#include "framework/display/texture_registry.h"
#include "framework/text/font.h"
#include "game/data/char_roster.h"
#include "game/data/content_lock.h"
#include "game/data/game_globals.h"
#include "platform/gl/gl_backend.h"
#include "screens/select/char_roulette.h"
#include "screens/select/profile_card.h"
#include "tools/common/png_encode.h"

// Builds two roulettes and a card under one bare root, then steps the tween engine and the tree by
// hand, as no game loop runs here. One frame is rendered in a hidden window, read back, saved and
// probed at two points. The shared globals set up at the start are released again at the end.
TEST(SelectWidgetsPictureTest, RoulettesAndCardDrawWhereTheySit) {
    WindowOptions options;
    options.visible = false;
    options.allowVerticalSync = false;
    options.exitOnClose = false;
    GlBackend gl(options);
    gl.SetDataFolder(std::string(QUARN_BUILD_DIR) + "/bin/data");
    usePackedImages = true;
    LoadGlobalFonts();
    InitCharProfiles();
    playerStats = std::make_unique<PlayerStats>();
    GetCharProfile(2)->lock = std::make_unique<ContentLock>(kLockNotImplemented);

    TweenEngine engine;
    engine.New("TWEEN_ENGINE");
    EmptyGDOContainer root;
    root.New();
    auto* left = root.AddChild(std::make_unique<CharRoulette>());
    left->New(0, -55, 60, &engine);
    auto* right = root.AddChild(std::make_unique<CharRoulette>());
    right->New(1, 55, 60, &engine);
    right->RefreshLocks(2);
    auto* card = root.AddChild(std::make_unique<ProfileCard>());
    card->New(&engine, "P2_CARD", 1);
    card->ShowProfile(GetCharProfile(1));
    card->SlideIn();
    // 25 steps of 16 ms make 400 ms, the time given to the card to slide in before the frame is
    // taken.
    for (int t = 0; t < 400; t += 16) {
        engine.Update(16);
        root.Update(16);
    }
    ASSERT_TRUE(card->visible);

    gl.BeginFrame();
    ClearScreen(40, 40, 60);
    PushTransform();
    // The scale comes first, so the offset is doubled too: the root's origin lands at pixel (640,
    // 360).
    ScaleTransform(2, 2);
    TranslateTransform(320, 180);
    root.Render();
    PopTransform();
    gl.Flush();
    // Read before Present, since the back buffer keeps nothing after the swap.
    const std::vector<std::uint8_t> canvas = gl.ReadCanvas();
    gl.Present();
    const int w = ScreenWidth(), h = ScreenHeight();
    // Four bytes per pixel; the lookup below indexes the canvas without a check of its own.
    ASSERT_EQ(canvas.size(), static_cast<std::size_t>(w) * h * 4);
    EXPECT_TRUE(
        WritePngFile(std::string(QUARN_BUILD_DIR) + "/select_widgets.png", w, h, 4, canvas));

    // The card is black at its place by the right edge, the faces drawn in the middle.
    auto pixel = [&](int vx, int vy) {
        const std::uint8_t* p = &canvas[(static_cast<std::size_t>(vy * 2) * w + vx * 2) * 4];
        return (p[0] << 16) | (p[1] << 8) | p[2];
    };
    EXPECT_EQ(pixel(630, 10), 0);
    // The left roulette sits at (-55, 60) from (320, 180), which is this point; the clear colour
    // here would mean nothing was drawn.
    EXPECT_NE(pixel(265, 240), (40 << 16) | (40 << 8) | 60);

    // The tree goes before the engine, whose address its widgets were given.
    root.Free();
    engine.Free();
    GetCharProfile(2)->lock.reset();
    playerStats.reset();
    FreeGlobalFonts();
    ClearTextureRegistry();
    usePackedImages = false;
}
