// A vertical option menu driven by one player's input: a filled rectangle that
// holds the option objects, a cursor gliding onto the selected one, and the
// player's up, down, accept, start and cancel actions with wrap-around.
// Derived menus fill the two reactions.
#pragma once

#include <memory>
#include <vector>

#include "framework/display/widgets/cursor.h"
#include "framework/display/rectangle_gdo.h"
#include "framework/menu/menu_player.h"

class MenuWithOptions : public RectangleGDO {
  public:
    MenuPlayer* player = nullptr;  // not owned; lives for the run
    // Top to bottom; each is also a child (owned by the child list).
    std::vector<GDO*> options;
    // The first child, so it is drawn under the options.
    Cursor* cursor = nullptr;
    int selected = 0;

    MenuWithOptions* New(MenuPlayer* menuPlayer, float w, float h);

    // Appends a new option as the last child, at (x, y).
    GDO* AddOption(std::unique_ptr<GDO> option, float x, float y);
    // Moves an object that stands in another tree to this menu as its last option.
    GDO* AddOption(GDO* option, float x, float y);
    // The new option takes the first option's index, position and place among
    // the children; the old one is detached and destroyed without Free (its
    // textures may be shared). Without options it becomes the first.
    GDO* ReplaceFirstOption(std::unique_ptr<GDO> option);

    // Wraps the index into the options (negative from the end) and glides the
    // cursor there. Ignored while there are no options.
    void SelectIndex(int index);
    // Null outside the options.
    GDO* GetOption(int index) const;
    int GetSelectedIndex() const { return selected; }
    int OptionCount() const { return static_cast<int>(options.size()); }

    // Reads the player's actions of this tick once; the owner calls it from its
    // update. Only the first action hit (UP, DOWN, ACCEPT, START, CANCEL) acts.
    void HandleInput();

    // ACCEPT or START was hit on the option at index.
    virtual void OnOptionSelected(int index) {}
    // CANCEL was hit while index was selected.
    virtual void OnCancel(int index) {}

    void Free() override;
};
