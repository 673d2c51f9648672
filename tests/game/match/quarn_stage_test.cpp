// The match stage as the game runs it: a whole match from the first load step
// to the request of the results, on a fixed seed, with player 1's keys
// scripted and the computer as player 2; the opening, the pause, focus loss,
// F5, the heads-up display, the effect texts and a second match after the first.
#include "game/match/quarn_stage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/app/random.h"
#include "framework/app/window.h"
#include "framework/collision/basic_box_engine.h"
#include "framework/display/widgets/static_image_with_tween.h"
#include "framework/particle/particle_emitter.h"
#include "framework/particle/particle_engine.h"
#include "framework/text/label.h"
#include "framework/text/label_variants.h"
#include "framework/text/retro_font.h"
#include "game/match/ai_logic.h"
#include "game/match/character.h"
#include "game/match/item_manager.h"
#include "game/match/item_stack.h"
#include "game/match/manual_logic.h"
#include "game/match/match_cameras.h"
#include "game/match/mini_map.h"
#include "game/match/pause_menu.h"
#include "game/match/player_stage_data.h"
#include "game/match/top_bar.h"
#include "game/maze/game_maze.h"
#include "game/stage/joystick_config_panel.h"
#include "match_stage_fixture.h"

namespace {

using namespace match_test;

int SeedLines(const HeadlessBackend& backend, std::string* last = nullptr) {
    int n = 0;
    for (const std::string& line : backend.logLines) {
        if (line.rfind("seed = ", 0) != 0) continue;
        ++n;
        if (last) *last = line;
    }
    return n;
}

bool OnTile(const PlayerStageData* data, int x, int y) {
    const GameMaze* maze = data->maze;
    const Character* c = data->character;
    return maze->TileX(c->position.x) == x && maze->TileY(c->position.y) == y;
}

TopBar* Bar(QUARNStage* match) {
    for (auto& entry : match->windows)
        if (auto* gdo = dynamic_cast<GDO*>(entry.get()))
            if (auto* bar = dynamic_cast<TopBar*>(gdo->GetChildByName("TOP_BAR"))) return bar;
    return nullptr;
}

TEST_F(MatchStageTest, LoadsInTenStepsAndIgnoresFocusLossUntilItRuns) {
    Step();  // the switch: the factory builds the match
    ASSERT_NE(Match(), nullptr);
    EXPECT_EQ(Match()->loadSteps, 10);
    EXPECT_EQ(Match()->GetTimeLeft(), 150000);
    const int seed = RandomSeed();
    // Every frame runs one load step; focus loss in between opens nothing.
    for (int frame = 0; frame < 12; ++frame) {
        Match()->OnSuspend();
        backend.Suspend();
        if (Match()->pausePanel) {
            EXPECT_FALSE(Match()->pausePanel->visible) << frame;
        }
        Step();
    }
    ASSERT_EQ(Match()->loadPhase, ExtendedStage::kLoaded);
    std::string line;
    EXPECT_EQ(SeedLines(backend, &line), 1);
    EXPECT_EQ(line, "seed = " + std::to_string(seed));

    QUARNStage* m = Match();
    // The window stack: both views, the effect texts, the HUD, the panel, the
    // opening pictures and last the overlay.
    ASSERT_EQ(m->windows.size(), 9u);
    EXPECT_EQ(m->windows[0].get(), m->mainWindow);
    EXPECT_EQ(m->windows[1].get(), m->p2Window);
    EXPECT_EQ(m->windows[1]->name, "P2WIN");
    EXPECT_EQ(m->windows[2].get(), m->fxLabel1);
    EXPECT_EQ(m->windows[3].get(), m->fxLabel2);
    EXPECT_NE(Bar(m), nullptr);
    EXPECT_EQ(m->windows[5].get(), m->pausePanel);
    EXPECT_EQ(m->windows[6].get(), m->readyImage);
    EXPECT_EQ(m->windows[7].get(), m->goImage);
    EXPECT_EQ(m->windows[8].get(), m->GetOverlay());
    // The cogs, in update order; player 2 without a mapping is the computer.
    ASSERT_EQ(m->cogs.size(), 5u);
    EXPECT_EQ(m->cogs[0], m->particles);
    EXPECT_EQ(m->cogs[1], m->boxEngine);
    EXPECT_EQ(m->cogs[2], m->itemManager);
    EXPECT_NE(dynamic_cast<ManualLogic*>(m->cogs[3]), nullptr);
    EXPECT_NE(dynamic_cast<AILogic*>(m->cogs[4]), nullptr);
    EXPECT_TRUE(m->cogs[3]->IsActive() && m->cogs[4]->IsActive());
    EXPECT_FALSE(m->IsSplitView());
    EXPECT_FALSE(m->miniMap->visible);

    // Both characters beside each other on the start tiles, no gem under them;
    // treasure in the four corner cells, a gem on every other open tile.
    PlayerStageData* p1 = m->StageDataOf(1);
    PlayerStageData* p2 = m->StageDataOf(2);
    EXPECT_EQ(player1Data->stageData, p1);
    EXPECT_TRUE(OnTile(p1, 15, 15));
    EXPECT_TRUE(OnTile(p2, 17, 15));
    MazeTileMap* map = m->GetGameMaze()->GetMazeTileMap();
    EXPECT_EQ(map->ItemAt(15, 15), nullptr);
    EXPECT_EQ(map->ItemAt(17, 15), nullptr);
    for (auto [x, y] : {std::pair{1, 1}, {31, 1}, {1, 29}, {31, 29}})
        EXPECT_EQ(dynamic_cast<Item*>(map->ItemAt(x, y))->type, kItemTreasure);
    int open = 0, gems = 0;
    for (int y = 0; y < 31; ++y)
        for (int x = 0; x < 33; ++x) {
            if (map->wallLayer->GetTile(x, y) != -1) continue;
            ++open;
            auto* item = dynamic_cast<Item*>(map->ItemAt(x, y));
            gems += item && item->type == kItemGem;
        }
    EXPECT_EQ(gems, open - 2 - 4);

    // Settling: focus loss still opens nothing.
    for (int i = 0; i < 10; ++i) {
        Step();
        m->OnSuspend();
        EXPECT_FALSE(m->pausePanel->visible);
    }
}

TEST_F(MatchStageTest, OpeningEndsOnThe126thAndThe19thUpdateAndIgnoresPauseAndFocusLoss) {
    BootToOpening();
    GivePlayer1TheKeyboard();
    QUARNStage* m = Match();
    TopBar* bar = Bar(m);
    auto* time = dynamic_cast<Label*>(bar->GetChildByName("TIME_LABEL"));
    const float startX = m->readyImage->position.x;
    EXPECT_FLOAT_EQ(startX, m->readyImage->Width() * 10 / 2);
    int updates = 0;
    while (m->readyImage->enabled && updates < 300) {
        if (updates == 40) {
            backend.TapKey(kP1Start);
            backend.Suspend();
        }
        Step();
        ++updates;
        EXPECT_FALSE(m->pausePanel->visible);
        EXPECT_EQ(m->GetTimeLeft(), 150000);
    }
    EXPECT_EQ(updates, 126);
    EXPECT_FLOAT_EQ(m->readyImage->position.x, 640 - startX);
    EXPECT_TRUE(m->goImage->visible);
    updates = 0;
    while (m->goImage->enabled && updates < 100) {
        Step();
        ++updates;
    }
    EXPECT_EQ(updates, 19);
    EXPECT_FALSE(m->goImage->visible);
    EXPECT_EQ(time->GetText(), "");
    Step();
    EXPECT_EQ(time->GetText(), "02:30");
    EXPECT_EQ(m->GetTimeLeft(), 150000 - 16);
}

// As during READY, focus loss during GO changes nothing: GO grows to its end
// and play starts without a pause.
TEST_F(MatchStageTest, FocusLossDuringGoLeavesTheOpeningRunning) {
    BootToOpening();
    QUARNStage* m = Match();
    for (int i = 0; i < 200 && m->readyImage->enabled; ++i) Step();
    ASSERT_TRUE(m->goImage->enabled);
    int updates = 0;
    while (m->goImage->enabled && updates < 100) {
        backend.Suspend();
        EXPECT_FALSE(m->pausePanel->visible) << "GO update " << updates;
        Step();
        ++updates;
    }
    EXPECT_EQ(updates, 19);
    EXPECT_FALSE(m->goImage->visible);
    Step();
    EXPECT_FALSE(m->pausePanel->visible);
    EXPECT_EQ(m->GetTimeLeft(), 150000 - 16);
}

TEST_F(MatchStageTest, WholeMatchAgainstTheComputerEndsAfter9375UpdatesOfPlay) {
    BootToPlay();
    QUARNStage* m = Match();
    TopBar* bar = Bar(m);
    PlayerStageData* p1 = m->StageDataOf(1);
    PlayerStageData* p2 = m->StageDataOf(2);
    const int frameTimes[] = {16, 5, 40, 16, 33};
    const int directions[] = {kKeyD, kKeyS, kKeyLetterA, kKeyW};
    int held = 0;
    int playUpdates = 0;
    int ticks = 0;
    bool itemsShown = false;
    bool splitSeen = false;
    // The first key hit gives player 1 the keyboard.
    backend.TapKey(kKeyD);
    while (game.transitionState == QUARN::kTransitionNone && ticks < 20000) {
        // Player 1 walks, turning every second.
        if (ticks % 60 == 0) {
            backend.ReleaseKey(directions[held]);
            held = (held + 1) % 4;
            backend.PressKey(directions[held]);
        }
        const int before = m->GetTimeLeft();
        const bool render = ticks % 10 == 0;
        Step(frameTimes[ticks % 5], render);
        ++ticks;
        if (m->GetTimeLeft() != before) {
            EXPECT_EQ(m->GetTimeLeft(), before - 16);
            ++playUpdates;
        }
        itemsShown =
            itemsShown || p1->itemStack->GetItemCount() > 0 || p2->itemStack->GetItemCount() > 0;
        splitSeen = splitSeen || m->IsSplitView();
        if (playUpdates == 1000 && m->GetTimeLeft() == before - 16) {
            // A pause stops the clock, the characters and the scores.
            Tap(kP1Start);
            ASSERT_TRUE(m->pausePanel->visible);
            const int frozen = m->GetTimeLeft();
            const float x1 = p1->character->position.x, x2 = p2->character->position.x;
            const int shown = bar->shownScore1;
            for (int i = 0; i < 60; ++i) Step();
            EXPECT_EQ(m->GetTimeLeft(), frozen);
            EXPECT_EQ(p1->character->position.x, x1);
            EXPECT_EQ(p2->character->position.x, x2);
            EXPECT_EQ(bar->shownScore1, shown);
            Tap(kP1Accept);  // RESUME GAME
            for (int i = 0; i < 30 && m->pausePanel->visible; ++i) Step();
            EXPECT_FALSE(m->pausePanel->visible);
            EXPECT_EQ(m->GetTimeLeft(), frozen);
        }
        if (playUpdates == 2000 && m->GetTimeLeft() == before - 16) {
            // Focus loss during play opens the panel fully at once; CANCEL resumes.
            backend.Suspend();
            EXPECT_TRUE(m->pausePanel->visible);
            EXPECT_EQ(m->pausePanel->scale.y, 1);
            Tap(kP1Cancel);
            for (int i = 0; i < 30 && m->pausePanel->visible; ++i) Step();
            EXPECT_FALSE(m->pausePanel->visible);
        }
        if (playUpdates == 3000 && m->GetTimeLeft() == before - 16) {
            // F5 puts both back on their start tiles; scores and clock go on.
            const int score1 = player1Data->score, score2 = player2Data->score;
            const int clock = m->GetTimeLeft();
            Tap(kKeyF1 + 4);
            EXPECT_TRUE(OnTile(p1, 15, 15));
            EXPECT_TRUE(OnTile(p2, 17, 15));
            EXPECT_EQ(m->GetTimeLeft(), clock - 16);
            EXPECT_GE(player1Data->score, score1);
            EXPECT_GE(player2Data->score, score2);
            ++playUpdates;
            ++ticks;
        }
        if (playUpdates == 4000 && m->GetTimeLeft() == before - 16) {
            // The minimap is switched on from the pause menu and shows from the
            // first update of play after the menu closed.
            EXPECT_FALSE(m->miniMap->visible);
            Tap(kP1Start);
            Tap(kKeyS);
            Tap(kKeyS);
            Tap(kP1Accept);  // ENABLE MAP
            EXPECT_TRUE(globalOptions->showMiniMap);
            EXPECT_FALSE(m->miniMap->visible);
            Tap(kP1Cancel);
            for (int i = 0; i < 30 && m->pausePanel->visible; ++i) Step();
            Step();
            EXPECT_TRUE(m->miniMap->visible);
            ++playUpdates;
        }
    }
    EXPECT_EQ(playUpdates, 9375);
    EXPECT_EQ(m->GetTimeLeft(), 0);
    EXPECT_EQ(game.transitionState, QUARN::kTransitionClosing);
    EXPECT_EQ(game.transitionTarget, kStageResults);
    // Scores were made and the top bar counts toward them.
    EXPECT_GT(player1Data->score, 0);
    EXPECT_GT(player2Data->score, 0);
    EXPECT_GT(bar->shownScore1, 0);
    EXPECT_LE(bar->shownScore1, player1Data->score);
    EXPECT_LE(bar->shownScore2, player2Data->score);
    char text[16];
    std::snprintf(text, sizeof text, "%03d", bar->shownScore2);
    EXPECT_EQ(dynamic_cast<Label*>(bar->GetChildByName("P2_SCORE"))->GetText(), text);
    EXPECT_TRUE(itemsShown);
    EXPECT_TRUE(splitSeen);
    // The wipe closes, then the switch frees the match.
    for (int i = 0; i < 60 && game.GetStageId() == kStageMatch; ++i) Step();
    EXPECT_EQ(game.GetStageId(), kStageResults);
    EXPECT_EQ(player1Data->stageData, nullptr);
    EXPECT_EQ(player2Data->stageData, nullptr);
}

TEST_F(MatchStageTest, ComputerAgainstComputerPlaysAWholeMatch) {
    // The sanitizer build runs this end to end: both players steered by the
    // computer, every piece of the match working for 150 s of match time.
    BootToOpening();
    QUARNStage* m = Match();
    PlayerStageData* p1 = m->StageDataOf(1);
    p1->controller->active = false;
    auto computer = std::make_unique<AILogic>();
    computer->New(p1);
    p1->controller = m->AddCog(std::move(computer));
    for (int i = 0; i < 200 && !m->OpeningDone(); ++i) Step();
    const int frameTimes[] = {16, 9, 40};
    int playUpdates = 0;
    for (int tick = 0; tick < 12000 && game.transitionState == QUARN::kTransitionNone; ++tick) {
        const int before = m->GetTimeLeft();
        Step(frameTimes[tick % 3], tick % 8 == 0);
        playUpdates += m->GetTimeLeft() != before;
    }
    EXPECT_EQ(playUpdates, 9375);
    EXPECT_EQ(game.transitionTarget, kStageResults);
    EXPECT_GT(player1Data->gems, 0);
    EXPECT_GT(player2Data->gems, 0);
    for (int i = 0; i < 60 && game.GetStageId() == kStageMatch; ++i) Step();
    EXPECT_EQ(game.GetStageId(), kStageResults);
}

TEST_F(MatchStageTest, EffectTextsFollowTheViewThatShowsThePlayer) {
    BootToPlay();
    QUARNStage* m = Match();
    Step();
    Character* c2 = m->StageDataOf(2)->character;
    m->ShowPlayerFx("TURBO!", 2, true);
    EXPECT_TRUE(m->fxLabel2->effectTween->IsRunning());
    EXPECT_EQ(m->fxLabel2->GetFont(), static_cast<Font*>(m->fxFont.get()));
    Vector shared = m->mainWindow->ContentToScreen(c2->position.x, c2->position.y - 16);
    EXPECT_FLOAT_EQ(m->fxLabel2->position.x, shared.x);
    EXPECT_FLOAT_EQ(m->fxLabel2->position.y, shared.y);

    m->LayoutPlayerViews(true, false);
    backend.Frame();  // both views draw, so both know where the content went
    m->ShowPlayerFx("GEM", 2, false);
    EXPECT_EQ(m->fxLabel2->GetFont(), pressStartFont);
    Vector split = m->p2Window->ContentToScreen(c2->position.x, c2->position.y - 16);
    EXPECT_FLOAT_EQ(m->fxLabel2->position.x, split.x);
    EXPECT_GT(m->fxLabel2->position.x, 320);
    m->ShowPlayerFx("GEM", 1, false);
    EXPECT_LT(m->fxLabel1->position.x, 320);
}

TEST_F(MatchStageTest, DustReusesItsTwentyPuffs) {
    BootToPlay();
    QUARNStage* m = Match();
    ParticleEmitter* dust = m->particles->GetEmitter("dustEmitter");
    ASSERT_NE(dust, nullptr);
    ASSERT_EQ(dust->count, 20);
    auto active = [dust] {
        int n = 0;
        for (int i = 0; i < dust->count; ++i) n += dust->GetParticle(i)->active;
        return n;
    };
    for (int i = 0; i < dust->count; ++i) dust->GetParticle(i)->Stop();
    m->EmitDust(12, 34);
    EXPECT_EQ(active(), 1);
    EXPECT_EQ(dust->position.x, 12);
    EXPECT_EQ(dust->position.y, 34);
    for (int i = 0; i < 30; ++i) m->EmitDust(0, 0);
    EXPECT_EQ(active(), 20);
}

TEST_F(MatchStageTest, Player2NeverPauses) {
    // Both players on the keyboard before the characters are built.
    Step();
    ASSERT_NE(Match(), nullptr);
    ASSERT_LT(Match()->loadStep, 6);
    gameMode = kGameModeTwoPlayers;
    GivePlayer1TheKeyboard();
    ASSERT_TRUE(AssignDevice(2, kKeyboardDeviceName));
    BootToOpening();
    QUARNStage* m = Match();
    for (int i = 0; i < 200 && !m->OpeningDone(); ++i) Step();
    // In a two-player match player 2 steers by hand.
    EXPECT_NE(dynamic_cast<ManualLogic*>(m->StageDataOf(2)->controller), nullptr);
    const int clock = m->GetTimeLeft();
    Tap(kP2Start);
    Step();
    EXPECT_FALSE(m->pausePanel->visible);
    EXPECT_EQ(m->GetTimeLeft(), clock - 32);
}

TEST_F(MatchStageTest, InputOptionsOpenOverThePauseMenuAndHoldIt) {
    BootToPlay();
    GivePlayer1TheKeyboard();
    QUARNStage* m = Match();
    Tap(kP1Start);
    auto* menu = dynamic_cast<PauseMenu*>(m->pausePanel->GetChildByName("MENU_OPTIONS"));
    menu->SelectIndex(PauseMenu::kInputOptions);
    Tap(kP1Accept);
    ASSERT_NE(m->inputConfigPanel, nullptr);
    EXPECT_TRUE(m->inputConfigPanel->visible);
    const int clock = m->GetTimeLeft();
    Tap(kKeyS);  // moves the input configuration, not the pause menu
    EXPECT_EQ(menu->GetSelectedIndex(), PauseMenu::kInputOptions);
    EXPECT_EQ(m->GetTimeLeft(), clock);
}

// A teleport while the halves of a split view glide together: the snap it
// asks for belongs to that split, so the next split glides like any other.
TEST_F(MatchStageTest, ATeleportAsTheHalvesGlideTogetherLeavesNoSnapForTheNextSplit) {
    BootToPlay();
    QUARNStage* m = Match();
    PlayerStageData* p1 = m->StageDataOf(1);
    PlayerStageData* p2 = m->StageDataOf(2);
    // Nobody steers: the characters walk on to the next wall and stand.
    p1->controller->active = false;
    p2->controller->active = false;
    auto stepUntil = [&](auto done) {
        for (int i = 0; i < 300 && !done(); ++i) Step();
        return done();
    };
    // The far corner cell splits the view by height.
    constexpr int kFarX = 31, kFarY = 29;
    p2->PlaceOnCell(kFarX, kFarY);
    ASSERT_TRUE(stepUntil([&] { return m->IsSplitView(); }));
    // Back beside player 1: the halves start gliding together.
    p2->PlaceOnCell(p1->cellX + 2, p1->cellY);
    Step();
    Step();
    ASSERT_TRUE(m->IsSplitView()) << "merged before the teleport";
    p1->itemStack->AddItem(kItemTeleporter);
    ASSERT_TRUE(p1->UseItem());
    Step();
    EXPECT_TRUE(m->SnapViews());
    ASSERT_TRUE(stepUntil([&] { return !m->IsSplitView(); })) << "the views never merged";
    EXPECT_FALSE(m->SnapViews());

    // Apart again: the split view's cameras set out from the halves of the
    // shared view and follow their players at most 16 px per update.
    p2->PlaceOnCell(kFarX, kFarY);
    ASSERT_TRUE(stepUntil([&] { return m->IsSplitView(); }));
    const float mainSide = m->mainWindow->position.x;
    const float main[2] = {m->mainWindow->CameraX(), m->mainWindow->CameraY()};
    const float second[2] = {m->p2Window->CameraX(), m->p2Window->CameraY()};
    Step();
    EXPECT_LE(std::fabs(m->mainWindow->CameraX() - main[0]), MatchCameras::kMaxStep);
    EXPECT_LE(std::fabs(m->mainWindow->CameraY() - main[1]), MatchCameras::kMaxStep);
    EXPECT_LE(std::fabs(m->p2Window->CameraX() - second[0]), MatchCameras::kMaxStep);
    EXPECT_LE(std::fabs(m->p2Window->CameraY() - second[1]), MatchCameras::kMaxStep);
    EXPECT_EQ(m->mainWindow->position.x, mainSide);
}

// Where the turbo ghost of a frame is drawn: the drawings at the ghost's alpha.
std::vector<Mat2D> GhostDrawings(const HeadlessBackend& backend) {
    constexpr float kGhostAlpha = 0.6f;
    std::vector<Mat2D> at;
    for (const DrawCall& call : backend.Calls())
        if (call.image && std::fabs(call.alpha - kGhostAlpha) < 1e-4f) at.push_back(call.matrix);
    return at;
}

bool SamePlaces(const std::vector<Mat2D>& a, const std::vector<Mat2D>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].tx != b[i].tx || a[i].ty != b[i].ty) return false;
    return true;
}

// Under the closing wipe the standing match is drawn again every frame: the
// turbo ghost stays where it is, while in play its jitter still takes two
// draws of the random generator per drawing.
TEST_F(MatchStageTest, TheTurboGhostStandsStillUnderTheClosingWipe) {
    BootToPlay();
    QUARNStage* m = Match();
    Character* hero = m->StageDataOf(1)->character;
    // Drawn in every frame: the flicker skips a frame when the time left ends in 0..9 of 20.
    constexpr int kTurboLeft = 4999;
    hero->ownStatus.Set(kStatusTurbo, kTurboLeft);
    ASSERT_FALSE(m->IsSplitView());
    const std::int32_t seed = RandomSeed();
    RandomUnit();
    RandomUnit();
    const std::int32_t afterOneGhost = RandomSeed();
    SetRandomSeed(seed);
    backend.Frame();
    EXPECT_EQ(RandomSeed(), afterOneGhost) << "a frame of play draws the ghost with two draws";
    ASSERT_FALSE(GhostDrawings(backend).empty());
    backend.ClearCalls();

    m->SetTimeLeft(16);
    Step();
    ASSERT_EQ(game.transitionState, QUARN::kTransitionClosing);
    hero->ownStatus.Set(kStatusTurbo, kTurboLeft);
    // Under way on both axes, so the ghost trails it on both.
    hero->velocity.Set(Character::kWalkSpeed, Character::kWalkSpeed);
    std::vector<Mat2D> first;
    for (int frame = 0; frame < 5; ++frame) {
        backend.AdvanceTime(16);
        backend.Tick();
        backend.Frame();
        const std::vector<Mat2D> ghost = GhostDrawings(backend);
        backend.ClearCalls();
        ASSERT_FALSE(ghost.empty()) << frame;
        if (frame == 0) first = ghost;
        EXPECT_TRUE(SamePlaces(ghost, first)) << "the ghost moved in frozen frame " << frame;
    }
    ASSERT_EQ(game.transitionState, QUARN::kTransitionClosing);
}

// After RESUME or CANCEL the pause panel closes for 300 ms, and the match
// stands still until it has.
class ClosingPausePanelTest : public MatchStageTest {
  protected:
    static constexpr int kOpenSteps = 25;  // 400 ms: the opening has ended

    PauseMenu* Menu() const {
        return dynamic_cast<PauseMenu*>(Match()->pausePanel->GetChildByName("MENU_OPTIONS"));
    }
    void SetUp() override {
        MatchStageTest::SetUp();
        BootToPlay();
        GivePlayer1TheKeyboard();
    }
    // From play, the pause menu fully open on RESUME GAME.
    void OpenPauseMenu() {
        Tap(kP1Start);
        for (int i = 0; i < kOpenSteps; ++i) Step();
        ASSERT_EQ(Match()->pausePanel->scale.y, 1);
        ASSERT_EQ(Menu()->GetSelectedIndex(), PauseMenu::kResumeGame);
    }
};

TEST_F(ClosingPausePanelTest, FocusLossWhileItClosesOpensItAtOnceForGood) {
    OpenPauseMenu();
    QUARNStage* m = Match();
    Tap(kP1Accept);  // RESUME GAME
    for (int i = 0; i < 5; ++i) Step();
    ASSERT_TRUE(m->pausePanel->visible);
    ASSERT_NE(m->pausePanel->scale.y, 1);
    backend.Suspend();
    EXPECT_EQ(m->pausePanel->scale.y, 1);
    const int clock = m->GetTimeLeft();
    // The player comes back later: the panel is still open, the match still stands.
    for (int i = 0; i < 40; ++i) Step();
    EXPECT_TRUE(m->pausePanel->visible);
    EXPECT_EQ(m->pausePanel->scale.y, 1);
    EXPECT_EQ(m->GetTimeLeft(), clock);
    // And it still closes as usual.
    Tap(kP1Cancel);
    for (int i = 0; i < 30 && m->pausePanel->visible; ++i) Step();
    EXPECT_FALSE(m->pausePanel->visible);
}

TEST_F(ClosingPausePanelTest, TheMenuTakesNoChoiceWhileItCloses) {
    struct Case {
        const char* name;
        int close;  // RESUME GAME or CANCEL
        int move;   // to another option, then ACCEPT
    };
    const Case cases[] = {
        {"cancel, down to CHANGE CHARACTERS", kP1Cancel, kKeyS},
        {"resume, up to BACK TO TITLE", kP1Accept, kKeyW},
    };
    QUARNStage* m = Match();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenPauseMenu();
        Tap(c.close);
        Tap(c.move);
        Tap(kP1Accept);
        EXPECT_EQ(Menu()->GetSelectedIndex(), PauseMenu::kResumeGame);
        ASSERT_EQ(game.transitionState, QUARN::kTransitionNone) << "a stage was requested";
        for (int i = 0; i < 30 && m->pausePanel->visible; ++i) Step();
        EXPECT_FALSE(m->pausePanel->visible);
        const int clock = m->GetTimeLeft();
        Step();
        EXPECT_EQ(m->GetTimeLeft(), clock - 16) << "play goes on";
    }
}

TEST_F(MatchStageTest, EveryMatchFreesWhatItBuilt) {
    game.matchOnly = true;
    for (int round = 0; round < 3; ++round) {
        const int listeners = ListenerEntryCount();
        // The switch into the match; nothing of it is loaded yet.
        Step();
        ASSERT_EQ(game.GetStageId(), kStageMatch);
        const int textures = RegisteredTextureCount();
        BootToPlay();
        Match()->SetTimeLeft(48);
        for (int i = 0; i < 5; ++i) Step();
        ASSERT_EQ(game.transitionTarget, kStageResults);
        for (int i = 0; i < 60 && game.GetStageId() == kStageMatch; ++i) Step();
        ASSERT_NE(game.GetStageId(), kStageMatch);
        // Freed at the switch: its textures (the effect font's recoloured pages
        // too) and its event entries are gone, not only once it is destroyed.
        EXPECT_EQ(RegisteredTextureCount(), textures) << round;
        EXPECT_EQ(ListenerEntryCount(), listeners) << round;
        game.RequestStage(kStageMatch);
        for (int i = 0; i < 60 && game.transitionState != QUARN::kTransitionNone; ++i) Step();
    }
}

}  // namespace
