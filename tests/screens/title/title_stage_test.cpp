// The title driven with player 1's keys through the headless backend, and its fire.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "framework/display/static_image.h"
#include "framework/particle/particle_emitter.h"
#include "framework/xml/base64.h"
#include "game/data/saved_data.h"
#include "game/stage/joystick_config_panel.h"
#include "screens/menu/multi_menu_option.h"
#include "tests/screens/title/title_test_fixture.h"

using namespace title_test;

TEST_F(TitleTest, PromptUntilPlayerOneJoinsThenTheMenuSlidesInAtTheFirstEntry) {
    GDO* prompt = Title()->GetRoot()->GetChildByName("PRESSANYKEY");
    ASSERT_NE(prompt, nullptr);
    Run(kSettleMs);
    EXPECT_TRUE(prompt->enabled);
    EXPECT_FALSE(Menu()->visible);

    // The joining key (player 1's RIGHT) shows the menu but does not act on it.
    Tap(kRight);
    ASSERT_TRUE(player1Data->inputMapping);
    EXPECT_TRUE(Menu()->visible);
    EXPECT_EQ(Shown(), "SINGLE PLAYER");
    // Sliding in from the right, an empty second label leaving to the left.
    EXPECT_GT(MenuChild("OPTION_LABEL1")->position.x, 0);
    EXPECT_EQ(MenuLabel("OPTION_LABEL2")->GetText(), "");
    EXPECT_FALSE(MenuChild("CURSOR1")->visible);
    Run(kSettleMs);
    EXPECT_FALSE(prompt->enabled);
    EXPECT_FALSE(prompt->visible);
    EXPECT_EQ(MenuChild("OPTION_LABEL1")->position.x, 0);
    EXPECT_LE(MenuChild("OPTION_LABEL2")->position.x, -TitleStage::kSlideDistance + 0.01f);
    EXPECT_EQ(Shown(), "SINGLE PLAYER");
    EXPECT_TRUE(MenuChild("CURSOR1")->visible);
    EXPECT_TRUE(MenuChild("CURSOR2")->visible);
    EXPECT_FALSE(MenuChild("CURSOR3")->visible);
}

TEST_F(TitleTest, LeftAndRightWalkTheEntriesAndWrap) {
    Join();
    TapAndSettle(kLeft);
    EXPECT_EQ(Shown(), "EXIT");
    TapAndSettle(kRight);
    EXPECT_EQ(Shown(), "SINGLE PLAYER");
    const std::vector<std::string> order = {"2 PLAYERS", "CONTROLS", "CREDITS", "EXIT",
                                            "SINGLE PLAYER"};
    for (const std::string& text : order) {
        TapAndSettle(kRight);
        EXPECT_EQ(Shown(), text);
    }
    // Up and down on a plain entry change nothing.
    TapAndSettle(kDown);
    TapAndSettle(kUp);
    EXPECT_EQ(Shown(), "SINGLE PLAYER");
}

TEST_F(TitleTest, KeysDuringASlideAreNotRemembered) {
    Join();
    Tap(kRight);
    EXPECT_EQ(Shown(), "2 PLAYERS");
    Run(200);
    Tap(kRight);
    Tap(kLeft);
    Run(kSettleMs);
    EXPECT_EQ(Shown(), "2 PLAYERS");
    // The old entry left on the other side.
    EXPECT_EQ(MenuLabel("OPTION_LABEL2")->GetText(), "SINGLE PLAYER");
    EXPECT_LT(MenuChild("OPTION_LABEL2")->position.x, 0);
}

struct SlideCase {
    const char* name;
    int key;
    float side;  // +1: the new entry comes in from the right, -1: from the left
    const char* incoming;
};
void PrintTo(const SlideCase& c, std::ostream* os) {
    *os << c.name;
}

class TitleSlideTest : public TitleTest, public ::testing::WithParamInterface<SlideCase> {};

// The entry a key brings comes in from the side the key points to; the one it
// replaces leaves to the other side, the whole width of the slide.
TEST_P(TitleSlideTest, TheNewEntryComesFromTheSideTheKeyPointsTo) {
    const SlideCase& c = GetParam();
    Join();
    Tap(c.key);
    ASSERT_EQ(Shown(), c.incoming);
    GDO* incoming = MenuChild("OPTION_LABEL1");
    GDO* outgoing = MenuChild("OPTION_LABEL2");
    EXPECT_EQ(MenuLabel("OPTION_LABEL2")->GetText(), "SINGLE PLAYER");
    EXPECT_GT(incoming->position.x * c.side, 0);
    EXPECT_LE(outgoing->position.x * c.side, 0);
    Run(200);
    EXPECT_GT(incoming->position.x * c.side, 0);
    EXPECT_LT(outgoing->position.x * c.side, 0);
    Run(kSettleMs);
    EXPECT_EQ(incoming->position.x, 0);
    EXPECT_LE(outgoing->position.x * c.side, -TitleStage::kSlideDistance + 0.01f);
    EXPECT_EQ(Shown(), c.incoming);
}

INSTANTIATE_TEST_SUITE_P(Keys, TitleSlideTest,
                         ::testing::Values(SlideCase{"Right", kRight, 1.0f, "2 PLAYERS"},
                                           SlideCase{"Left", kLeft, -1.0f, "EXIT"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TitleTest, UpAndDownStepThroughTheAlternativesOfAMultiChoiceEntry) {
    Join();
    GoTo("2 PLAYERS");
    EXPECT_TRUE(MenuChild("CURSOR3")->visible);
    EXPECT_TRUE(MenuChild("CURSOR4")->visible);
    const float narrowArrowX = MenuChild("CURSOR2")->position.x;
    for (const char* text : {"CAPTURE THE FLAG", "RACE FOR THE IDOL", "2 PLAYERS"}) {
        Tap(kDown);
        EXPECT_EQ(Shown(), text);
    }
    Tap(kUp);
    EXPECT_EQ(Shown(), "RACE FOR THE IDOL");
    Tap(kUp);
    EXPECT_EQ(Shown(), "CAPTURE THE FLAG");
    // The arrows follow the wider text without hiding.
    EXPECT_GT(MenuChild("CURSOR2")->position.x, narrowArrowX);
    EXPECT_TRUE(MenuChild("CURSOR3")->visible);
    // Shown white like an available entry, and choosing it does nothing.
    EXPECT_EQ(MenuLabel("OPTION_LABEL1")->tint.g, 255);
    TapAndSettle(kAccept);
    EXPECT_EQ(game->transitionState, QUARN::kTransitionNone);
    EXPECT_FALSE(backend.quitRequested);

    // Left while CAPTURE THE FLAG shows: back on 2 PLAYERS when it returns.
    TapAndSettle(kLeft);
    EXPECT_FALSE(MenuChild("CURSOR3")->visible);
    TapAndSettle(kRight);
    EXPECT_EQ(Shown(), "2 PLAYERS");
}

TEST_F(TitleTest, ALockedEntryIsGreyAndOpensItsLockPanelInTheOverlay) {
    Join();
    GoTo("CONTROLS");
    Tap(kUp);
    ASSERT_EQ(Shown(), "SCREEN ADJUST");
    EXPECT_EQ(MenuLabel("OPTION_LABEL1")->tint.r, 96);
    EXPECT_EQ(LockPanel(), nullptr);

    Tap(kAccept);
    Panel* lock = LockPanel();
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock, Title()->ShownOption()->GetLockPanel());
    EXPECT_TRUE(lock->IsAnimating());
    // A key while it still opens is ignored; the menu does not move either.
    Tap(kCancel);
    Tap(kRight);
    Run(kSettleMs);
    ASSERT_EQ(LockPanel(), lock);
    EXPECT_TRUE(lock->IsShown());
    EXPECT_EQ(Shown(), "SCREEN ADJUST");
    EXPECT_TRUE(player1Data->inputMapping);

    // The next close key closes it; once closed it leaves the overlay.
    TapAndSettle(kStart);
    EXPECT_EQ(LockPanel(), nullptr);
    EXPECT_EQ(Shown(), "SCREEN ADJUST");
    EXPECT_EQ(game->transitionState, QUARN::kTransitionNone);
    // It can be opened again: its entry holds it once more.
    TapAndSettle(kAccept);
    EXPECT_EQ(LockPanel(), lock);
    TapAndSettle(kCancel);
    EXPECT_EQ(LockPanel(), nullptr);
}

TEST_F(TitleTest, TheStatisticsPanelOpensAndAnyCloseKeyClosesIt) {
    Join();
    GoTo("CONTROLS");
    Tap(kDown);
    ASSERT_EQ(Shown(), "PLAYER STATS");
    for (int close : {kCancel, kAccept, kStart}) {
        TapAndSettle(kAccept);
        ASSERT_TRUE(Title()->statsPanel->IsShown());
        // Arrows do nothing while it is open.
        TapAndSettle(kRight);
        EXPECT_EQ(Shown(), "PLAYER STATS");
        TapAndSettle(close);
        EXPECT_FALSE(Title()->statsPanel->IsShown()) << close;
        EXPECT_TRUE(player1Data->inputMapping);
    }
}

TEST_F(TitleTest, ControlsOpenTheInputConfigurationAndStopTheTitleEscapeIncluded) {
    Join();
    GoTo("CONTROLS");
    TapAndSettle(kAccept);
    ASSERT_TRUE(Title()->inputConfigPanel->IsShown());
    Tap(kKeyEsc);
    EXPECT_FALSE(backend.quitRequested);
}

TEST_F(TitleTest, EscapeEndsTheProgramOnThePromptAndInTheMenu) {
    Tap(kKeyEsc);
    EXPECT_TRUE(backend.quitRequested);
    // The tick ended there: the Escape press did not make player 1 join.
    EXPECT_FALSE(player1Data->inputMapping);
}

// Escape from the menu (false), or EXIT taken with START (true).
class TitleLeavingTest : public TitleTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TitleLeavingTest, EndsTheProgramStoringAKeyChangedOnTheTitle) {
    const bool throughExit = GetParam();
    Join();
    // UP set to I under CONTROLS, after the title's stage creation stored the state.
    player1Data->inputMapping->SetButton(kActionUp, "I");
    player1Data->StoreDeviceMapping();
    const int stores = backend.storeCount;
    if (throughExit) {
        TapAndSettle(kLeft);
        ASSERT_EQ(Shown(), "EXIT");
    }
    Tap(throughExit ? kStart : kKeyEsc);
    EXPECT_TRUE(backend.quitRequested);
    EXPECT_EQ(backend.storeCount, stores + 1);
    const std::string plain =
        UnscrambleWithKey(Base64ToString(backend.storedText), kSaveScrambleKey);
    EXPECT_NE(plain.find("<input device=\"keyboard\"><key id=\"0\">I</key>"), std::string::npos)
        << plain;
}

INSTANTIATE_TEST_SUITE_P(EscapeOrExit, TitleLeavingTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Exit" : "Escape"; });

struct EntryCase {
    const char* entry;
    int stage;
    int mode;
};
void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << c.entry;
}

class TitleEntryTest : public TitleTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(TitleEntryTest, AGameEntryAsksForItsStageThroughTheWipe) {
    const EntryCase& c = GetParam();
    Join();
    GoTo(c.entry);
    Tap(kAccept);
    EXPECT_EQ(game->transitionState, QUARN::kTransitionClosing);
    EXPECT_EQ(game->transitionTarget, c.stage);
    EXPECT_EQ(gameMode, c.mode);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, TitleEntryTest,
    ::testing::Values(EntryCase{"SINGLE PLAYER", kStageCharSelectSingle, kGameModeNone},
                      EntryCase{"2 PLAYERS", kStageCharSelectTwoPlayers, kGameModeTwoPlayers},
                      EntryCase{"CREDITS", kStageCredits, kGameModeNone}));

TEST_F(TitleTest, CancelDropsBothDevicesAndTheNextJoinStartsAtTheFirstEntry) {
    Join();
    GoTo("CREDITS");
    player2Data->inputMapping = std::make_unique<InputMapping>();
    Tap(kCancel);
    EXPECT_FALSE(player1Data->inputMapping);
    EXPECT_FALSE(player2Data->inputMapping);
    Run(kSettleMs);
    EXPECT_FALSE(Menu()->visible);
    EXPECT_TRUE(Title()->GetRoot()->GetChildByName("PRESSANYKEY")->enabled);
    Join();
    EXPECT_EQ(Shown(), "SINGLE PLAYER");
    EXPECT_EQ(Title()->selectedOption, 0);
}

TEST_F(TitleTest, APlayerWhoStillHasADeviceSkipsThePrompt) {
    Join();
    // Back on a new title (as from the credits) with the device kept.
    game->RequestStage(kStageTitle);
    ASSERT_TRUE(RunUntilTitleRuns());
    EXPECT_TRUE(player1Data->inputMapping);
    backend.Step(kTickMs);
    EXPECT_TRUE(Menu()->visible);
    EXPECT_EQ(Shown(), "SINGLE PLAYER");
    EXPECT_FALSE(Title()->GetRoot()->GetChildByName("PRESSANYKEY")->enabled);
}

struct LeaveStep {
    int key;
    const char* shown;    // the entry that comes in
    const char* leaving;  // the text on the label that goes out
    int shade;            // of that label: 96 grey for a locked entry, else 255 white
};

// The label that leaves wears its entry's colour: grey exactly when the entry
// it leaves is locked, in either direction.
TEST_F(TitleTest, TheLeavingLabelIsGreyWhenTheEntryItLeavesIsLocked) {
    Join();
    GoTo("CONTROLS");
    Tap(kUp);
    ASSERT_EQ(Shown(), "SCREEN ADJUST");
    Run(kSettleMs);
    const LeaveStep steps[] = {
        {kRight, "CREDITS", "SCREEN ADJUST", 96},  {kLeft, "CONTROLS", "CREDITS", 255},
        {kUp, "SCREEN ADJUST", "CREDITS", 255},  // up and down change only the shown text
        {kLeft, "2 PLAYERS", "SCREEN ADJUST", 96}, {kRight, "CONTROLS", "2 PLAYERS", 255},
    };
    for (const LeaveStep& step : steps) {
        SCOPED_TRACE(step.shown);
        Tap(step.key);
        ASSERT_EQ(Shown(), step.shown);
        Label* leaving = MenuLabel("OPTION_LABEL2");
        EXPECT_EQ(leaving->GetText(), step.leaving);
        EXPECT_EQ(leaving->tint.r, step.shade);
        EXPECT_EQ(leaving->tint.g, step.shade);
        EXPECT_EQ(leaving->tint.b, step.shade);
        Run(kSettleMs);
    }
}

struct FireCase {
    const char* name;
    std::vector<int> ticks;  // ms of each update
    std::vector<int> fired;  // particles started in each
};
void PrintTo(const FireCase& c, std::ostream* os) {
    *os << c.name;
}

class TitleFireTest : public TitleTest, public ::testing::WithParamInterface<FireCase> {};

// Each tick that brings the fire's clock to 50 ms starts one flame at x 68
// and one at x -58, 60 px above the logo's centre, and sets the clock back to 0.
TEST_P(TitleFireTest, AFlamePairRisesEvery50Ms) {
    const FireCase& c = GetParam();
    ParticleEmitter* emitter = Title()->particleEngine->GetEmitter("fireEmitter");
    ASSERT_NE(emitter, nullptr);
    backend.Step(kTickMs);  // the first tick after the wipe carries the wipe's time
    Title()->fireTime = 0;  // at the start of an interval
    std::vector<int> fired;
    for (int ms : c.ticks) {
        backend.Step(ms);
        std::vector<float> xs;
        for (const auto& particle : emitter->particles) {
            // Started in this tick: not yet moved.
            if (!particle->active || particle->elapsed != 0) continue;
            xs.push_back(particle->object->position.x);
            EXPECT_EQ(particle->object->position.y, -60.0f);
            EXPECT_EQ(particle->object->parent->name, "LOGO");
        }
        fired.push_back(static_cast<int>(xs.size()));
        if (!xs.empty()) {
            EXPECT_EQ(xs, (std::vector<float>{68, -58})) << ms;
        }
    }
    EXPECT_EQ(fired, c.fired);
}

INSTANTIATE_TEST_SUITE_P(
    Ticks, TitleFireTest,
    ::testing::Values(FireCase{"At50Exactly", {49, 1, 49, 1}, {0, 2, 0, 2}},
                      FireCase{"OnEveryFourthTickOf16",
                               {16, 16, 16, 16, 16, 16, 16, 16},
                               {0, 0, 0, 2, 0, 0, 0, 2}},
                      FireCase{"ALongTickCarriesNothingOver", {70, 40, 10}, {2, 0, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

// One flame followed through its life on screen: it rises at 140 px/s from
// 60 px above the logo's centre. The drawing is matched to the flame by its
// side of the logo and its tint, which changes with its age; its height is
// read against the logo's own drawing, so the logo's bobbing cancels out.
TEST_F(TitleTest, AFlameRisesOnScreenThroughItsLife) {
    ParticleEmitter* emitter = Title()->particleEngine->GetEmitter("fireEmitter");
    ASSERT_NE(emitter, nullptr);
    GDO* logo = Title()->logoGroup->GetChildByName("LOGO");
    ASSERT_NE(logo, nullptr);
    const ImageHandle logoImage = dynamic_cast<StaticImage*>(logo)->texture->image;
    Particle* flame = nullptr;
    for (int i = 0; i < 8 && !flame; ++i) {
        backend.Step(kTickMs);
        for (const auto& particle : emitter->particles)
            if (particle->active && particle->elapsed == 0 && particle->object->position.x > 0)
                flame = particle.get();
    }
    ASSERT_NE(flame, nullptr);
    const ImageHandle fireImage = dynamic_cast<StaticImage*>(flame->object)->texture->image;

    int drawnFrames = 0;
    for (int frame = 1; flame->active; ++frame) {
        SCOPED_TRACE(frame);
        backend.ClearCalls();
        backend.Step(kTickMs);
        if (!flame->active) break;
        const DrawCall* logoDraw = nullptr;
        for (const DrawCall& c : backend.Calls())
            if (c.image == logoImage) logoDraw = &c;
        ASSERT_NE(logoDraw, nullptr);
        const RGB& tint = flame->object->tint;
        std::vector<const DrawCall*> flameDraws;
        for (const DrawCall& c : backend.Calls()) {
            if (c.image == fireImage && c.matrix.tx > logoDraw->matrix.tx && c.r == tint.r &&
                c.g == tint.g && c.b == tint.b)
                flameDraws.push_back(&c);
        }
        ASSERT_EQ(flameDraws.size(), 1u);
        // Logo coordinates: the logo is neither turned nor scaled, only the screen is.
        const float y = (flameDraws[0]->matrix.ty - logoDraw->matrix.ty) / logoDraw->matrix.jy;
        EXPECT_NEAR(y, -60.0f - 140.0f * static_cast<float>(frame * kTickMs) / 1000.0f, 0.01f);
        ++drawnFrames;
    }
    // 400 ms of life: drawn after each of its first 24 updates, gone at the 25th.
    EXPECT_EQ(drawnFrames, 24);
}
