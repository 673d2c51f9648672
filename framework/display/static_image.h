// A display object showing one frame of a texture, centred on its position.
#pragma once

#include <memory>
#include <string>

#include "framework/display/gdo.h"
#include "framework/display/texture.h"

class StaticImage : public GDO {
  public:
    TexturePtr texture;  // may be null
    int frame = 0;

    static std::unique_ptr<StaticImage> New(TexturePtr texture);
    // Sets the fields of a freshly made object (for derived classes).
    StaticImage* Init(TexturePtr newTexture);

    void SetTexture(TexturePtr newTexture) { texture = std::move(newTexture); }
    // Clamped to the frames; returns the frame stored.
    int SetFrame(int newFrame);
    int FrameCount() const { return texture ? texture->frameCount : 0; }

    float Width() override;
    float Height() override;
    void Draw() override;
    // "textureframe" picks a frame; everything else is a display-object property.
    bool SetFloatProperty(const std::string& propertyName, float value) override;
    // Frees the subtree, then the texture.
    void Free() override;
};
