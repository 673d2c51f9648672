#include "framework/menu/menu_with_options.h"

#include <algorithm>
#include <utility>

#include "framework/input/input_mapping.h"

MenuWithOptions* MenuWithOptions::New(MenuPlayer* menuPlayer, float w, float h) {
    RectangleGDO::New(w, h, false);
    player = menuPlayer;
    options.clear();
    auto highlight = std::make_unique<Cursor>();
    highlight->New();
    highlight->tint.Set(96, 96, 96);
    cursor = AddChild(std::move(highlight));
    selected = 0;
    return this;
}

GDO* MenuWithOptions::AddOption(std::unique_ptr<GDO> option, float x, float y) {
    GDO* added = AddChildAt(std::move(option), -1, x, y);
    if (added) options.push_back(added);
    return added;
}

GDO* MenuWithOptions::AddOption(GDO* option, float x, float y) {
    GDO* moved = AddChildAt(option, -1, x, y);
    if (!moved) return nullptr;
    // An option moved to the end stays listed once.
    std::erase(options, moved);
    options.push_back(moved);
    return moved;
}

GDO* MenuWithOptions::ReplaceFirstOption(std::unique_ptr<GDO> option) {
    if (!option) return nullptr;
    if (options.empty()) return AddOption(std::move(option), 0, 0);
    GDO* old = options[0];
    const int at = IndexOfChild(old);
    std::unique_ptr<GDO> removed = RemoveChildAt(at);
    GDO* added = AddChild(std::move(option), at);
    added->position = old->position;
    options[0] = added;
    // The cursor must not keep gliding towards a destroyed option.
    if (cursor && cursor->target == old) cursor->target = added;
    // The old row is detached, not freed: its textures may be shared with
    // other holders. It is destroyed here, which takes its listener entries.
    removed.reset();
    return added;
}

void MenuWithOptions::SelectIndex(int index) {
    const int count = OptionCount();
    if (count == 0) return;
    int wrapped = index % count;
    if (wrapped < 0) wrapped += count;
    if (cursor) cursor->MoveTo(options[static_cast<size_t>(wrapped)]);
    selected = wrapped;
}

GDO* MenuWithOptions::GetOption(int index) const {
    if (index < 0 || index >= OptionCount()) return nullptr;
    return options[static_cast<size_t>(index)];
}

void MenuWithOptions::HandleInput() {
    if (!enabled || !player) return;
    InputMapping* mapping = player->GetMenuInputMapping();
    if (!mapping || !mapping->GetDevice()) return;
    auto hit = [mapping](int slot) { return mapping->GetButtonHits(slot) != 0; };
    if (hit(kActionUp)) {
        SelectIndex(selected - 1);
    } else if (hit(kActionDown)) {
        SelectIndex(selected + 1);
    } else if (hit(kActionAccept) || hit(kActionStart)) {
        OnOptionSelected(selected);
    } else if (hit(kActionCancel)) {
        OnCancel(selected);
    }
}

void MenuWithOptions::Free() {
    // The options and the cursor are children: GDO::Free releases them.
    RectangleGDO::Free();
    options.clear();
    cursor = nullptr;
}
