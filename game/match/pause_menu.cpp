#include "game/match/pause_menu.h"

#include "framework/app/game.h"
#include "framework/app/random.h"
#include "framework/text/font.h"
#include "framework/text/label.h"
#include "game/data/game_globals.h"
#include "game/stage/extended_stage.h"
#include "game/stage/stage_ids.h"

namespace {

constexpr float kMenuWidth = 240;
constexpr float kMenuHeight = 200;

// Without a Game the request is dropped.
void RequestStage(int id) {
    if (Game* game = Game::Instance()) game->RequestStage(id);
}

}  // namespace

const std::array<const char*, PauseMenu::kTitleCount> PauseMenu::kTitles = {
    "TIME FOR A BREAK!",  "JUST A MOMENT!",       "BE RIGHT BACK!",
    "PAUSE FOR EFFECT!!", "... AFTER THE BREAK!", "SIT BACK AND RELAX!",
};

PauseMenu* PauseMenu::New(PauseMenuPanel* owner) {
    MenuWithOptions::New(player1Data.get(), kMenuWidth, kMenuHeight);
    tint.Set(0, 0, 0);
    panel = owner;

    auto title = std::make_unique<Label>();
    title->New(upheavalFont, 1.0f);
    // RandomPauseTitle finds the label by this name and does nothing if it is missing. No text is
    // set here; Show picks it.
    title->SetName("TITLE_LABEL");
    title->hAlign = 0;
    title->tint.Set(255, 180, 0);
    title->SetFitMode(2);
    title->SetBoxSize(kMenuWidth - 10, 18);
    AddChildAt(std::move(title), -1, 0, 16 - kMenuHeight * 0.5f);

    // The order of these calls must match enum Option, because OnOptionSelected tells the choices
    // apart by index alone.
    MakeOption("RESUME GAME", -40);
    MakeOption("CHANGE CHARACTERS", -10);
    // The blanks leave room for the check box.
    MakeOption("   ENABLE MAP", 20);
    MakeOption("INPUT OPTIONS", 50);
    MakeOption("BACK TO TITLE", 80);

    auto box = std::make_unique<RectangleGDO>();
    box->New(20, 20, true);
    auto check = std::make_unique<RectangleGDO>();
    check->New(16, 16, false);
    // The box owns the filled square, and mapCheck only points at it. Hiding the square leaves the
    // frame around it visible.
    mapCheck = box->AddChild(std::move(check));
    mapCheck->visible = globalOptions && globalOptions->showMiniMap;
    // Its y of 20 is that of the ENABLE MAP row, so the two must move together.
    AddChildAt(std::move(box), -1, -60, 20);

    SelectIndex(kResumeGame);
    return this;
}

void PauseMenu::MakeOption(const std::string& text, float y) {
    auto option = std::make_unique<Label>();
    option->New(upheavalFont, 1.0f);
    option->hAlign = 0;
    option->SetFitMode(1);
    option->SetFontScale(0.8f, 1.0f);
    option->SetBoxSize(kMenuWidth - 10, 22);
    option->SetText(text);
    AddOption(std::move(option), 0, y);
}

void PauseMenu::RandomPauseTitle() {
    auto* title = dynamic_cast<Label*>(GetChildByName("TITLE_LABEL"));
    if (!title) return;
    // A draw of 0.5 gives 0.5 * 6 = 3, "PAUSE FOR EFFECT!!". The next line keeps a draw of 1.0,
    // which would give 6, inside the table. The same title may come up twice running.
    int i = static_cast<int>(RandomUnit() * kTitleCount);
    if (i >= kTitleCount) i = kTitleCount - 1;
    title->SetText(kTitles[static_cast<size_t>(i)]);
}

void PauseMenu::ClosePanel() {
    if (panel) panel->Hide(false);
}

void PauseMenu::OnOptionSelected(int index) {
    switch (index) {
        case kResumeGame:
            ClosePanel();
            break;
        case kChangeCharacters:
            // Against the computer, whatever the game mode was.
            RequestStage(kStageCharSelectSingle);
            break;
        case kEnableMap:
            // The check box follows at the menu's next update, the minimap at
            // the next update of play.
            if (globalOptions) globalOptions->showMiniMap = !globalOptions->showMiniMap;
            break;
        case kInputOptions:
            // Opens over the pause menu; while it is open the stage updates only
            // its overlay, so this menu waits.
            OpenInputConfigPanel();
            break;
        case kBackToTitle:
            RequestStage(kStageTitle);
            break;
        default:
            break;
    }
}

void PauseMenu::OnCancel(int index) {
    ClosePanel();
}

void PauseMenu::Update(int ms) {
    if (!enabled) return;
    GDO::Update(ms);
    if (mapCheck) mapCheck->visible = globalOptions && globalOptions->showMiniMap;
    // The player has left this menu: a choice made while it closes would take
    // the match somewhere they did not ask for.
    if (panel && panel->IsClosing()) return;
    HandleInput();
}

void PauseMenu::Free() {
    MenuWithOptions::Free();
    // Both point at objects this menu does not own directly; once null, the tests in Update and
    // ClosePanel skip them.
    mapCheck = nullptr;
    panel = nullptr;
}

PauseMenuPanel* PauseMenuPanel::New() {
    Panel::New(nullptr);
    auto menu = std::make_unique<PauseMenu>();
    menu->New(this);
    // Show looks the menu up by this name; under another name the panel would open without a new
    // title.
    menu->SetName("MENU_OPTIONS");
    AddChildAt(std::move(menu), -1, 0, 20);
    return this;
}

void PauseMenuPanel::Show(bool instant) {
    if (auto* menu = dynamic_cast<PauseMenu*>(GetChildByName("MENU_OPTIONS"))) {
        menu->RandomPauseTitle();
        // Right for the first frame too, before the menu's own update runs.
        if (menu->mapCheck) menu->mapCheck->visible = globalOptions && globalOptions->showMiniMap;
    }
    // Opening comes after the title is drawn, so the panel never appears with the previous one.
    Panel::Show(instant);
}
