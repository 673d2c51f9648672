/*
 * Ties one tween to one named float property of an image: an enabled update advances the running
 * tween and writes its value through SetFloatProperty.
 */
#include "framework/display/widgets/static_image_with_tween.h"

std::unique_ptr<StaticImageWithTween> StaticImageWithTween::New(TexturePtr texture,
                                                                std::shared_ptr<Tween> tween,
                                                                const std::string& propertyName) {
    auto image = std::make_unique<StaticImageWithTween>();
    image->Init(std::move(texture));
    image->tween = std::move(tween);
    image->propertyName = propertyName;
    if (image->tween) image->tween->Restart();
    return image;
}

void StaticImageWithTween::Update(int ms) {
    GDO::Update(ms);
    // IsRunning is tested before the step, so the value reached by the step that ends the tween is
    // still written.
    if (enabled && tween && tween->IsRunning()) {
        tween->Update(ms);
        StaticImage::SetFloatProperty(propertyName, tween->GetValue());
    }
}
