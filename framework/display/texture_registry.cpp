#include "framework/display/texture_registry.h"

#include <map>
#include <vector>

namespace {

// Never destroyed: what outlives it at exit (a global font, a kept object)
// still frees its textures through it.
std::map<int, TexturePtr>& Registry() {
    static auto* registry = new std::map<int, TexturePtr>();
    return *registry;
}

int nextTextureId = 0;

}  // namespace

TexturePtr GetTexture(const std::string& path, int frames) {
    for (const auto& [id, texture] : Registry()) {
        if (texture->path == path && texture->frameCount == frames) return texture;
    }
    return Texture::New(path, frames, false);
}

int RegisterTexture(const TexturePtr& texture) {
    const int id = nextTextureId++;
    Registry()[id] = texture;
    return id;
}

bool UnregisterTexture(int id) {
    return Registry().erase(id) > 0;
}

void WarmUpRegisteredTextures() {
    for (const auto& [id, texture] : Registry()) {
        if (!texture->isNew || !texture->image) continue;
        for (int f = 0; f < texture->frameCount; ++f) DrawImageFrame(texture->image, 0, 0, f);
        texture->isNew = false;
    }
}

TexturePtr FindTexture(int id) {
    auto it = Registry().find(id);
    return it == Registry().end() ? nullptr : it->second;
}

int RegisteredTextureCount() {
    return static_cast<int>(Registry().size());
}

void ClearTextureRegistry() {
    // Taken out first: releasing must not walk a map that changes.
    std::map<int, TexturePtr> all;
    all.swap(Registry());
    // The handles are cleared as well, so a holder that calls Free later does not release the same
    // image twice.
    for (auto& [id, texture] : all) {
        if (texture->image) {
            ReleaseImage(texture->image);
            texture->image = {};
        }
    }
}
