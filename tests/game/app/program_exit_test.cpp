// A program that ends through exit with the game's globals made (the fonts and
// their pages, a texture in the registry, the input devices, the game data)
// ends cleanly: no exit handler reaches a static that is already gone. The
// exit runs in a child process, so a sanitizer report or a crash shows as an
// abnormal end (the sanitizer builds abort on a report).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "framework/display/packed_image.h"
#include "framework/display/texture.h"
#include "framework/display/texture_registry.h"
#include "framework/text/font.h"
#include "game/app/game_setup.h"
#include "platform/headless/headless_backend.h"

namespace {

// Made as the game makes them, plus one texture of the data folder held from
// nowhere but the registry.
void MakeGameGlobals() {
    usePackedImages = true;  // as the game reads the built data folder
    InitGameGlobals();
    if (!pressStartFont || pressStartFont->pages.empty() || !GetTexture("msgbox.png")->image)
        std::_Exit(3);  // no data folder: nothing to show
}

TEST(ProgramExit, ExitWithTheGameGlobalsMadeEndsCleanly) {
    const struct {
        const char* name;
        bool backendGone;  // the backend destroyed before the exit, as main does
    } cases[] = {{"backend installed", false}, {"backend gone", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EXIT(
            {
                auto backend = std::make_unique<HeadlessBackend>();
                MakeGameGlobals();
                if (c.backendGone) backend.reset();
                std::exit(0);
            },
            ::testing::ExitedWithCode(0), ::testing::Not(::testing::HasSubstr("Sanitizer")));
    }
}

}  // namespace
