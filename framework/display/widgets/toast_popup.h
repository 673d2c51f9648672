// A small dark box with a title line that slides in at the bottom of the
// screen, holds for 4000 ms and slides out, showing one content object (a
// player's input device).
#pragma once

#include <memory>
#include <string>

#include "framework/app/interfaces.h"
#include "framework/display/rectangle_gdo.h"
#include "framework/tween/tween.h"

class Label;

class ToastPopup : public RectangleGDO, public EventListener {
  public:
    // The slide: in, turn (paused for the hold), out. Its events are on.
    Tween tween;
    // The object shown in the box; a child while the toast is up.
    GDO* content = nullptr;
    Label* titleLabel = nullptr;  // a child
    int holdTime = 0;             // ms left to stay in place

    // Hidden until ShowContent.
    ToastPopup* New(const std::string& title);
    // Replaces the content and slides in again from below, whatever the phase.
    // The old content is detached and destroyed, never freed (its textures may
    // be shared). A null content drops the old one and slides an empty box.
    void ShowContent(std::unique_ptr<GDO> newContent);
    void SetActive(bool flag);

    // The slide and the hold; the children are not updated.
    void Update(int ms) override;
    void OnEvent(Object* source, int eventId, Object* data) override;
    void Free() override;

  private:
    // The content after the slide-out: off the child list, still kept.
    std::unique_ptr<GDO> storedContent;
    void DropContent();
};
