/*
 * Builds and runs the character select. LoadStep makes the scene in steps that lean on one
 * another: the tween engine, the roulettes, the portraits that read them, then the cursors placed
 * on them. On a tick OnUpdate decides whose keys drive which roulette and passes them to
 * HandleSelection, which turns it, moves its lock panel in or out of the root, and locks or
 * unlocks the choice. With both choices locked the countdown runs, stores the chosen profiles in
 * the player data and requests the match. ForgetSceneObjects clears the plain pointers held into
 * the scene.
 */
#include "screens/select/char_sel_stage.h"

#include <memory>

#include "framework/app/game.h"
#include "framework/display/noise_sprite_filter.h"
#include "framework/display/rectangle_gdo.h"
#include "framework/display/sprite.h"
#include "framework/display/static_image.h"
#include "framework/display/texture_registry.h"
#include "framework/display/tile_set.h"
#include "framework/display/widgets/panel.h"
#include "framework/input/input_mapping.h"
#include "framework/text/font.h"
#include "framework/text/label_variants.h"
#include "framework/tween/eases.h"
#include "framework/tween/tween.h"
#include "framework/tween/tween_engine.h"
#include "game/data/char_roster.h"
#include "game/data/game_globals.h"
#include "game/stage/stage_ids.h"
#include "screens/select/char_roulette.h"
#include "screens/select/noise_portrait.h"
#include "screens/select/profile_card.h"

namespace {

constexpr const char* kPortraitName = "PROFILE_PIC";
constexpr const char* kOutgoingName = "OTHER";
constexpr const char* kCursorPulseTween = "cursorTween";
constexpr const char* kOpenSequence = "open";
constexpr int kCursorTurnMs = 800;
constexpr int kPortraitSlideMs = 250;
constexpr int kPortraitSlideDelayMs = 120;
constexpr int kStoneMaskTileWidth = 72;
constexpr int kStoneMaskTileHeight = 56;
constexpr int kStoneMaskFps = 20;

// +1 for player 1 (left), -1 for player 2 (right).
float Side(int i) {
    return i == 0 ? 1.0f : -1.0f;
}

std::unique_ptr<Tween> NewTween(float from, float to, int ms, std::shared_ptr<EaseFunction> ease,
                                bool loop, bool yoyo) {
    auto tween = std::make_unique<Tween>();
    tween->New(from, to, ms, std::move(ease), loop, yoyo);
    return tween;
}

// A slide from the given offset to rest at 0. The sign of the offset picks the direction:
// BuildPlayerCard passes +height for the upward slide and -height for the downward one.
std::unique_ptr<Tween> NewSlide(float from) {
    auto tween = std::make_unique<TweenWithDelay>();
    tween->New(from, 0, kPortraitSlideMs, std::make_shared<LinearEase>(), kPortraitSlideDelayMs);
    return tween;
}

void RequestStage(int id) {
    if (Game* game = Game::Instance()) game->RequestStage(id);
}

// True when data, mapping and device are all there, so a caller may then use data->inputMapping
// without checking again.
bool HasDevice(const PlayerData* data) {
    return data && data->inputMapping && data->inputMapping->GetDevice();
}

}  // namespace

std::string PlayerPrefix(int i) {
    return "p" + std::to_string(i + 1);
}

std::string LockPanelName(int i) {
    return "CHAR" + std::to_string(i) + "_LOCK";
}

CharSelStage* CharSelStage::New() {
    ExtendedStage::New(kLoadSteps);
    countdown = kCountdownMs;
    ForgetSceneObjects();
    matchRequested_ = false;
    for (int i = 0; i < 2; ++i) lockPanelNames_[static_cast<size_t>(i)] = LockPanelName(i);
    return this;
}

// The order matters: step 0 makes the engine that the later steps use, step 2 the roulettes whose
// portraits step 3 reads and whose positions step 5 reads. Step 1 builds nothing here.
void CharSelStage::LoadStep(int step) {
    GDO* root = GetRoot();
    switch (step) {
        case 0:
            tweenEngine = AddCog(std::make_unique<TweenEngine>());
            tweenEngine->New("TWEEN_ENGINE");
            break;
        case 2:
            CreateRoulette(0, player1Data.get());
            CreateRoulette(1, player2Data.get());
            break;
        case 3:
            BuildPlayerCard(0, false);
            BuildPlayerCard(1, false);
            break;
        case 4: {
            root->AddChildAt(StaticImage::New(GetTexture("charselover.png", 1)), -1, 0, 0);
            StaticImage* logo =
                root->AddChildAt(StaticImage::New(GetTexture("quarn.png", 1)), -1, 0, kLogoY);
            // The logo bobs a pixel up and down.
            tweenEngine->AddTween(
                NewTween(1, -1, 500, std::make_shared<CubicEaseInOut>(), true, true), "logoTweenY");
            // The bound value is tween * 1 + kLogoY, so the tween's 1 to -1 puts y between -119
            // and -121.
            tweenEngine->Bind("logoTweenY", &logo->position, "y", 1, kLogoY);
            tweenEngine->GetTween("logoTweenY")->Restart();
            break;
        }
        case 5: {
            // One tween serves both cursors, so they pulse in step. It keeps running;
            // SetCursorPulse switches a cursor on or off by binding and unbinding it.
            tweenEngine->AddTween(
                NewTween(0.95f, 1.05f, 300, std::make_shared<LinearEase>(), true, true),
                kCursorPulseTween);
            tweenEngine->GetTween(kCursorPulseTween)->Restart();
            for (int i = 0; i < 2; ++i) {
                const size_t n = static_cast<size_t>(i);
                const std::string p = PlayerPrefix(i);
                const Vector& at = roulettes[n]->position;
                cursors[n] = root->AddChildAt(
                    StaticImage::New(GetTexture("charcursor_" + p + ".png", 1)), -1, at.x, at.y);
                SetCursorPulse(i, true);
                // The ranges given to the lock and unlock tweens here are only initial: LockChoice
                // and UnlockChoice set the start from the cursor's present rotation before they
                // restart one.
                lockTweens_[n] = tweenEngine->AddTween(
                    NewTween(0, -180, kCursorTurnMs, std::make_shared<CubicEaseInOut>(), false,
                             false),
                    p + "SelectionLockTween");
                unlockTweens_[n] = tweenEngine->AddTween(
                    NewTween(180, 0, kCursorTurnMs, std::make_shared<CubicEaseInOut>(), false,
                             false),
                    p + "SelectionUnLockTween");
                // Both tweens write the same rotation, so one must be stopped before the other is
                // started.
                tweenEngine->Bind(p + "SelectionLockTween", cursors[n], "rotation", 1, 0);
                tweenEngine->Bind(p + "SelectionUnLockTween", cursors[n], "rotation", 1, 0);

                const std::string sheet = "stonemask" + std::to_string(i + 1) + ".png";
                auto mask = Sprite::New(
                    TileSet::New(GetTexture(sheet, 1), kStoneMaskTileWidth, kStoneMaskTileHeight),
                    kStoneMaskFps);
                // The sequence ends on tile 0, where it began, so the mask looks the same before
                // and after it plays.
                mask->AddSequence(kOpenSequence, std::vector<int>{0, 1, 2, 3, 4, 5, 0}, false);
                stoneMasks[n] = root->AddChildAt(std::move(mask), -1, at.x, at.y - kStoneMaskAbove);
            }
            break;
        }
        default:
            break;
    }
}

void CharSelStage::CreateRoulette(int i, const PlayerData* data) {
    const size_t n = static_cast<size_t>(i);
    auto roulette = std::make_unique<CharRoulette>();
    // (i - 0.5) * 110 puts the roulettes at x = -55 and x = 55, evenly about the middle.
    roulette->New(i, (static_cast<float>(i) - 0.5f) * kRouletteSpacing, kRouletteY, tweenEngine);
    roulettes[n] = GetRoot()->AddChild(std::move(roulette));
    // A second visit starts on the character chosen last time.
    int start = -1;
    if (data && data->character) start = CharProfileIndex(data->character->GetName());
    // Without an earlier choice, or when the lookup gives a negative index, player i starts on
    // entry i, so two new players stand on entries 0 and 1.
    if (start < 0) start = i;
    roulettes[n]->RefreshLocks(start);
}

// The card is a container that slides as a whole. From the second call on it holds two images one
// portrait height apart, the new one at its origin and the outgoing one beside it, so a single y
// tween moves both. Needs the roulette, and reads its current entry, so the roulette must have
// turned before the call.
void CharSelStage::BuildPlayerCard(int i, bool upward) {
    const size_t n = static_cast<size_t>(i);
    const float s = Side(i);
    const std::string p = PlayerPrefix(i);
    CharRoulette* roulette = roulettes[n];
    if (!roulette) return;
    GDO* root = GetRoot();

    if (!playerCards[n]) {
        auto container = std::make_unique<EmptyGDOContainer>();
        container->New();
        // The horizontal scale is -s, so player 1's portrait is mirrored and player 2's is not.
        std::unique_ptr<StaticImage> pic = NoisePortrait(roulette->CurrentPortrait(), -s);
        pic->name = kPortraitName;
        const float w = pic->Width();
        const float h = pic->Height();
        container->AddChild(std::move(pic));
        // Puts the portrait flush with the player's edge of a 640-wide stage: a width of 200 gives
        // (100 - 320) * s, which is -220 on the left and 220 on the right.
        GDO* card = root->AddChildAt(std::move(container), -1, (w / 2 - 320) * s, 0);
        playerCards[n] = card;

        upTweens_[n] = tweenEngine->AddTween(NewSlide(h), p + "UpTween");
        downTweens_[n] = tweenEngine->AddTween(NewSlide(-h), p + "DownTween");
        tweenEngine->Bind(p + "UpTween", &card->position, "y", 1, 0);
        tweenEngine->Bind(p + "DownTween", &card->position, "y", 1, 0);

        auto label = std::make_unique<LabelWithShadow>();
        label->New(pressStartFont, 1.0f);
        label->name = "CharName_" + p;
        label->boxSize.Set(192, 18);
        label->hAlign = 0;
        label->fitMode = 2;
        label->uniformScale = true;
        auto bar = std::make_unique<RectangleGDO>();
        bar->New(kNameBarWidth, kNameBarHeight, false);
        bar->tint.Set(0, 0, 0);
        // Bar and label are children of the root, not of the card, so they stand still while the
        // portrait slides. The bar goes in before the label to lie behind it. With a height of 360
        // the centre is at 166, and the 28-high bar ends at the portrait's lower edge, 180.
        root->AddChildAt(std::move(bar), -1, card->position.x, h / 2 - 14);
        nameLabels_[n] = root->AddChildAt(std::move(label), -1, card->position.x, h / 2 - 14);

        auto bio = std::make_unique<ProfileCard>();
        bio->New(tweenEngine, p + "bioCard", i == 0 ? -1 : 1);
        bioCards[n] = root->AddChild(std::move(bio));
    } else {
        auto* pic = dynamic_cast<StaticImage*>(playerCards[n]->GetChildByName(kPortraitName));
        if (!pic) return;
        auto* other = dynamic_cast<StaticImage*>(playerCards[n]->GetChildByName(kOutgoingName));
        // The outgoing image is made on the first slide and reused after that. It must take
        // pic->texture before the portrait gets its new one below.
        if (!other) {
            std::unique_ptr<StaticImage> copy = NoisePortrait(pic->texture, -s);
            copy->name = kOutgoingName;
            other = playerCards[n]->AddChild(std::move(copy));
        } else {
            other->SetTexture(pic->texture);
        }
        // The outgoing copy carries on the noise where the portrait left it.
        auto* picNoise = dynamic_cast<Sprite*>(pic->GetChildByName(kNoiseSpriteName));
        auto* otherNoise = dynamic_cast<Sprite*>(other->GetChildByName(kNoiseSpriteName));
        // RefreshPlayerCard sets the noise of the portrait alone, so the copy has to take over the
        // visibility of the old entry's noise here.
        if (picNoise && otherNoise) {
            otherNoise->visible = picNoise->visible;
            otherNoise->SetSequencePosition(picNoise->SequencePosition() + 1);
        }
        auto* picFilter = dynamic_cast<NoiseSpriteFilter*>(pic->GetChildByName(kNoiseFilterName));
        auto* otherFilter =
            dynamic_cast<NoiseSpriteFilter*>(other->GetChildByName(kNoiseFilterName));
        if (picFilter && otherFilter) otherFilter->time = picFilter->time;

        // For an upward slide with a height of 360 the copy sits at -360 and the card starts at
        // 360, so the copy appears at 0, where the old portrait stood. At the end the card is at 0
        // and the new portrait has taken that place.
        other->position.y = upward ? -pic->Height() : pic->Height();
        pic->SetTexture(roulette->CurrentPortrait());
        if (Tween* slide = upward ? upTweens_[n] : downTweens_[n]) slide->Restart();
    }
    RefreshPlayerCard(i);
}

// Brings name, noise and profile card in line with the roulette's entry. The roulette is not
// checked here; BuildPlayerCard, the caller, has done so.
void CharSelStage::RefreshPlayerCard(int i) {
    const size_t n = static_cast<size_t>(i);
    CharRoulette* roulette = roulettes[n];
    const CharProfile* profile = GetCharProfile(roulette->GetIndex());
    const bool locked = roulette->CurrentLockPanel() != nullptr;
    // A locked entry is treated as having no profile, so the name label shows kLockedName and the
    // profile card its question marks.
    if (locked) profile = nullptr;
    if (nameLabels_[n])
        nameLabels_[n]->SetText(locked || !profile ? kLockedName : profile->GetName());
    if (GDO* pic = playerCards[n] ? playerCards[n]->GetChildByName(kPortraitName) : nullptr) {
        if (GDO* noise = pic->GetChildByName(kNoiseSpriteName)) noise->visible = locked;
    }
    if (bioCards[n]) bioCards[n]->ShowProfile(profile);
}

// Searches the root by name instead of keeping a pointer, so the answer stays right when the panel
// is detached. Relies on HandleSelection giving a lent panel this name.
Panel* CharSelStage::ShownLockPanel(int i) const {
    if (i < 0 || i > 1 || !GetRoot()) return nullptr;
    return dynamic_cast<Panel*>(GetRoot()->GetChildByName(lockPanelNames_[static_cast<size_t>(i)]));
}

// First settles which lock panel stands in the root, then reads the keys. The first part also runs
// without a device, so a panel left over from another entry is still closed and handed back.
void CharSelStage::HandleSelection(PlayerData* data, int i) {
    const size_t n = static_cast<size_t>(i);
    InputMapping* mapping = data ? data->inputMapping.get() : nullptr;
    CharRoulette* roulette = roulettes[n];
    if (!mapping || !roulette) return;
    bool moved = false;
    bool upward = false;

    // The lock panel follows the roulette's current entry.
    Panel* shown = ShownLockPanel(i);
    Panel* current = roulette->CurrentLockPanel();
    // A panel of another entry is removed over several ticks: hide it, wait without taking input
    // until it is closed, then detach it. The comparison needs CurrentLockPanel to name the same
    // object while that panel is lent out.
    if (shown && shown != current) {
        if (shown->IsShown()) {
            if (!shown->IsAnimating()) shown->Hide(false);
            return;
        }
        // The closed panel goes back into the roulette's keeping.
        std::unique_ptr<GDO> detached = shown->Detach();
        // The cast holds because ShownLockPanel found this object through a dynamic_cast to Panel.
        // Ownership passes from the root to this pointer; a panel the roulette does not take back
        // is freed here.
        std::unique_ptr<Panel> panel(static_cast<Panel*>(detached.release()));
        if (!roulette->ReturnLockPanel(panel) && panel) panel->Free();
        shown = nullptr;
    }
    if (current && !shown) {
        if (std::unique_ptr<Panel> lent = roulette->LendCurrentLockPanel()) {
            // The side is read from the card's x. A panel of 200 x 100 with the roulette at y 60
            // is centred on (-100, 10) for player 1 and on (100, 110) for player 2.
            const float t = playerCards[n] && playerCards[n]->position.x > 0 ? 1.0f : -1.0f;
            lent->name = lockPanelNames_[n];
            GetRoot()->AddChildAt(std::move(lent), -1, current->Width() * t * 0.5f,
                                  roulette->position.y + current->Height() * t * 0.5f);
            shown = current;
        }
    }

    if (!mapping->GetDevice()) return;
    // Turning reads the held state, while the other actions read hits. The roulette's return value
    // says whether it really turned, so a held key rebuilds the portrait only when it did.
    if (mapping->IsButtonDown(kActionDown)) {
        moved = roulette->PreviousCharacter();
        upward = true;
    } else if (mapping->IsButtonDown(kActionUp)) {
        moved = roulette->NextCharacter();
    }

    if (mapping->GetButtonHits(kActionAccept) > 0 || mapping->GetButtonHits(kActionStart) > 0) {
        // When the roulette refuses the lock, the same key opens the entry's lock panel, provided
        // one stands in the root.
        if (roulette->SetSelectionLocked(true)) {
            LockChoice(i);
        } else if (shown && !shown->IsShown()) {
            shown->Show(false);
        }
    } else if (mapping->GetButtonHits(kActionCancel) > 0) {
        // CANCEL undoes the innermost thing first: an open lock panel, then a locked choice, then
        // the stage itself. The last is left to player 1's data.
        if (shown && shown->IsShown()) {
            shown->Hide(false);
        } else if (roulette->IsSelectionLocked()) {
            roulette->SetSelectionLocked(false);
            UnlockChoice(i);
        } else if (data == player1Data.get()) {
            RequestStage(kStageTitle);
        }
    } else if (mapping->GetButtonHits(kActionNextItem) > 0 && !roulette->IsSelectionLocked()) {
        ToggleProfileCard(i);
    }

    if (moved) {
        BuildPlayerCard(i, upward);
        if (stoneMasks[n]) stoneMasks[n]->PlaySequence(kOpenSequence);
    }
}

// Stops what moves a free cursor and turns it to its locked position.
void CharSelStage::LockChoice(int i) {
    const size_t n = static_cast<size_t>(i);
    if (bioCards[n]) bioCards[n]->SlideOut();
    // The pulse must be unbound before the scale is set to 1, or its next value would overwrite
    // it.
    SetCursorPulse(i, false);
    if (!cursors[n]) return;
    cursors[n]->scale.Set(1, 1);
    if (unlockTweens_[n]) unlockTweens_[n]->Stop();
    if (lockTweens_[n]) {
        // Starting from the present rotation avoids a jump: a cursor caught at -70 on its way back
        // turns from -70 to -180.
        lockTweens_[n]->SetRange(cursors[n]->rotation, -180);
        lockTweens_[n]->Restart();
    }
}

// The reverse of LockChoice: the pulse is bound again and the cursor turns back to 0 from wherever
// it stands, for example from -180 after a finished lock.
void CharSelStage::UnlockChoice(int i) {
    const size_t n = static_cast<size_t>(i);
    SetCursorPulse(i, true);
    if (!cursors[n]) return;
    if (lockTweens_[n]) lockTweens_[n]->Stop();
    if (unlockTweens_[n]) {
        unlockTweens_[n]->SetRange(cursors[n]->rotation, 0);
        unlockTweens_[n]->Restart();
    }
}

void CharSelStage::ToggleProfileCard(int i) {
    if (i < 0 || i >= 2) return;
    ProfileCard* card = bioCards[static_cast<size_t>(i)];
    if (!card) return;
    if (card->visible) {
        card->SlideOut();
    } else {
        card->SlideIn();
    }
}

// Unbinding leaves the scale at its last pulsed value, so a caller that wants the plain size has
// to set it.
void CharSelStage::SetCursorPulse(int i, bool on) {
    StaticImage* cursor = i >= 0 && i < 2 ? cursors[static_cast<size_t>(i)] : nullptr;
    if (!cursor || !tweenEngine) return;
    if (on) {
        tweenEngine->Bind(kCursorPulseTween, cursor, "scale", 1, 0);
    } else {
        tweenEngine->Unbind(kCursorPulseTween, cursor, "scale");
    }
}

void CharSelStage::OnUpdate(int ms) {
    // Until LoadStep has made both roulettes there is nothing to steer, but the base stage still
    // needs its tick.
    if (!roulettes[0] || !roulettes[1]) {
        ExtendedStage::OnUpdate(ms);
        return;
    }
    PlayerData* p1 = player1Data.get();
    if (gameMode != kGameModeSingle) {
        HandleSelection(p1, 0);
        HandleSelection(player2Data.get(), 1);
    } else if (!roulettes[0]->IsSelectionLocked()) {
        HandleSelection(p1, 0);
    } else {
        // Player 1 steers the computer's roulette; CANCEL there (with no lock
        // panel open over it) takes back player 1's own choice.
        const Panel* computerPanel = ShownLockPanel(1);
        // The device check comes first because the mapping is used right after it. With roulette 0
        // locked, HandleSelection for it then takes the CANCEL as an unlock.
        if (!roulettes[1]->IsSelectionLocked() && HasDevice(p1) &&
            p1->inputMapping->GetButtonHits(kActionCancel) > 0 &&
            !(computerPanel && computerPanel->IsShown())) {
            HandleSelection(p1, 0);
        } else {
            HandleSelection(p1, 1);
        }
    }

    ExtendedStage::OnUpdate(ms);

    // Any unlocked choice refills the countdown, so taking a choice back and locking it again
    // waits the full time.
    if (!roulettes[0]->IsSelectionLocked() || !roulettes[1]->IsSelectionLocked()) {
        countdown = kCountdownMs;
        return;
    }
    // With ticks of 16 ms, 1500 is used up on the 94th tick, when the countdown stands at -4;
    // hence the test for zero or less.
    countdown -= ms;
    if (countdown > 0 || matchRequested_) return;
    // Asked once: the wipe that follows stands the stage still anyway.
    matchRequested_ = true;
    // The choices reach the player data only here, before the stage request. CreateRoulette reads
    // them to pick its starting entry.
    if (player1Data) player1Data->character = GetCharProfile(roulettes[0]->GetIndex());
    if (player2Data) player2Data->character = GetCharProfile(roulettes[1]->GetIndex());
    RequestStage(kStageMatch);
}

// The base frees the scene first; the pointers into it are dropped right after, so OnUpdate finds
// null roulettes and falls back to the base tick.
void CharSelStage::Free() {
    ExtendedStage::Free();
    ForgetSceneObjects();
}

void CharSelStage::ForgetSceneObjects() {
    playerCards.fill(nullptr);
    cursors.fill(nullptr);
    stoneMasks.fill(nullptr);
    bioCards.fill(nullptr);
    roulettes.fill(nullptr);
    nameLabels_.fill(nullptr);
    lockTweens_.fill(nullptr);
    unlockTweens_.fill(nullptr);
    upTweens_.fill(nullptr);
    downTweens_.fill(nullptr);
    tweenEngine = nullptr;
}
