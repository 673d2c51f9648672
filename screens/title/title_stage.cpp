/*
 * Runs the title screen: the animated logo with its flames, the key prompt, and a menu showing one
 * entry at a time. Its state follows player 1's input mapping: without one the prompt is on and
 * the menu hidden, and the first tick with one opens the menu. OnUpdate lets a sliding entry, a
 * lock panel and the statistics panel hold back the menu's input in that order. SelectOption
 * starts two label tweens, one for the arriving and one for the leaving entry, and OnEvent
 * finishes the change when the first has ended.
 */
#include "screens/title/title_stage.h"

#include <utility>

#include "framework/app/events.h"
#include "framework/app/game.h"
#include "framework/app/random.h"
#include "framework/display/static_image.h"
#include "framework/display/texture_registry.h"
#include "framework/text/font.h"
#include "framework/text/label_variants.h"
#include "framework/tween/eases.h"
#include "game/data/content_lock.h"
#include "game/data/game_globals.h"
#include "game/stage/joystick_config_panel.h"
#include "game/stage/stage_ids.h"
#include "screens/menu/menu_option.h"
#include "screens/menu/mode_names.h"
#include "screens/menu/multi_menu_option.h"
#include "screens/stats/stats_panel.h"
#include "screens/title/build_stamp.h"

namespace {

// These names link the loading steps with the later lookups: the objects are found again through
// GetChildByName and GetEmitter, so a name must be the same in both places.
constexpr const char* kMenuName = "GAMEMENU";
constexpr const char* kPromptName = "PRESSANYKEY";
constexpr const char* kLockPanelName = "CONTENT_LOCK";
constexpr const char* kLabel1Name = "OPTION_LABEL1";
constexpr const char* kLabel2Name = "OPTION_LABEL2";
constexpr const char* kLabelTween1 = "optionLabelTween1";
constexpr const char* kLabelTween2 = "optionLabelTween2";
constexpr const char* kFireEmitter = "fireEmitter";
constexpr float kMenuY = 120;
constexpr int kLockedGrey = 96;
constexpr int kFireIntervalMs = 50;
constexpr int kFireLifeMs = 400;

// An image of the logo group or of the logo itself; x and y are relative to that parent. Children
// of "LOGO" also move with its bobbing. LoadLogo looks the parent up by name, so "LOGO" must come
// before its children in the table.
struct Placed {
    const char* name;
    const char* file;
    bool inLogo;  // a child of "LOGO" rather than of the logo group
    float x, y;
};

// In the order they are made, so also the drawing order.
constexpr Placed kLogoImages[] = {
    {"LOGO", "logo.png", false, 0, 0},
    {"QUARN", "quarn.png", false, -1, 28},
    {"BACKLIGHT", "logo_light.png", true, 0, 0},
    {"SHINE1_1", "shine1.png", false, 102, -60},
    {"SHINE1_2", "shine1.png", false, -116, -25},
    {"SHINE1_3", "shine1.png", false, -62, 74},
    {"SHINE1_4", "shine1.png", false, 55, 72},
    {"SHINE1_5", "shine1.png", true, -36, -79},
    {"SHINE2_1", "shine2.png", false, -39, -94},
    {"SHINE2_2", "shine2.png", false, 90, -40.5f},
    {"SHINE2_3", "shine2.png", false, -94, -34},
    {"SHINE2_4", "shine2.png", false, -77, 62},
    {"SHINE2_5", "shine2.png", false, -45, 70},
    {"SHINE2_6", "shine2.png", false, 83, 65},
    {"SHINE3_1", "shine3.png", false, -135, 13},
    {"SHINE3_2", "shine3.png", false, 115, -31},
    {"SHINE3_3", "shine3.png", false, 20, 92},
};

struct LoopTween {
    const char* name;
    float from, to;
    int durationMs;
};

// Ties a property to a tween as value * scale + offset. A scale of -1 with an offset of 1 reverses
// a 0 to 1 tween: 0.25 becomes 0.75. That is how counter-phase shines share a tween with the
// others.
struct Binding {
    const char* target;
    const char* property;
    const char* tween;
    float scale, offset;
};

// The logo bobs, the backlight pulses, and each group of shines grows and
// shrinks, half of them in counter-phase.
constexpr Binding kLogoBindings[] = {
    {"LOGO", "position.y", "bounceTween", 1, 0},
    {"BACKLIGHT", "scale", "lightTween", 1, 0},
    {"SHINE1_1", "scale", "shineTween1", 1, 0},
    {"SHINE1_3", "scale", "shineTween1", 1, 0},
    {"SHINE1_2", "scale", "shineTween1", -1, 1},
    {"SHINE1_4", "scale", "shineTween1", -1, 1},
    {"SHINE2_1", "scale", "shineTween2", 1, 0},
    {"SHINE2_3", "scale", "shineTween2", 1, 0},
    {"SHINE2_5", "scale", "shineTween2", 1, 0},
    {"SHINE2_2", "scale", "shineTween2", -1, 1},
    {"SHINE2_4", "scale", "shineTween2", -1, 1},
    {"SHINE2_6", "scale", "shineTween2", -1, 1},
    {"SHINE3_1", "scale", "shineTween3", 1, 0},
    {"SHINE3_3", "scale", "shineTween3", 1, 0},
    {"SHINE3_2", "scale", "shineTween3", -1, 1},
    {"SHINE3_1", "rotation", "shineTween3", 180, 0},
    {"SHINE3_2", "rotation", "shineTween3", 180, 0},
    {"SHINE3_3", "rotation", "shineTween3", 180, 0},
    {"SHINE1_5", "scale", "shineTween1", 1, 0},
    {"SHINE1_5", "rotation", "shineTween2", 360, 0},
};

// Reads player 1's keys only; without data or a mapping it counts as not pressed.
bool Hit(int slot) {
    return player1Data && player1Data->inputMapping &&
           player1Data->inputMapping->GetButtonHits(slot) != 0;
}

bool HitCloseKey() {
    return Hit(kActionCancel) || Hit(kActionAccept) || Hit(kActionStart);
}

// An entry that has a lock panel is drawn grey, the others white. HandleMenuInput makes the same
// test on ACCEPT, so colour and behaviour agree.
void SetOptionColour(Label* label, const OptionInterface& option) {
    const int c = option.GetLockPanel() ? kLockedGrey : 255;
    label->tint.Set(c, c, c);
}

void RequestGameStage(int id) {
    if (Game* game = Game::Instance()) game->RequestStage(id);
}

}  // namespace

TitleStage* TitleStage::New() {
    ExtendedStage::New(kLoadSteps);
    fireTime = 0;
    return this;
}

// Later steps need earlier ones: the tweens and the fire look up the logo from step 1, and the
// menu adds its tweens to the engine made in step 2.
void TitleStage::LoadStep(int step) {
    switch (step) {
        case 0:
            LoadBackground();
            break;
        case 1:
            LoadLogo();
            break;
        case 2:
            LoadLogoTweens();
            break;
        case 3:
            LoadFire();
            break;
        case 4:
            LoadPromptAndStamp();
            break;
        case 5:
            LoadOptions();
            break;
        case 6:
            LoadMenu();
            break;
        case 7:
            LoadStatsPanel();
            break;
        default:
            break;
    }
}

void TitleStage::LoadBackground() {
    GetRoot()->AddChild(StaticImage::New(Texture::New("title_bg.png")));
}

void TitleStage::LoadLogo() {
    logoGroup = GetRoot()->AddChildAt(std::make_unique<EmptyGDOContainer>(), -1, 0, -40);
    logoGroup->New();
    logoGroup->position.Set(0, -40);
    for (const Placed& p : kLogoImages) {
        GDO* parent = p.inLogo ? logoGroup->GetChildByName("LOGO") : logoGroup;
        if (!parent) continue;
        auto image = StaticImage::New(Texture::New(p.file));
        image->SetName(p.name);
        parent->AddChildAt(std::move(image), -1, p.x, p.y);
    }
}

// Makes the engine and the looping tweens, then binds the logo images to them by name. The menu's
// tweens join the same engine later.
void TitleStage::LoadLogoTweens() {
    tweenEngine = AddCog(std::make_unique<TweenEngine>());
    tweenEngine->New("TWEEN_ENGINE");
    auto sine = std::make_shared<SineEaseInOut>();
    auto linear = std::make_shared<LinearEase>();
    auto quadratic = std::make_shared<QuadraticEaseInOut>();
    struct Made {
        LoopTween tween;
        std::shared_ptr<EaseFunction> ease;
    };
    const Made made[] = {{{"bounceTween", -2, 2, 800}, sine},
                         {{"lightTween", 1, 1.1f, 120}, linear},
                         {{"shineTween1", 0, 1, 300}, quadratic},
                         {{"shineTween2", 0, 1, 500}, quadratic},
                         {{"shineTween3", 0, 1, 600}, quadratic}};
    for (const Made& m : made) {
        auto tween = std::make_unique<Tween>();
        tween->New(m.tween.from, m.tween.to, m.tween.durationMs, m.ease, true, true);
        tweenEngine->AddTween(std::move(tween), m.tween.name);
    }
    GDO* logo = logoGroup ? logoGroup->GetChildByName("LOGO") : nullptr;
    for (const Binding& b : kLogoBindings) {
        // The target has to be sought in the parent LoadLogo gave it. The two children of "LOGO"
        // are named here by hand, so a new image with inLogo set needs its name added too if it is
        // to be bound. A target that isn't found is skipped.
        GDO* target = nullptr;
        const std::string name = b.target;
        if (name == "LOGO") {
            target = logo;
        } else if (name == "BACKLIGHT" || name == "SHINE1_5") {
            target = logo ? logo->GetChildByName(name) : nullptr;
        } else if (logoGroup) {
            target = logoGroup->GetChildByName(name);
        }
        if (target) tweenEngine->Bind(b.tween, target, b.property, b.scale, b.offset);
    }
    for (const char* name :
         {"lightTween", "bounceTween", "shineTween1", "shineTween2", "shineTween3"}) {
        if (Tween* tween = tweenEngine->GetTween(name)) tween->Restart();
    }
}

// The emitter is given the logo as its parent, so the flames belong to the logo's list. The
// particle objects are made once here and reused, and share one texture.
void TitleStage::LoadFire() {
    particleEngine = AddCog(ParticleEngine::New("PARTICLE_ENGINE"));
    GDO* logo = logoGroup ? logoGroup->GetChildByName("LOGO") : nullptr;
    auto emitter = ParticleEmitter::New(50, logo);
    // Over its life a flame goes from near white (255, 240, 240) to a dark purple (64, 0, 64) and
    // shrinks from 1.25 to 0.25.
    emitter->AddTween("tint.r", 255, 64, 1.0f);
    emitter->AddTween("tint.g", 240, 0, 1.0f);
    emitter->AddTween("tint.b", 240, 64, 1.0f);
    emitter->AddTween("scale", 1.25f, 0.25f, 1.0f);
    // One texture shared by every flame.
    const TexturePtr fire = GetTexture("fire.png", 1);
    for (int i = 0; i < emitter->count; ++i) emitter->SetParticleObject(i, StaticImage::New(fire));
    // Room for every flame at once, so a busy moment never grows the logo's list.
    if (logo) logo->children.reserve(logo->children.size() + static_cast<size_t>(emitter->count));
    particleEngine->AddEmitter(kFireEmitter, std::move(emitter));
}

void TitleStage::LoadPromptAndStamp() {
    GetRoot()->AddChildAt(StaticImage::New(Texture::New("title_over.png")), -1, 0, 111);

    auto prompt = std::make_unique<BlinkingLabel>();
    prompt->New(pressStartFont, 1.0f, 1.0f);
    prompt->SetName(kPromptName);
    prompt->SetBoxSize(620, 20);
    prompt->hAlign = 0;
    prompt->vAlign = -1;
    prompt->SetFitMode(0);
    prompt->SetFontScale(0.5f);
    prompt->SetText("PRESS ANY KEY");
    // Starts switched off in both flags; OnUpdate enables it once it finds player 1 without an
    // input mapping.
    prompt->enabled = false;
    prompt->visible = false;
    GetRoot()->AddChildAt(std::move(prompt), -1, 0, kMenuY);

    auto stamp = std::make_unique<Label>();
    stamp->New(pressStartFont, 1.0f);
    stamp->SetBoxSize(200, 40);
    stamp->hAlign = 0;
    stamp->SetFitMode(1);
    stamp->SetFontScale(0.33f);
    stamp->SetText(ColorCode(kLockedGrey, kLockedGrey, kLockedGrey) + BuildStamp());
    GetRoot()->AddChildAt(std::move(stamp), -1, -220, -160);
}

// Fills the list that selectedOption indexes, in menu order from left to right. The id given to an
// entry is what OnOptionSelected later switches on, so text and order can change without touching
// that method.
void TitleStage::LoadOptions() {
    auto plain = [](const std::string& text, std::int32_t id, const ContentLock* lock) {
        auto option = std::make_unique<MenuOption>();
        option->New(text, id, lock);
        return option;
    };
    // Emptied first, so that loading again does not double the entries.
    options.clear();
    options.push_back(plain(ModeLongName(kGameModeSingle), kOptionSinglePlayer, nullptr));

    // A MultiMenuOption takes one place in the row and holds several choices, which UP and DOWN
    // step through.
    auto modes = std::make_unique<MultiMenuOption>();
    modes->New();
    modes->AddChoice(plain(ModeLongName(kGameModeTwoPlayers), kOptionTwoPlayers, nullptr));
    modes->AddChoice(plain(ModeLongName(kGameModeCaptureFlag), kOptionCaptureFlag, nullptr));
    modes->AddChoice(plain(ModeLongName(kGameModeIdolRace), kOptionIdolRace, nullptr));
    options.push_back(std::move(modes));

    auto setup = std::make_unique<MultiMenuOption>();
    setup->New();
    setup->AddChoice(plain("CONTROLS", kOptionControls, nullptr));
    setup->AddChoice(plain("PLAYER STATS", kOptionPlayerStats, nullptr));
    const ContentLock notThere(kLockNotImplemented);
    setup->AddChoice(plain("SCREEN ADJUST", kOptionScreenAdjust, &notThere));
    options.push_back(std::move(setup));

    options.push_back(plain("CREDITS", kOptionCredits, nullptr));
    options.push_back(plain("EXIT", kOptionExit, nullptr));
}

// Builds the hidden menu: four arrows around two labels. Label 1 carries the selected entry, label
// 2 the one sliding away.
void TitleStage::LoadMenu() {
    auto menu = std::make_unique<EmptyGDOContainer>();
    menu->New();
    menu->SetName(kMenuName);

    auto makeLabel = [](const char* name) {
        auto label = std::make_unique<Label>();
        label->New(pressStartFont, 1.0f);
        label->SetName(name);
        label->hAlign = 0;
        label->vAlign = -1;
        label->SetFitMode(1);
        label->SetFontScale(0.5f);
        return label;
    };
    auto label1 = makeLabel(kLabel1Name);
    auto label2 = makeLabel(kLabel2Name);

    const TexturePtr side = GetTexture("cursor.png", 1);
    const TexturePtr updown = GetTexture("cursor2.png", 1);
    auto cursor1 = StaticImage::New(side);
    cursor1->SetName("CURSOR1");
    auto cursor2 = StaticImage::New(side);
    cursor2->SetName("CURSOR2");
    cursor2->scale.x = -1;
    auto cursor3 = StaticImage::New(updown);
    cursor3->SetName("CURSOR3");
    auto cursor4 = StaticImage::New(updown);
    cursor4->SetName("CURSOR4");
    cursor4->rotation = 180;

    auto quadratic = std::make_shared<QuadraticEaseInOut>();
    // The arrows pulse; the right one stays mirrored.
    auto pulse = std::make_unique<Tween>();
    pulse->New(0.75f, 1.25f, 300, quadratic, true, true);
    tweenEngine->AddTween(std::move(pulse), "cursorTween");
    // The bindings take raw pointers while the images are still held here. Moving the unique_ptrs
    // into the menu below does not move the objects, so the pointers stay good.
    tweenEngine->Bind("cursorTween", cursor1.get(), "scale", 1, 0);
    // Bound per axis, because a binding of the whole scale would give x and y the same sign and
    // undo the mirroring.
    tweenEngine->Bind("cursorTween", cursor2.get(), "scale.x", -1, 0);
    tweenEngine->Bind("cursorTween", cursor2.get(), "scale.y", 1, 0);
    tweenEngine->Bind("cursorTween", cursor3.get(), "scale", 1, 0);
    tweenEngine->Bind("cursorTween", cursor4.get(), "scale", 1, 0);
    tweenEngine->GetTween("cursorTween")->Restart();

    for (auto [name, label] :
         {std::pair{kLabelTween1, label1.get()}, std::pair{kLabelTween2, label2.get()}}) {
        auto slide = std::make_unique<Tween>();
        // The range 0 to 1 is only initial; SelectOption sets the real one before it starts the
        // tween.
        slide->New(0, 1, 500, quadratic, false, false);
        tweenEngine->AddTween(std::move(slide), name);
        tweenEngine->Bind(name, label, "position.x", 1, 0);
    }
    labelTween1_ = tweenEngine->GetTween(kLabelTween1);
    labelTween2_ = tweenEngine->GetTween(kLabelTween2);
    // Only the first label's tween reports its end. Both slides last 500 ms and start together, so
    // one event is enough to finish the change.
    labelTween1_->eventsOn = true;
    AddListener(this, labelTween1_, kAnyEventId);

    // Hidden also means that player 1 has not joined yet: OnUpdate takes the first tick with an
    // input mapping and a hidden menu as the moment of joining.
    menu->visible = false;
    menu->AddChild(std::move(cursor1));
    menu->AddChild(std::move(cursor2));
    menu->AddChild(std::move(cursor3));
    menu->AddChild(std::move(cursor4));
    menu->AddChild(std::move(label1));
    menu->AddChild(std::move(label2));
    GetRoot()->AddChildAt(std::move(menu), -1, 0, kMenuY);
}

// The statistics are read at this point, so the panel shows them as they stood when the title was
// loaded, however often it is opened.
void TitleStage::LoadStatsPanel() {
    auto content = std::make_unique<StatsPanel>();
    content->New();
    auto panel = std::make_unique<Panel>();
    panel->New(std::move(content));
    statsPanel = GetRoot()->AddChild(std::move(panel));
}

// Null while nothing is selected (-1) or the list is shorter than the index; callers have to
// check.
OptionInterface* TitleStage::ShownOption() const {
    if (selectedOption < 0 || selectedOption >= OptionCount()) return nullptr;
    return options[static_cast<size_t>(selectedOption)].get();
}

// A chain of early returns in which the order sets the priority: ESC, the base tick and fire,
// joining, a running slide, a lock panel, the statistics panel, and last the menu.
void TitleStage::OnUpdate(int ms) {
    if (KeyPresses(kKeyEsc) != 0) {
        QuitProgram();
        return;
    }
    ExtendedStage::OnUpdate(ms);

    fireTime += ms;
    if (fireTime >= kFireIntervalMs) {
        EmitFire(68);
        EmitFire(-58);
        // Set to 0 instead of reduced by the interval, so a long tick gives one pair of flames and
        // no burst. With ticks of 16 ms the flames come every 64 ms.
        fireTime = 0;
    }

    GDO* menu = GetRoot()->GetChildByName(kMenuName);
    GDO* prompt = GetRoot()->GetChildByName(kPromptName);
    // Also reached after CANCEL has dropped the mappings, which is how the menu gives way to the
    // prompt again.
    if (!player1Data || !player1Data->inputMapping) {
        if (menu) menu->visible = false;
        if (prompt) prompt->enabled = true;
    } else if (menu && !menu->visible) {
        // The joining key does not act on the menu: the tick ends here.
        menu->visible = true;
        // With -1 as the old selection, SelectOption(0, 1) does not stop at its test for an
        // unchanged entry, even if entry 0 was selected when the menu closed.
        selectedOption = -1;
        SelectOption(0, 1);
        return;
    } else if (prompt) {
        prompt->enabled = false;
        prompt->visible = false;
    }
    if (!menu || !menu->visible) return;

    // No input is taken while an entry slides.
    if (labelTween1_ && labelTween1_->IsRunning()) return;

    if (HandleLockPanel()) return;

    // While the statistics are shown the menu gets no keys, not even during the opening or closing
    // animation.
    if (statsPanel && statsPanel->IsShown()) {
        if (HitCloseKey() && !statsPanel->IsAnimating()) statsPanel->Hide(false);
        return;
    }
    HandleMenuInput();
}

// True means that the lock panel has used up this tick. That includes the tick in which the closed
// panel is handed back, so no key reaches the menu until the next one.
bool TitleStage::HandleLockPanel() {
    EmptyGDOContainer* overlay = GetOverlay();
    auto* lock = overlay ? dynamic_cast<Panel*>(overlay->GetChildByName(kLockPanelName)) : nullptr;
    if (!lock) return false;
    if (HitCloseKey() && lock->IsShown() && !lock->IsAnimating()) lock->Hide(false);
    if (lock->IsShown()) return true;
    // Closed: it leaves the overlay and goes back to its entry.
    std::unique_ptr<GDO> detached = lock->Detach();
    // The cast is valid because lock was found through a dynamic_cast to Panel. Detach passes
    // ownership out of the overlay, and ReturnLockPanel passes it on.
    ReturnLockPanel(std::unique_ptr<Panel>(static_cast<Panel*>(detached.release())));
    return true;
}

// Offers the panel to the entries in turn and stops at the one that takes it. A panel nobody
// claims is freed here.
void TitleStage::ReturnLockPanel(std::unique_ptr<Panel> panel) {
    for (auto& option : options)
        if (option->ReturnLockPanel(panel)) return;
    if (panel) panel->Free();
}

// One action per tick, the first that matches. UP and DOWN count only on an entry with several
// choices; on a plain one they fall through to the tests below.
void TitleStage::HandleMenuInput() {
    OptionInterface* shown = ShownOption();
    auto* multi = dynamic_cast<MultiMenuOption*>(shown);
    if (multi && Hit(kActionUp)) {
        multi->Previous();
        // The new text may have another width, so the label is refilled and the arrows moved to
        // fit; false leaves them visible.
        RefreshOptionLabel(false);
    } else if (multi && Hit(kActionDown)) {
        multi->Next();
        RefreshOptionLabel(false);
    } else if (Hit(kActionLeft)) {
        // May pass -1 or the entry count; SelectOption wraps both. The second argument is the side
        // from which the new entry comes.
        SelectOption(selectedOption - 1, -1);
    } else if (Hit(kActionRight)) {
        SelectOption(selectedOption + 1, 1);
    } else if (Hit(kActionAccept) || Hit(kActionStart)) {
        if (!shown) return;
        if (!shown->GetLockPanel()) {
            OnOptionSelected(shown->GetId());
            return;
        }
        std::unique_ptr<Panel> lock = shown->LendLockPanel();
        EmptyGDOContainer* overlay = GetOverlay();
        if (!lock || !overlay) {
            // The entry has already given its panel away, so without an overlay to show it in, it
            // must be handed back.
            if (lock) ReturnLockPanel(std::move(lock));
            return;
        }
        lock->Show(false);
        // HandleLockPanel finds the panel in the overlay by this name on the following ticks.
        lock->SetName(kLockPanelName);
        overlay->AddChildAt(std::move(lock), -1, 0, 0);
    } else if (Hit(kActionCancel)) {
        // Both players lose their devices; the prompt shows again from the next tick.
        if (player1Data) player1Data->inputMapping.reset();
        if (player2Data) player2Data->inputMapping.reset();
    }
}

// Puts the new entry's text on label 1 and the old one's on label 2, then slides both the same
// way. If the change can't be made, selectedOption goes back to its old value.
void TitleStage::SelectOption(int index, int direction) {
    const int old = selectedOption;
    const int count = OptionCount();
    GDO* menu = GetRoot()->GetChildByName(kMenuName);
    if (!menu || count == 0) return;
    // The remainder keeps the sign of the index, hence the correction: of 5 entries, -1 gives -1
    // and then 4, while 5 gives 0.
    selectedOption = index % count;
    if (selectedOption < 0) selectedOption += count;
    if (selectedOption == old) return;

    // Uses the new selectedOption, so it must come after the assignment. It hides the arrows for
    // the slide; OnEvent shows them again.
    Label* label1 = RefreshOptionLabel(true);
    if (!label1) {
        selectedOption = old;
        return;
    }
    Tween* tween1 = labelTween1_;
    if (!tween1 || tween1->IsRunning()) {
        selectedOption = old;
        return;
    }
    const float side = direction > 0 ? 1.0f : direction < 0 ? -1.0f : 0.0f;
    // For direction 1 the new entry comes from +kSlideDistance to 0 while the old one goes from 0
    // to -kSlideDistance; direction -1 mirrors both.
    tween1->SetRange(side * kSlideDistance, 0);
    tween1->Restart();
    // Set at once, so the label does not stand at its former place until the engine's next tick.
    label1->position.x = tween1->GetValue();

    auto* label2 = dynamic_cast<Label*>(menu->GetChildByName(kLabel2Name));
    Tween* tween2 = labelTween2_;
    if (label2) {
        // On the first selection after joining, old is -1 and nothing leaves, so label 2 is
        // emptied.
        if (old >= 0 && old < count) {
            const OptionInterface& leaving = *options[static_cast<size_t>(old)];
            label2->SetText(leaving.GetText());
            SetOptionColour(label2, leaving);
        } else {
            label2->SetText("");
        }
    }
    if (tween2) {
        tween2->SetRange(0, -side * kSlideDistance);
        tween2->Restart();
        if (label2) label2->position.x = tween2->GetValue();
    }
    RefreshOptionLabel(false);
    // Kept for OnEvent, which resets the entry that was left once the slide is over.
    previousOption = old;
}

// Writes the selected entry on label 1 and sets the arrows around it. With hideCursors the arrows
// are hidden; without it their visibility is left alone. Null when the menu or the label is
// missing.
Label* TitleStage::RefreshOptionLabel(bool hideCursors) {
    GDO* menu = GetRoot()->GetChildByName(kMenuName);
    if (!menu) return nullptr;
    auto* label1 = dynamic_cast<Label*>(menu->GetChildByName(kLabel1Name));
    float halfWidth = 0;
    float halfHeight = 0;
    const OptionInterface* shown = ShownOption();
    if (label1) {
        label1->SetText(shown ? shown->GetText() : std::string());
        if (shown) SetOptionColour(label1, *shown);
        halfWidth = label1->Width() / 2;
        halfHeight = label1->Height() / 2;
    }
    struct Arrow {
        const char* name;
        bool horizontal;
        float at;
    };
    // Computed from the size after SetText: a label 80 wide and 12 high puts the side arrows at x
    // -56 and 56 and the others at y -14 and 14.
    const Arrow arrows[] = {{"CURSOR1", true, -(halfWidth + 16)},
                            {"CURSOR2", true, halfWidth + 16},
                            {"CURSOR3", false, -(halfHeight + 8)},
                            {"CURSOR4", false, halfHeight + 8}};
    for (const Arrow& a : arrows) {
        GDO* cursor = menu->GetChildByName(a.name);
        if (!cursor) continue;
        (a.horizontal ? cursor->position.x : cursor->position.y) = a.at;
        if (hideCursors) cursor->visible = false;
    }
    return label1;
}

// Listens to label 1's tween under any event id, so other events are dropped first. The end of a
// pass means that the new entry has arrived and the arrows may show.
void TitleStage::OnEvent(Object* source, int eventId, Object* data) {
    if (eventId != kTweenPassEnded) return;
    GDO* menu = GetRoot()->GetChildByName(kMenuName);
    if (!menu) return;
    for (const char* name : {"CURSOR1", "CURSOR2"})
        if (GDO* cursor = menu->GetChildByName(name)) cursor->visible = true;
    // The up and down arrows appear only where those keys do something, on an entry with several
    // choices.
    if (dynamic_cast<MultiMenuOption*>(ShownOption())) {
        for (const char* name : {"CURSOR3", "CURSOR4"})
            if (GDO* cursor = menu->GetChildByName(name)) cursor->visible = true;
    }
    // An entry that was left shows its first alternative again when it comes back.
    if (previousOption >= 0 && previousOption < OptionCount()) {
        auto* left =
            dynamic_cast<MultiMenuOption*>(options[static_cast<size_t>(previousOption)].get());
        // The cast gives null for a plain entry, which has no index to reset.
        if (left) left->index = 0;
    }
}

void TitleStage::OnOptionSelected(std::int32_t id) {
    switch (id) {
        case kOptionSinglePlayer:
            RequestGameStage(kStageCharSelectSingle);
            break;
        case kOptionTwoPlayers:
            // Set before the request because the character select reads gameMode: in any mode but
            // the single one it gives player 2's roulette to player 2's own keys.
            gameMode = kGameModeTwoPlayers;
            RequestGameStage(kStageCharSelectTwoPlayers);
            break;
        case kOptionControls:
            if (inputConfigPanel && !inputConfigPanel->IsShown()) inputConfigPanel->Show(false);
            break;
        case kOptionExit:
            QuitProgram();
            break;
        case kOptionPlayerStats:
            if (statsPanel) statsPanel->Show(false);
            break;
        case kOptionCredits:
            RequestGameStage(kStageCredits);
            break;
        default:
            // The race for the idol and capture the flag start nothing yet.
            break;
    }
}

// Both fires share one emitter, which is moved into place before each shot. Does nothing until
// LoadFire has made the engine.
void TitleStage::EmitFire(int x) {
    ParticleEmitter* emitter = particleEngine ? particleEngine->GetEmitter(kFireEmitter) : nullptr;
    if (!emitter) return;
    emitter->position.Set(static_cast<float>(x), -60);
    // The random term spreads the flames sideways: a value of 0.5 gives 0, and 0.75 gives 15. The
    // negative y sends them upward.
    emitter->Fire(kFireLifeMs, RandomUnit() * 60 - 30, -140);
}

void TitleStage::Free() {
    // The base goes first; the pointers below lead into the scene and the engines it owned and are
    // cleared once it has finished.
    ExtendedStage::Free();
    labelTween1_ = nullptr;
    labelTween2_ = nullptr;
    tweenEngine = nullptr;
    particleEngine = nullptr;
    statsPanel = nullptr;
    logoGroup = nullptr;
    // The entries live in this stage's own list and not in the scene, so the lock panels they hold
    // have to be freed separately.
    for (auto& option : options) option->FreeLockPanels();
    RemoveListener(this);
}
