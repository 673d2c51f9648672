// A static image with a tween of its own driving one named property.
#pragma once

#include <memory>
#include <string>

#include "framework/display/static_image.h"
#include "framework/tween/tween.h"

class StaticImageWithTween : public StaticImage {
  public:
    std::shared_ptr<Tween> tween;
    std::string propertyName;

    // Restarts the tween.
    static std::unique_ptr<StaticImageWithTween> New(TexturePtr texture,
                                                     std::shared_ptr<Tween> tween,
                                                     const std::string& propertyName);
    // The children, then (when enabled and the tween runs) one tween step
    // applied to the property.
    void Update(int ms) override;
};
