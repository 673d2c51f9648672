// A container that opens and closes by stretching its content vertically from
// nothing to full height with a springy tween. The pause menu, the input
// configuration, the statistics and the lock notices are panels.
#pragma once

#include <memory>

#include "framework/display/empty_gdo_container.h"
#include "framework/tween/tween.h"

class Panel : public EmptyGDOContainer {
  public:
    // Drives scale.y; its events stay off.
    Tween tween;
    // From an animated Show or Hide until the update after its tween stopped.
    bool animating = false;
    // The one content object, also a child (owned by the child list).
    GDO* content = nullptr;

    // Starts closed: invisible, disabled, scale.y 0. A null content is allowed.
    Panel* New(std::unique_ptr<GDO> newContent);

    // Opens the panel, at once (ending a stretch that runs) or with the 300 ms stretch.
    virtual void Show(bool instant);
    // Closes the panel; the update that sees the closed scale hides and disables it.
    virtual void Hide(bool instant);

    // The content's size; 0 without content.
    float Width() override;
    float Height() override;

    bool IsAnimating() const { return animating; }
    bool IsShown() const { return visible; }
    // From a Hide until the update that hides the panel: still drawn, on its way out.
    bool IsClosing() const {
        return visible && (tween.IsRunning() ? tween.segmentTo < 1.0f : scale.y != 1.0f);
    }

    // Only while enabled: the children, then the stretch.
    void Update(int ms) override;
    // The stretch alone, without the children: what a panel on its way out
    // still does while its owner gives it no input (see IsClosing).
    void UpdateStretch(int ms);
    // Releases the content with the other children and forgets it.
    void Free() override;
};
