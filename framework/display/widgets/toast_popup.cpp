#include "framework/display/widgets/toast_popup.h"

#include <algorithm>
#include <utility>

#include "framework/app/events.h"
#include "framework/text/font.h"
#include "framework/text/label.h"
#include "framework/tween/eases.h"

namespace {
// The toast's parent sits at the centre of the 640 x 360 screen.
constexpr float kBottomEdgeY = 180;
constexpr int kHoldMs = 4000;
}  // namespace

ToastPopup* ToastPopup::New(const std::string& title) {
    RectangleGDO::New(200, 48, false);
    tint.Set(64, 64, 64);
    tween.New(height * 0.5f, height * -0.5f, 300, std::make_shared<LinearEase>(), false, true);
    tween.eventsOn = true;
    holdTime = 0;
    AddListener(this, &tween, kAnyEventId);
    visible = false;

    auto label = std::make_unique<Label>();
    label->New(pressStartFont, 1.0f);
    label->boxSize.Set(190, 16);
    label->hAlign = -1;
    label->vAlign = -1;
    label->fitMode = 1;
    label->SetFontScale(0.375f);
    label->SetText(title);
    titleLabel = AddChildAt(std::move(label), -1, 0, -14);
    return this;
}

void ToastPopup::DropContent() {
    // Detached, not freed: the old content may draw with textures that other
    // holders still show. Destroying it takes its listener entries along.
    std::unique_ptr<GDO> old = std::move(storedContent);
    if (content && content->parent == this) old = content->Detach();
    content = nullptr;
}

void ToastPopup::ShowContent(std::unique_ptr<GDO> newContent) {
    DropContent();
    if (newContent) content = AddChildAt(std::move(newContent), -1, 0, 6);
    tween.Restart();
    visible = true;
}

void ToastPopup::SetActive(bool flag) {
    enabled = flag;
    if (!flag) visible = false;
}

void ToastPopup::Update(int ms) {
    position.y = tween.GetValue() + kBottomEdgeY;
    tween.Update(ms);
    if (holdTime > 0) {
        holdTime = std::max(holdTime - ms, 0);
        if (holdTime == 0 && tween.GetValue() != tween.segmentTo) tween.Start();
    }
}

void ToastPopup::OnEvent(Object* source, int eventId, Object* data) {
    if (source != &tween || eventId != kTweenPassEnded) return;
    if (tween.IsRunning()) {
        // The slide-in has just turned back: hold before sliding out.
        tween.Pause();
        holdTime = kHoldMs;
        return;
    }
    visible = false;
    if (content && content->parent == this) storedContent = content->Detach();
}

void ToastPopup::Free() {
    // The children only: a content taken off after the slide-out is no longer
    // part of the tree and is destroyed with the toast.
    GDO::Free();
    titleLabel = nullptr;
    if (content && content != storedContent.get()) content = nullptr;
    RemoveListener(this);
}
