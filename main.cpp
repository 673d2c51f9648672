// QUARN: builds the application and hands it to the platform's main loop.
#include "game/app/game_setup.h"
#include "game/app/quarn.h"
#include "platform/gl/gl_backend.h"

int main() {
    int status = 0;
    {
        QUARN game;
        game.New();
        GlBackend backend;
        status = backend.Run(game);
    }
    ReleaseGameGlobals();
    return status;
}
