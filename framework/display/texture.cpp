/*
 * Makes textures from an image file or a pixel array, registers them and releases their images. A
 * failed load still gives a registered texture, so the image has to be checked before use. The
 * registry holds its own share of each texture, which therefore lives until that entry is gone and
 * the other holders have let go.
 */
#include "framework/display/texture.h"

#include "framework/display/packed_image.h"
#include "framework/display/texture_registry.h"

TexturePtr Texture::New(const std::string& path, int frames, bool persistent) {
    auto texture = std::make_shared<Texture>();
    texture->isNew = true;
    texture->path = path;
    texture->frameCount = frames > 1 ? frames : 1;
    if (usePackedImages) {
        texture->image =
            LoadPackedImageStrip(PackedImagePath(path), texture->frameCount, kImageCentreHandle);
    } else {
        texture->image = LoadImageStrip(path, texture->frameCount, kImageCentreHandle);
    }
    texture->persistent = persistent;
    texture->id = RegisterTexture(texture);
    return texture;
}

TexturePtr Texture::New(const std::vector<std::uint32_t>& pixels, int width, int height,
                        const std::string& name, bool persistent, int frames) {
    auto texture = std::make_shared<Texture>();
    texture->isNew = true;
    texture->path = ":" + name + ":";
    texture->frameCount = frames > 1 ? frames : 1;
    // Multiplied in 64 bits, because frames times width can pass the int range: 70000 frames of
    // 70000 pixels make 4.9 billion. A strip that is too wide gets no surface and so no image.
    const long long surfaceWidth = static_cast<long long>(texture->frameCount) * width;
    SurfaceHandle surface;
    if (surfaceWidth > 0 && surfaceWidth <= kMaxImageSide) {
        surface = CreateSurface(static_cast<int>(surfaceWidth), height);
    }
    if (surface) {
        texture->image = ImageFromSurface(texture->frameCount, kImageCentreHandle, surface);
        // The platform refuses rows that the array does not hold.
        if (texture->image) {
            WriteSurfacePixels(surface, pixels.data(), pixels.size(), 0, 0, width, height, 0,
                               width);
        } else {
            // No image was made from the surface, so it is released here.
            ReleaseSurface(surface);
        }
    }
    texture->persistent = persistent;
    texture->id = RegisterTexture(texture);
    return texture;
}

// The caller must hold a TexturePtr during the call, since removing the registry's share could
// otherwise destroy this object before the image is released.
void Texture::Free() {
    if (persistent) return;
    // Only our own entry: the id may already be gone, and is never reused.
    if (FindTexture(id).get() == this) UnregisterTexture(id);
    // Clearing the handle makes a repeated call skip the release.
    if (image) {
        ReleaseImage(image);
        image = {};
    }
}
