/*
 * Builds the credits as one tall column of labels under the root container, then moves that
 * container up by a fixed amount per update. AddHeading and AddName share nextY as a running
 * cursor, so the order of calls in LoadStep is the order on screen. EndScroll works from the final
 * nextY, so it is meaningful only after loading. OnUpdate scrolls until that point and from then
 * on waits for a key.
 */
#include "screens/credits/credits_stage.h"

#include <cmath>

#include "framework/app/game.h"
#include "framework/app/random.h"
#include "framework/input/input_mapping.h"
#include "framework/text/font.h"
#include "framework/text/label.h"
#include "framework/text/label_variants.h"
#include "game/data/game_globals.h"
#include "game/stage/stage_ids.h"

namespace {

constexpr float kHeadingSpace = 50;
constexpr float kNameSpace = 20;
constexpr float kPromptBelowLastLine = 180;
// The prompt stops this far above the screen's centre.
constexpr float kPromptStopAboveCentre = 10;
constexpr int kPromptBlinkMs = 1000;

constexpr const char* kJobTitles[] = {
    "FREELANCE PIRATE EXPERT",
    "PROFESSIONAL PIRATE RESEARCHER",
    "PIRATE PARLANCE CONSULTANT",
    "PIRATE LINGO CONNOISSEUR",
};

// The people credited and thanked.
constexpr const char* kDirector = "MARA VELLIN";
constexpr const char* kIllustrator = "TOBIAS ORR (TOBS)";
constexpr const char* kInterfaceDesigner = "INES KALDER (INKY)";
constexpr const char* kLogoDesigner = "INES KALDER";
constexpr const char* kPirateExpert = "RUPERT HALE";
constexpr const char* kThanked[] = {"SOFIA MARCH", "DENIS OKORO", "LENA BRUNT"};
constexpr const char* kCompany = "THE LANTERN ROOM CAFE";

}  // namespace

CreditsStage* CreditsStage::New() {
    Stage::New(1);
    scroll = 0;
    nextY = 0;
    return this;
}

// Advances nextY before placing the label, so the first heading sits at y = 50 and the name after
// it at 70.
std::unique_ptr<Label> CreditsStage::AddHeading(const std::string& text) {
    auto label = std::make_unique<Label>();
    label->New(upheavalFont, 1.0f);
    label->fitMode = 1;
    label->SetText(text);
    nextY += kHeadingSpace;
    label->position.Set(0, nextY);
    return label;
}

std::unique_ptr<Label> CreditsStage::AddName(const std::string& text) {
    auto label = std::make_unique<Label>();
    label->New(pressStartFont, 1.0f);
    label->fitMode = 1;
    label->tint.Set(200, 200, 200);
    label->fontScale.Set(0.3f, 0.4f);
    label->SetText(text);
    nextY += kNameSpace;
    label->position.Set(0, nextY);
    return label;
}

// The random value times 4, floored, is the index: 0.6 gives 2.4, then 2. The clamp to 0..3 keeps
// a value of exactly 1.0 inside the table. Both the 4 and the 3 must follow the length of
// kJobTitles.
std::string CreditsStage::RandomJobTitle() {
    const int i = static_cast<int>(std::floor(RandomUnit() * 4));
    return kJobTitles[i < 0 ? 0 : (i > 3 ? 3 : i)];
}

void CreditsStage::LoadStep(int step) {
    if (step != 0) return;
    GDO* root = GetRoot();
    root->AddChild(AddHeading("DIRECTED BY"));
    root->AddChild(AddName(kDirector));
    root->AddChild(AddHeading("CHARACTER DESIGN & ILLUSTRATIONS"));
    root->AddChild(AddName(kIllustrator));
    root->AddChild(AddHeading("UI DESIGN"));
    root->AddChild(AddName(kInterfaceDesigner));
    root->AddChild(AddName(kDirector));
    root->AddChild(AddHeading("SPRITES & ANIMATION"));
    root->AddChild(AddName(kDirector));
    root->AddChild(AddHeading("QUARN LOGO"));
    root->AddChild(AddName(kLogoDesigner));
    root->AddChild(AddHeading("PROGRAMMING"));
    root->AddChild(AddName(kDirector));
    root->AddChild(AddHeading(RandomJobTitle()));
    root->AddChild(AddName(kPirateExpert));
    root->AddChild(AddHeading("SPECIAL THANKS"));
    for (const char* name : kThanked) root->AddChild(AddName(name));
    root->AddChild(AddName(kCompany));

    auto prompt = std::make_unique<BlinkingLabel>();
    prompt->New(pressStartFont, 1.0f, 1.0f);
    prompt->period = kPromptBlinkMs;
    prompt->fontScale.Set(0.45f, 0.5f);
    prompt->SetText("PRESS ANY KEY");
    // Placed from nextY without advancing it: 8 headings and 12 names bring nextY to 640, so the
    // prompt sits at 820.
    root->AddChildAt(std::move(prompt), -1, 0, nextY + kPromptBelowLastLine);

    scroll = kStartScroll;
    root->position.y = kStartScroll;
}

// With nextY at 640 this is -180 - 640 - 10 = -830, which leaves the prompt at 820 - 830 = -10.
float CreditsStage::EndScroll() const {
    return -kPromptBelowLastLine - nextY - kPromptStopAboveCentre;
}

void CreditsStage::OnUpdate(int ms) {
    Stage::OnUpdate(kFixedStepMs);
    const float end = EndScroll();
    // The previous update's step can overshoot the end, so scroll is pulled back before it is
    // used. Only the container gets the floored value; scroll keeps its fraction, so steps of 0.8
    // add up correctly.
    if (scroll < end) scroll = end;
    GetRoot()->position.y = std::floor(scroll);

    const InputMapping* mapping = player1Data ? player1Data->inputMapping.get() : nullptr;
    const bool hasDevice = mapping && mapping->GetDevice();
    Game* game = Game::Instance();
    if (scroll > end) {
        // One step per update, not a loop: the scroll takes its time.
        scroll -= kScrollStep;
        // Without a device the credits still scroll to the end, but cannot be sped up or left.
        if (!hasDevice) return;
        if (mapping->IsButtonDown(kActionAccept)) {
            scroll -= kFastExtraStep;
        } else if (mapping->IsButtonDown(kActionCancel)) {
            if (game) game->RequestStage(kStageTitle);
        }
        return;
    }
    if (hasDevice && !mapping->GetHitKeyName().empty() && game) game->RequestStage(kStageTitle);
}
