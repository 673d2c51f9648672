// One player's wheel of the roster's faces on the character select: five faces
// around the current entry, a scroll of one entry per move, chains and a
// padlock over locked entries, and the player's "locked in" flag. It also
// loads, once per roster entry, the face and portrait textures and the
// entry's lock panel, which the character select shows.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "framework/app/interfaces.h"
#include "framework/display/empty_gdo_container.h"
#include "framework/display/static_image.h"
#include "framework/display/texture.h"
#include "framework/display/widgets/panel.h"
#include "framework/tween/tween.h"
#include "framework/tween/tween_engine.h"

class CharRoulette : public EmptyGDOContainer, public EventListener {
  public:
    static constexpr int kSlotCount = 5;
    static constexpr int kMaxRosterEntries = 5;
    // The distance between two faces, and so the length of one scroll.
    static constexpr float kSlotPitch = 64;
    static constexpr int kScrollMs = 250;
    static constexpr int kScrollDelayMs = 120;

    CharRoulette() = default;
    ~CharRoulette() override;

    // Player `player` (0 or 1) at (x, y); its two scroll tweens go into the
    // stage's engine (not owned), which must outlive the roulette's updates.
    CharRoulette* New(int player, float x, float y, TweenEngine* engine);

    // One entry on; false while locked in or while a scroll runs.
    bool NextCharacter();
    bool PreviousCharacter();
    // Makes `newIndex` (wrapped) current and refreshes the faces and locks.
    void RefreshLocks(int newIndex);
    // False when nothing changes, and when locking in on a locked entry.
    bool SetSelectionLocked(bool flag);
    bool IsSelectionLocked() const { return selectionLocked; }
    // Whether the entry `offset` places from the current one is locked.
    bool IsEntryLocked(int offset) const;

    // Null while the current entry is available. Owned by the roulette while
    // it stands in no tree.
    Panel* CurrentLockPanel() const;
    // The current entry's lock panel, handed over to be shown in the scene;
    // null when there is none or it is lent already.
    [[nodiscard]] std::unique_ptr<Panel> LendCurrentLockPanel();
    // Takes back a panel it lent; false (the panel stays with the caller) for any other.
    bool ReturnLockPanel(std::unique_ptr<Panel>& panel);
    TexturePtr CurrentPortrait() const;
    TexturePtr FaceAt(int offset) const;
    int GetIndex() const { return index; }
    StaticImage* Slot(int k) const;

    // A scroll has ended: the wheel snaps back with every face one slot along.
    void OnEvent(Object* source, int eventId, Object* data) override;
    // The slots, the lock panels, the textures, then the listener entries.
    void Free() override;

    bool selectionLocked = false;
    TweenEngine* tweenEngine = nullptr;
    float baseY = 0;
    Tween* upTween = nullptr;    // owned by tweenEngine
    Tween* downTween = nullptr;  // owned by tweenEngine
    std::array<StaticImage*, kSlotCount> slots{};
    // Per roster entry; null when the entry is available. Set for the
    // roulette's whole life, also while the panel is lent.
    std::array<Panel*, kMaxRosterEntries> lockPanels{};
    std::vector<TexturePtr> portraits;
    std::vector<TexturePtr> faces;
    int index = 0;

  private:
    bool Scrolling() const;
    // Holds each lock panel whenever it is not lent out.
    std::array<std::unique_ptr<Panel>, kMaxRosterEntries> ownedLockPanels_;
    TexturePtr Entry(const std::vector<TexturePtr>& textures, int offset) const;
};
