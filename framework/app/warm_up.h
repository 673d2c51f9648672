// The hook through which Game::Render warms up newly registered textures while
// a stage loads or settles. The texture registry installs its warm-up function
// when it registers its first texture; without one, nothing is warmed.
#pragma once

using WarmUpFunction = void (*)();

void SetWarmUpFunction(WarmUpFunction function);
// Calls the installed function, if any.
void WarmUpTextures();
