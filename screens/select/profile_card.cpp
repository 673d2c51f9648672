/*
 * Builds a black card of titles and profile texts that slides in from one side of the screen and
 * out again. Two tweens in the caller's engine drive the same x, where 0 is the resting place and
 * 1 is off screen; SlideIn and SlideOut start one and stop the other. Their events come back to
 * OnEvent, which switches the card's visibility.
 */
#include "screens/select/profile_card.h"

#include <memory>
#include <utility>

#include "framework/app/events.h"
#include "framework/text/font.h"
#include "framework/text/label_variants.h"
#include "framework/tween/eases.h"
#include "game/data/char_profile.h"

namespace {

constexpr float kBoxWidth = 160;
constexpr float kLineHeight = 22;

struct CardRow {
    const char* title;  // null for a field
    const char* fieldName;
    int lines;
    float y;
};

// The gap from a title to its field grows with the field's lines: 20 for one, 30 or 32 for two and
// 64 for five. A changed line count therefore needs a new y as well.
constexpr CardRow kRows[] = {
    {"NAME", nullptr, 0, -160},      {nullptr, "CHAR_NAME", 1, -140},
    {"NICKNAMES", nullptr, 0, -110}, {nullptr, "CHAR_NICKNAMES", 2, -80},
    {"JOB", nullptr, 0, -38},        {nullptr, "CHAR_JOB", 2, -6},
    {"BIO", nullptr, 0, 36},         {nullptr, "CHAR_BIO", 5, 100},
};

}  // namespace

std::unique_ptr<Label> MakeCardTitle(const std::string& text) {
    auto label = std::make_unique<LabelWithShadow>();
    label->New(pressStartFont, 0.5f);
    label->hAlign = -1;
    label->SetBoxSize(kBoxWidth, 32);
    label->SetFitMode(1);
    label->SetText(text);
    return label;
}

std::unique_ptr<Label> MakeCardField(const std::string& fieldName, const std::string& text,
                                     int lines) {
    // At least one line is kept, so the box never gets a height of zero; five lines give 5 * 22 =
    // 110.
    if (lines < 1) lines = 1;
    auto label = std::make_unique<Label>();
    label->New(upheavalFont, 1.0f);
    label->SetName(fieldName);
    label->hAlign = -1;
    label->SetBoxSize(kBoxWidth, kLineHeight * static_cast<float>(lines));
    label->tint.Set(255, 220, 0);
    if (lines == 1) {
        label->SetFitMode(2);
    } else {
        label->SetFitMode(0);
        label->vAlign = -1;
        label->SetFontScale(0.5f, 1.0f);
    }
    label->SetText(text);
    return label;
}

// Removes the listener entries also when the card is destroyed without a call to Free, so no event
// reaches a dead object.
ProfileCard::~ProfileCard() {
    RemoveListener(this);
}

ProfileCard* ProfileCard::New(TweenEngine* engine, const std::string& cardName, int side) {
    RectangleGDO::New(kWidth, kHeight, false);
    tint.Set(0, 0, 0);
    const float s = side < 0 ? -1.0f : side > 0 ? 1.0f : 0.0f;
    SetName(cardName);

    auto box = std::make_unique<EmptyGDOContainer>();
    box->New();
    box->cullingOff = true;
    for (const CardRow& row : kRows) {
        auto label = row.title ? MakeCardTitle(row.title)
                               : MakeCardField(row.fieldName, "<UNKNOWN>", row.lines);
        box->AddChildAt(std::move(label), -1, 0, row.y);
    }
    content = AddChild(std::move(box));

    // For a card 200 wide on the right, restX is 220. A tween value of 1 adds the width and gives
    // 420, which puts the near edge exactly at 320.
    restX = (320 - width / 2) * s;
    position.Set(restX, 0);
    visible = false;

    auto ease = std::make_shared<LinearEase>();
    auto makeSlide = [&](const std::string& entryName, float from, float to) -> Tween* {
        // Without an engine both tweens stay null, the slides do nothing and the card stays
        // hidden.
        if (!engine) return nullptr;
        auto tween = std::make_unique<Tween>();
        tween->New(from, to, kSlideMs, ease, false, false);
        tween->eventsOn = true;
        Tween* added = engine->AddTween(std::move(tween), entryName);
        engine->Bind(entryName, this, "position.x", width * s, restX);
        return added;
    };
    outTween = makeSlide(cardName + "_bio_out", 0, 1);
    inTween = makeSlide(cardName + "_bio_in", 1, 0);
    if (inTween) AddListener(this, inTween, kTweenStarted);
    if (outTween) AddListener(this, outTween, kTweenPassEnded);
    return this;
}

void ProfileCard::ShowProfile(const CharProfile* profile) {
    if (!content) return;
    struct Field {
        const char* name;
        std::string text;
    };
    const Field fields[] = {
        {"CHAR_NAME", profile ? profile->GetName() : kUnknownProfile},
        {"CHAR_NICKNAMES", profile ? profile->GetNicknames() : kUnknownProfile},
        {"CHAR_JOB", profile ? profile->GetJob() : kUnknownProfile},
        {"CHAR_BIO", profile ? profile->GetBio() : kUnknownProfile},
    };
    // The names must match those in kRows; a field that is not found is skipped.
    for (const Field& field : fields)
        if (auto* label = dynamic_cast<Label*>(content->GetChildByName(field.name)))
            label->SetText(field.text);
}

// A slide out under way is turned round from where it stands: stopped at 0.4, the card runs from
// 0.4 to 0. Otherwise it starts at 1, so a card already at rest would jump off screen first;
// ToggleProfileCard calls this only for a hidden card.
void ProfileCard::SlideIn() {
    if (!inTween || inTween->IsRunning()) return;
    if (outTween && outTween->IsRunning()) {
        inTween->SetRange(outTween->GetValue(), 0);
        outTween->Stop();
    } else {
        inTween->SetRange(1, 0);
    }
    inTween->Restart();
}

void ProfileCard::SlideOut() {
    if (!outTween || !visible || outTween->IsRunning()) return;
    if (inTween && inTween->IsRunning()) {
        outTween->SetRange(inTween->GetValue(), 1);
        inTween->Stop();
    } else {
        outTween->SetRange(0, 1);
    }
    outTween->Restart();
}

void ProfileCard::OnEvent(Object* source, int eventId, Object* data) {
    // The null check matters when there is no engine: a null source would otherwise equal the null
    // tween.
    if (source && source == inTween) visible = true;
    if (source && source == outTween) visible = false;
}

void ProfileCard::Free() {
    RectangleGDO::Free();
    content = nullptr;
    RemoveListener(this);
}
