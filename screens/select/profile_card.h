// A character's profile on the character select: a black card of 200 x 360 at
// one screen edge with the display name, nicknames, job and biography under
// four headings. It slides out beyond its edge and back in; a slide in either
// direction takes over from the other where the card stands.
#pragma once

#include <string>

#include "framework/app/interfaces.h"
#include "framework/display/empty_gdo_container.h"
#include "framework/display/rectangle_gdo.h"
#include "framework/text/label.h"
#include "framework/tween/tween.h"
#include "framework/tween/tween_engine.h"

class CharProfile;

class ProfileCard : public RectangleGDO, public EventListener {
  public:
    static constexpr float kWidth = 200;
    static constexpr float kHeight = 360;
    static constexpr int kSlideMs = 300;
    // What the fields show for no profile.
    static constexpr const char* kUnknownProfile = "???????????";

    ProfileCard() = default;
    ~ProfileCard() override;

    // At the left screen edge for a negative side, the right one for a
    // positive side; hidden. The slide tweens go into the stage's engine.
    ProfileCard* New(TweenEngine* engine, const std::string& cardName, int side);

    // The four fields; a null profile shows question marks in each.
    void ShowProfile(const CharProfile* profile);
    void SlideIn();
    void SlideOut();

    // Visible from the start of a slide-in to the end of a slide-out.
    void OnEvent(Object* source, int eventId, Object* data) override;
    void Free() override;

    // The x at which the card touches its screen edge.
    float RestX() const { return restX; }

    EmptyGDOContainer* content = nullptr;
    Tween* outTween = nullptr;  // owned by the engine
    Tween* inTween = nullptr;   // owned by the engine

  private:
    float restX = 0;
};

// A heading of the card: the small font with a shadow, left-aligned, one line.
std::unique_ptr<Label> MakeCardTitle(const std::string& text);
// A field of the card in the main font and yellow, `lines` (at least 1) high:
// one line is scaled into its box, more are wrapped at half width.
std::unique_ptr<Label> MakeCardField(const std::string& fieldName, const std::string& text,
                                     int lines);
