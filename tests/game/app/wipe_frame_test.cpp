// The wipe through the windowed backend: the 221 rhombi of a frame reach the
// driver in one draw call, from one reused array, without a heap allocation.
#include <gtest/gtest.h>

#include "game/app/game_setup.h"
#include "game/app/quarn.h"
#include "platform/gl/gl_backend.h"
#include "tests/support/allocation_counter.h"

// The software GL driver frees with free() some blocks it took through the
// counting operator new; under AddressSanitizer that is the driver's business.
extern "C" const char* __asan_default_options() {
    return "alloc_dealloc_mismatch=0";
}

namespace {

TEST(WipeFrame, OneDrawCallAndNoAllocationPerFrame) {
    WindowOptions o;
    o.visible = false;
    o.allowVerticalSync = false;
    o.exitOnClose = false;
    GlBackend gl(o);
    {
        QUARN game;
        game.New();
        Game::SetVirtualResolution(QUARN::kVirtualWidth, QUARN::kVirtualHeight);
        const float* vertices = game.transitionVertices.data();
        // Each frame half way through a closing wipe, however long the last one took.
        auto frame = [&] {
            game.StartTransition(QUARN::kTransitionClosing, kNoStage);
            game.transitionStart -= QUARN::kWipeDuration / 2;
            gl.BeginFrame();
            gl.ResetDrawCallCount();
            game.OnRender();
            gl.Flush();
            const int calls = gl.DrawCallCount();
            gl.Present();
            return calls;
        };
        for (int i = 0; i < 3; ++i) frame();
        const long long before = AllocationCount();
        EXPECT_EQ(frame(), 1);
        for (int i = 0; i < 5; ++i) frame();
        EXPECT_EQ(AllocationCount(), before);
        EXPECT_EQ(game.transitionVertices.data(), vertices);
        EXPECT_EQ(game.transitionState, QUARN::kTransitionClosing);
    }
    ReleaseGameGlobals();
}

}  // namespace
