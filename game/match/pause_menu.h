// The pause menu of the match: an animated panel holding five choices — go on
// playing, back to the character select, the minimap on or off, the input
// configuration, back to the title. Only player 1 operates it. While the panel
// is visible the match updates nothing but the panel.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "framework/display/widgets/panel.h"
#include "framework/display/rectangle_gdo.h"
#include "framework/menu/menu_with_options.h"

class PauseMenuPanel;

class PauseMenu : public MenuWithOptions {
  public:
    // The options, by index.
    enum Option {
        kResumeGame = 0,
        kChangeCharacters = 1,
        kEnableMap = 2,
        kInputOptions = 3,
        kBackToTitle = 4,
    };
    static constexpr int kTitleCount = 6;
    static const std::array<const char*, kTitleCount> kTitles;

    PauseMenuPanel* panel = nullptr;   // not owned: the panel holds the menu
    RectangleGDO* mapCheck = nullptr;  // the filled square of "ENABLE MAP"

    // 240 x 200, black, driven by player 1; option 0 selected.
    PauseMenu* New(PauseMenuPanel* owner);

    // "TITLE_LABEL" shows one of the six titles, drawn with the shared generator.
    void RandomPauseTitle();

    void OnOptionSelected(int index) override;
    // Resumes, as RESUME GAME.
    void OnCancel(int index) override;
    // Only while enabled: the children (the cursor's glide), the check box
    // following the option, then player 1's input unless the panel closes.
    void Update(int ms) override;
    void Free() override;

  private:
    void MakeOption(const std::string& text, float y);
    void ClosePanel();
};

class PauseMenuPanel : public Panel {
  public:
    // Starts closed; its one child is the menu "MENU_OPTIONS" at (0, 20).
    PauseMenuPanel* New();
    // A new random title, then the panel opens (at once when instant).
    void Show(bool instant) override;
};
