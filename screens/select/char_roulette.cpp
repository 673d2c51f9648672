/*
 * Shows a vertical strip of character faces around a current roster index and scrolls it by one
 * slot at a time. A step changes the index at once and starts a tween on the whole strip; when the
 * tween ends, the slots are filled anew around the new index and the strip jumps back to its base
 * height, which looks the same as where it stopped. Locks are kept twice, as owned panels that can
 * be lent out and as plain pointers that go on marking the entry as locked during a loan.
 */
#include "screens/select/char_roulette.h"

#include <string>
#include <utility>

#include "framework/app/events.h"
#include "framework/display/texture_registry.h"
#include "framework/tween/eases.h"
#include "framework/tween/tween_entry.h"
#include "game/data/char_roster.h"
#include "game/data/lock_info_panel.h"

namespace {

constexpr const char* kLockOverlayName = "LOCK";

// Slot 2 lies at the strip's origin and holds the current entry; slot 1 is one pitch above it and
// slot 3 one below.
float SlotY(int k) {
    return CharRoulette::kSlotPitch * static_cast<float>(k) - 2 * CharRoulette::kSlotPitch;
}

// Frees a registry texture only when this holder and the registry are the
// last to know it; anyone else holding it keeps its picture.
void ReleaseUnlessShared(TexturePtr& texture) {
    if (!texture) return;
    const bool registered = FindTexture(texture->id) == texture;
    // Registry and this holder make a count of 2, less 1 for the registry, so the picture is
    // freed. A second roulette raises that to 2 holders and the picture stays.
    const long holders = texture.use_count() - (registered ? 1 : 0);
    if (holders <= 1) texture->Free();
    texture.reset();
}

}  // namespace

CharRoulette::~CharRoulette() {
    RemoveListener(this);
}

CharRoulette* CharRoulette::New(int player, float x, float y, TweenEngine* engine) {
    GDO::New();
    cullingOff = true;
    InitCharProfiles();
    selectionLocked = false;
    SetName("PLAYER_ROULETTE_" + std::to_string(player));
    tweenEngine = engine;
    position.Set(x, y);
    // Needed before the tweens are made, since both start from it.
    baseY = y;

    auto ease = std::make_shared<CubicEaseIn>();
    // The player's number keeps the tween names of two roulettes on one engine apart.
    const std::string prefix = "ROULETTE_" + std::to_string(player);
    auto makeScroll = [&](const std::string& entryName, float to) -> Tween* {
        if (!tweenEngine) return nullptr;
        auto tween = std::make_unique<TweenWithDelay>();
        tween->New(baseY, to, kScrollMs, ease, kScrollDelayMs);
        Tween* added = tweenEngine->AddTween(std::move(tween), entryName);
        tweenEngine->Bind(entryName, this, "position.y", 1, 0);
        return added;
    };
    upTween = makeScroll(prefix + "UP", baseY - kSlotPitch);
    downTween = makeScroll(prefix + "DOWN", baseY + kSlotPitch);
    if (tweenEngine) AddListener(this, tweenEngine, kTweenEntryEnded);

    faces.clear();
    portraits.clear();
    const int count = CharProfileCount();
    for (int e = 0; e < count; ++e) {
        const CharProfile* profile = GetCharProfile(e);
        faces.push_back(GetTexture(profile->ImagePath(kCharImageFace), 1));
        portraits.push_back(GetTexture(profile->ImagePath(kCharImagePortrait), 1));
        // The lock arrays end at kMaxRosterEntries; entries beyond that still get their pictures
        // and count as unlocked.
        if (e >= kMaxRosterEntries) continue;
        auto& owned = ownedLockPanels_[static_cast<size_t>(e)];
        owned = LockInfoPanel(profile->GetLock());
        lockPanels[static_cast<size_t>(e)] = owned.get();
    }
    RefreshLocks(0);
    return this;
}

bool CharRoulette::Scrolling() const {
    return (upTween && upTween->IsRunning()) || (downTween && downTween->IsRunning());
}

// Refuses while a scroll runs, so a step cannot start from a strip that is between two slots. The
// index is the new one straight away, and the portrait read during the scroll is already the next
// character's.
bool CharRoulette::NextCharacter() {
    if (selectionLocked || Scrolling()) return false;
    index = WrapCharProfileIndex(index + 1);
    if (upTween) upTween->Restart();
    return true;
}

bool CharRoulette::PreviousCharacter() {
    if (selectionLocked || Scrolling()) return false;
    index = WrapCharProfileIndex(index - 1);
    if (downTween) downTween->Restart();
    return true;
}

// Makes the slots on the first call and only swaps their faces later. With index 5, slot 0 shows
// entry 3 and slot 2 entry 5.
void CharRoulette::RefreshLocks(int newIndex) {
    index = WrapCharProfileIndex(newIndex);
    for (int k = 0; k < kSlotCount; ++k) {
        const int e = WrapCharProfileIndex(index - 2 + k);
        const TexturePtr face =
            e < static_cast<int>(faces.size()) ? faces[static_cast<size_t>(e)] : nullptr;
        StaticImage*& slot = slots[static_cast<size_t>(k)];
        if (!slot) {
            slot = AddChildAt(StaticImage::New(face), -1, 0, SlotY(k));
            auto chains = StaticImage::New(GetTexture("chains.png", 1));
            chains->SetName(kLockOverlayName);
            // The padlock is a child of the chains, so one visible flag shows or hides both.
            chains->AddChild(StaticImage::New(GetTexture("padlock.png", 1)));
            slot->AddChild(std::move(chains));
        } else {
            slot->SetTexture(face);
        }
        if (GDO* lock = slot->GetChildByName(kLockOverlayName)) {
            lock->visible = e >= 0 && e < kMaxRosterEntries && lockPanels[static_cast<size_t>(e)];
        }
    }
}

// Returns true only when the state changes. A character that is itself locked cannot be fixed as
// the choice, but releasing a choice is always possible.
bool CharRoulette::SetSelectionLocked(bool flag) {
    if (selectionLocked == flag) return false;
    if (flag && CurrentLockPanel()) return false;
    selectionLocked = flag;
    return true;
}

bool CharRoulette::IsEntryLocked(int offset) const {
    const int e = WrapCharProfileIndex(index + offset);
    return e >= 0 && e < kMaxRosterEntries && lockPanels[static_cast<size_t>(e)] != nullptr;
}

Panel* CharRoulette::CurrentLockPanel() const {
    if (index < 0 || index >= kMaxRosterEntries) return nullptr;
    return lockPanels[static_cast<size_t>(index)];
}

std::unique_ptr<Panel> CharRoulette::LendCurrentLockPanel() {
    if (index < 0 || index >= kMaxRosterEntries) return nullptr;
    // The move leaves the owner empty, so a second request gives null, while the pointer in
    // lockPanels remains and the entry still reads as locked.
    return std::move(ownedLockPanels_[static_cast<size_t>(index)]);
}

bool CharRoulette::ReturnLockPanel(std::unique_ptr<Panel>& panel) {
    // Without this test a null panel would match the first entry that has no lock.
    if (!panel) return false;
    for (int e = 0; e < kMaxRosterEntries; ++e) {
        auto& owned = ownedLockPanels_[static_cast<size_t>(e)];
        if (lockPanels[static_cast<size_t>(e)] == panel.get() && !owned) {
            owned = std::move(panel);
            return true;
        }
    }
    return false;
}

TexturePtr CharRoulette::Entry(const std::vector<TexturePtr>& textures, int offset) const {
    const int e = WrapCharProfileIndex(index + offset);
    if (e < 0 || e >= static_cast<int>(textures.size())) return nullptr;
    return textures[static_cast<size_t>(e)];
}

TexturePtr CharRoulette::CurrentPortrait() const {
    return Entry(portraits, 0);
}

TexturePtr CharRoulette::FaceAt(int offset) const {
    return Entry(faces, offset);
}

StaticImage* CharRoulette::Slot(int k) const {
    return k >= 0 && k < kSlotCount ? slots[static_cast<size_t>(k)] : nullptr;
}

void CharRoulette::OnEvent(Object* source, int eventId, Object* data) {
    auto* entry = dynamic_cast<TweenEntry*>(data);
    if (!entry) return;
    const Tween* tween = entry->GetTween();
    // The engine may run other tweens as well, so only the ends of this roulette's own two are
    // acted on.
    if (!tween || (tween != upTween && tween != downTween)) return;
    RefreshLocks(index);
    // Goes together with the refresh above: after a step forward the strip stands one pitch too
    // high, and moving it back as the faces shift by one slot hides the change.
    position.y = baseY;
}

void CharRoulette::Free() {
    EmptyGDOContainer::Free();
    slots.fill(nullptr);
    // A lent panel stands in the scene, which frees it.
    for (auto& panel : ownedLockPanels_) {
        if (panel) panel->Free();
        panel.reset();
    }
    // Clears the pointers of lent panels too, so none can be given back after this.
    lockPanels.fill(nullptr);
    // The textures come from the registry and may be shared (with the other
    // roulette and the portraits): only those nobody else holds are released.
    for (TexturePtr& texture : portraits) ReleaseUnlessShared(texture);
    // Each reference is dropped as the loop goes on, so a picture that occurs twice is released
    // with its last use.
    for (TexturePtr& texture : faces) ReleaseUnlessShared(texture);
    portraits.clear();
    faces.clear();
    RemoveListener(this);
}
