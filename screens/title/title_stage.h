// The title screen: the animated logo with its two fires, the blinking prompt
// until player 1 joins, then a menu that shows one entry at a time between
// arrows. Left and right slide to the next entry, up and down step through
// the alternatives of a multi-choice entry. From here player 1 starts a game,
// opens the controls or the statistics, watches the credits or quits; Escape
// quits at any time while the title runs (not while the controls are open,
// when the title is not updated at all).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/app/interfaces.h"
#include "framework/display/empty_gdo_container.h"
#include "framework/display/widgets/panel.h"
#include "framework/particle/particle_engine.h"
#include "framework/text/label.h"
#include "framework/tween/tween_engine.h"
#include "game/stage/extended_stage.h"
#include "screens/menu/option_interface.h"

// The ids the menu entries act on.
enum TitleOptionId : std::int32_t {
    kOptionSinglePlayer = 0,
    kOptionTwoPlayers = 1,
    kOptionControls = 2,
    kOptionExit = 3,
    kOptionCaptureFlag = 5,
    kOptionPlayerStats = 6,
    kOptionScreenAdjust = 7,
    kOptionIdolRace = 8,
    kOptionCredits = 9,
};

class TitleStage : public ExtendedStage, public EventListener {
  public:
    static constexpr int kLoadSteps = 8;
    // A new entry slides in from this far off to the side.
    static constexpr float kSlideDistance = 640;

    TitleStage* New();

    void LoadStep(int step) override;
    void OnUpdate(int ms) override;
    void Free() override;
    // The end of a pass of the slide of "OPTION_LABEL1".
    void OnEvent(Object* source, int eventId, Object* data) override;

    // Shows entry `index` (wrapped into the entries), sliding in from the right
    // for a positive direction and from the left for a negative one.
    void SelectOption(int index, int direction);
    // Puts the shown entry's text and colour into "OPTION_LABEL1" and places the
    // arrows around it; null without the menu.
    Label* RefreshOptionLabel(bool hideCursors);
    // Acts on the id of a chosen entry that is not locked.
    void OnOptionSelected(std::int32_t id);
    // One fire particle at (x, -60) in the logo's coordinates.
    void EmitFire(int x);

    // The shown entry, or null.
    OptionInterface* ShownOption() const;
    int OptionCount() const { return static_cast<int>(options.size()); }

    std::int32_t fireTime = 0;
    EmptyGDOContainer* logoGroup = nullptr;
    TweenEngine* tweenEngine = nullptr;
    ParticleEngine* particleEngine = nullptr;
    std::vector<std::unique_ptr<OptionInterface>> options;
    Panel* statsPanel = nullptr;
    // -1 before the menu is first shown after a join.
    std::int32_t selectedOption = 0;
    // -1 when there was no entry before the last change.
    std::int32_t previousOption = 0;

  private:
    void LoadBackground();
    void LoadLogo();
    void LoadLogoTweens();
    void LoadFire();
    void LoadPromptAndStamp();
    void LoadOptions();
    void LoadMenu();
    void LoadStatsPanel();

    // Step 8 of the update: true when a lock panel took this tick.
    bool HandleLockPanel();
    // Hands a closed lock panel back to the entry that lent it.
    void ReturnLockPanel(std::unique_ptr<Panel> panel);
    void HandleMenuInput();

    // "optionLabelTween1" and "optionLabelTween2", owned by the tween engine;
    // kept so that no tick looks them up by name.
    Tween* labelTween1_ = nullptr;
    Tween* labelTween2_ = nullptr;
};
