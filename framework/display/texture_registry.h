// The one registry of textures, by id in creation order. Ids count up over the
// whole run and are never given out again.
#pragma once

#include <string>

#include "framework/display/texture.h"

// The first registered texture with this path and exactly this frame count,
// or a new one (which registers itself).
TexturePtr GetTexture(const std::string& path, int frames = 1);
// Stores the texture under the next id and returns that id.
int RegisterTexture(const TexturePtr& texture);
// True when an entry with that id was removed.
bool UnregisterTexture(int id);
// Draws every new texture once (while a stage loads or settles, from
// Game::Render), so none is drawn for the first time during play.
void WarmUpRegisteredTextures();

// The registered texture under an id, or null.
TexturePtr FindTexture(int id);
int RegisteredTextureCount();
// Releases every registered texture's image, persistent ones too, and empties
// the registry (end of the program, test teardown). Ids keep counting.
void ClearTextureRegistry();
