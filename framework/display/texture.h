// A picture of the game: an image file loaded once as a strip of equally wide
// frames. Textures are shared: the registry (texture_registry.h) and every
// holder (static images, tile sets, fonts) keep a TexturePtr, so a texture
// freed by one holder stays a valid object, without image, for the others.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/interfaces.h"
#include "platform/platform.h"

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

class Texture : public Object, public Resource {
  public:
    bool isNew = true;   // until WarmUpTextures has drawn it once
    ImageHandle image;   // none when the file could not be read
    int frameCount = 1;  // at least 1
    std::string path;    // as given; ":" + name + ":" for one made from pixels
    bool persistent = false;
    int id = -1;  // its key in the registry

    // Loads the file (its packed form when usePackedImages is set) and
    // registers the texture, also when the file cannot be read.
    static TexturePtr New(const std::string& path, int frames = 1, bool persistent = false);
    // A texture from 0xAARRGGBB pixels, width ints per row.
    static TexturePtr New(const std::vector<std::uint32_t>& pixels, int width, int height,
                          const std::string& name, bool persistent, int frames);

    // Leaves the registry and releases the image; nothing for a persistent
    // texture. Safe to call any number of times.
    void Free() override;

    ImageHandle GetImage() const { return image; }
    int FrameCount() const { return frameCount; }
    const std::string& GetPath() const { return path; }
};
