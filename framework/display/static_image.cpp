#include "framework/display/static_image.h"

#include <algorithm>
#include <cmath>

std::unique_ptr<StaticImage> StaticImage::New(TexturePtr texture) {
    auto image = std::make_unique<StaticImage>();
    image->Init(std::move(texture));
    return image;
}

StaticImage* StaticImage::Init(TexturePtr newTexture) {
    GDO::New();
    texture = std::move(newTexture);
    frame = 0;
    return this;
}

int StaticImage::SetFrame(int newFrame) {
    frame = std::clamp(newFrame, 0, std::max(FrameCount() - 1, 0));
    return frame;
}

float StaticImage::Width() {
    return texture && texture->image ? static_cast<float>(ImageFrameWidth(texture->image)) : 0.0f;
}

float StaticImage::Height() {
    return texture && texture->image ? static_cast<float>(ImageFrameHeight(texture->image)) : 0.0f;
}

void StaticImage::Draw() {
    if (texture && texture->image) DrawImageFrame(texture->image, 0, 0, frame);
}

bool StaticImage::SetFloatProperty(const std::string& propertyName, float value) {
    if (propertyName == "textureframe") {
        // Truncated toward zero; values far outside int range land on an end,
        // and a NaN (a tween over a zero range) leaves the frame as it is.
        if (std::isnan(value)) return true;
        const float clamped = std::clamp(value, -1.0e9f, 1.0e9f);
        SetFrame(static_cast<int>(clamped));
        return true;
    }
    return GDO::SetFloatProperty(propertyName, value);
}

void StaticImage::Free() {
    GDO::Free();
    if (texture) texture->Free();
    texture = nullptr;
}
