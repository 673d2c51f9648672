/*
 * Builds a two-player maze match in small loading steps, then runs it in fixed time steps until
 * the clock reaches zero and the results stage is requested. Loading order matters: the maze comes
 * first, then the tile map and player records, then the items, characters and display pieces that
 * use them. An update goes to READY, GO, the pause panel or play itself, and the enabled and
 * visible flags of those objects decide which. Display objects and cogs are handed to the stage's
 * tree, windows and cog stack, so many members here are plain pointers that Free must clear.
 */
#include "game/match/quarn_stage.h"

#include <algorithm>
#include <string>

#include "framework/app/events.h"
#include "framework/app/game.h"
#include "framework/app/random.h"
#include "framework/app/window.h"
#include "framework/collision/basic_box_engine.h"
#include "framework/display/empty_gdo_container.h"
#include "framework/display/static_image.h"
#include "framework/display/texture.h"
#include "framework/display/texture_registry.h"
#include "framework/display/tile_set.h"
#include "framework/display/widgets/static_image_with_tween.h"
#include "framework/input/input_mapping.h"
#include "framework/particle/particle_emitter.h"
#include "framework/particle/particle_engine.h"
#include "framework/text/font.h"
#include "framework/text/label_variants.h"
#include "framework/text/retro_font.h"
#include "framework/tween/eases.h"
#include "framework/tween/tween.h"
#include "game/data/game_globals.h"
#include "game/match/ai_logic.h"
#include "game/match/character.h"
#include "game/match/item_manager.h"
#include "game/match/item_stack.h"
#include "game/match/item_types.h"
#include "game/match/manual_logic.h"
#include "game/match/mini_map.h"
#include "game/match/pause_menu.h"
#include "game/match/player_stage_data.h"
#include "game/match/top_bar.h"
#include "game/maze/game_maze.h"
#include "game/stage/stage_ids.h"
#include "platform/platform.h"

namespace {

constexpr float kScreenWidth = 640;
constexpr float kScreenHeight = 360;
constexpr int kTile = GameMaze::kTileSize;

// The player data is global and outlives a stage, so without this the totals of the previous match
// would carry over. A null player is skipped.
void ResetCounters(PlayerData* player) {
    if (!player) return;
    player->gems = 0;
    player->score = 0;
    player->treasures = 0;
    player->itemBoxes = 0;
}

}  // namespace

QUARNStage::QUARNStage() = default;

// Free may already have run by now; its matchFreed_ guard turns this second call into a no-op.
QUARNStage::~QUARNStage() {
    Free();
}

QUARNStage* QUARNStage::New() {
    ExtendedStage::New(kLoadSteps);
    timeLeft = kMatchLength;
    return this;
}

// Clamping lets the countdown land on exactly 0, which OnUpdate tests for. With 5 ms left, a step
// of more than 5 ms gives 0 and not a negative time.
void QUARNStage::SetTimeLeft(int ms) {
    timeLeft = std::clamp(ms, 0, static_cast<int>(kMatchLength));
}

// Any number other than 1 means player 2. The result is null until load step 1 has made the
// records.
PlayerStageData* QUARNStage::StageDataOf(int player) const {
    return player == 1 ? p1Data_.get() : p2Data_.get();
}

// Each step relies on objects made by earlier ones, so the cases cannot be reordered freely: step
// 5 needs the box engine from step 4, and step 6 needs the item manager from step 5. Numbers
// outside 0 to 9 do nothing.
void QUARNStage::LoadStep(int step) {
    switch (step) {
        case 0:
            LoadMaze();
            break;
        case 1:
            LoadTiles();
            break;
        case 2:
            LoadMarkersAndDust();
            break;
        case 3:
            LoadSecondCamera();
            break;
        case 4:
            LoadCollisionAndTexts();
            break;
        case 5:
            LoadItems();
            break;
        case 6:
            LoadCharacters();
            break;
        case 7:
            LoadHud();
            break;
        case 8:
            LoadViewsAndPause();
            break;
        case 9:
            LoadOpening();
            break;
        default:
            break;
    }
}

void QUARNStage::LoadMaze() {
    DebugLog("seed = " + std::to_string(RandomSeed()));
    maze = std::make_unique<ExtendedMaze>();
    maze->New();
    maze->Generate();
    // Made in the first step because LoadMarkersAndDust adds its emitter to this engine.
    particles = AddCog(ParticleEngine::New("PARTICLE_ENGINE"));
}

void QUARNStage::LoadTiles() {
    std::shared_ptr<TileSet> wallTiles = TileSet::New(Texture::New("mazeset.png"), kTile, kTile);
    std::shared_ptr<TileSet> floorTiles =
        TileSet::New(Texture::New("floorset.png"), kTile, kTile, 1, 0, true);
    gameMaze_ = GameMaze::New(*maze, std::move(wallTiles), std::move(floorTiles), "P1_MAZE");
    // The display tree takes the tile map over here, while gameMaze_ stays with the stage and
    // still gives access to the map and its wall layer.
    root->AddChild(gameMaze_->TakeTileMap());
    // Both characters share this one maze.
    p1Data_ = PlayerStageData::New(player1Data.get(), gameMaze_.get());
    p2Data_ = PlayerStageData::New(player2Data.get(), gameMaze_.get());
    // The global player data only borrows the record, which this stage owns. Free takes the
    // pointer back so that it does not dangle after the match.
    if (player1Data) player1Data->stageData = p1Data_.get();
    if (player2Data) player2Data->stageData = p2Data_.get();
    ResetCounters(player1Data.get());
    ResetCounters(player2Data.get());
}

void QUARNStage::LoadMarkersAndDust() {
    MazeTileMap* map = gameMaze_->GetMazeTileMap();
    for (PlayerStageData* data : {p1Data_.get(), p2Data_.get()}) {
        // TakeMarker gives the sprite away once, so the result is tested before it is added to the
        // map.
        if (auto marker = data->TakeMarker()) map->AddChild(std::move(marker));
    }
    // Twenty puffs made once and reused; each shrinks over its life.
    auto dust = ParticleEmitter::New(kDustParticles, map->wallLayer);
    dust->AddTween("scale.x", 1.0f, 0.2f, 1.0f);
    dust->AddTween("scale.y", 1.0f, 0.2f, 1.0f);
    for (int i = 0; i < kDustParticles; ++i)
        dust->SetParticleObject(i, StaticImage::New(GetTexture("dust.png", 1)));
    particles->AddEmitter("dustEmitter", std::move(dust));
}

void QUARNStage::LoadSecondCamera() {
    auto window = std::make_unique<Window>();
    window->New(0, 0);
    window->SetName("P2WIN");
    // The plain pointer is taken before the window is moved into the stage; afterwards the local
    // unique_ptr is empty.
    p2Window = window.get();
    AddWindow(std::move(window));
    cameras_.mainWindow = mainWindow;
    cameras_.p2Window = p2Window;
    // Runs only after both windows are known to cameras_. The match begins with one shared view,
    // so the side of player 2 does not matter yet.
    LayoutPlayerViews(false, false);
}

void QUARNStage::LoadCollisionAndTexts() {
    auto engine = std::make_unique<BasicBoxEngine>();
    engine->New("BASIC_BOX_ENGINE");
    boxEngine = AddCog(std::move(engine));
    static constexpr int kMain[3] = {240, 240, 240};
    static constexpr int kShade[3] = {160, 160, 240};
    fxFont = std::make_unique<RetroFont>();
    fxFont->New(upheavalFont ? upheavalFont->GetPath() : std::string("upheaval.fnt"), kMain,
                kShade);
    // Iterating over the addresses of the two members lets one loop body fill both fxLabel1 and
    // fxLabel2.
    for (FXLabel** slot : {&fxLabel1, &fxLabel2}) {
        auto label = std::make_unique<FXLabel>();
        label->New(fxFont.get(), 2.0f);
        *slot = label.get();
        AddWindow(std::move(label));
    }
}

void QUARNStage::LoadItems() {
    itemManager = AddCog(ItemManager::New(boxEngine));
    const TileMap* walls = gameMaze_->WallLayer();
    const int w = walls->columns;
    const int h = walls->rows;
    // Maze cell c lies on tile 2c + 1, with a wall or passage tile between neighbouring cells. For
    // an exit cell (5, 4) the start row is 9, player 1 starts at x = 11 and player 2 one cell to
    // the right, at x = 13. LoadCharacters repeats this arithmetic, so both places must change
    // together.
    const int startY = 2 * maze->ExitY() + 1;
    const int start1X = 2 * maze->ExitX() + 1;
    const int start2X = 2 * maze->ExitX() + 3;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The two start tiles stay empty, so nobody begins the match standing on an item. This
            // test comes before the corner test and wins if a start tile is also a corner.
            if (y == startY && (x == start1X || x == start2X)) continue;
            // The outermost rows and columns are skipped over, so the corners are the innermost
            // ones of the border: on a map 41 tiles wide, x is 1 or 39.
            const bool corner = (x == 1 || x == w - 2) && (y == 1 || y == h - 2);
            // Wall tiles are refused, so every open tile gets its gem.
            itemManager->SpawnItem(corner ? kItemTreasure : kItemGem, gameMaze_.get(), x, y);
        }
    }
}

// The wall layer takes ownership of the character and the record keeps a plain pointer to it. That
// pointer must be set before PlaceOnCell, which positions the character and makes the maze listen
// to it. The box stays owned by the record; the engine receives only a pointer.
void QUARNStage::PlaceCharacter(PlayerStageData* data, const char* name, int x, int y) {
    auto character = Character::New(name, data->playerData);
    CollisionBox* box = data->CreateBox();
    data->character = gameMaze_->WallLayer()->AddChild(std::move(character));
    boxEngine->AddMover(box);
    data->PlaceOnCell(x, y);
}

Cog* QUARNStage::AddManualLogic(PlayerStageData* data) {
    auto logic = std::make_unique<ManualLogic>();
    logic->New(data);
    return AddCog(std::move(logic));
}

void QUARNStage::LoadCharacters() {
    const int y = 2 * maze->ExitY() + 1;
    PlaceCharacter(p1Data_.get(), "Player1", 2 * maze->ExitX() + 1, y);
    PlaceCharacter(p2Data_.get(), "Player2", 2 * maze->ExitX() + 3, y);
    // Comes after both PlaceCharacter calls, so both records already have their character and box.
    itemManager->RegisterPlayers();
    // Dust puffs join the wall layer while they live: room for all of them now,
    // so firing one never grows the child list during play.
    TileMap* walls = gameMaze_->WallLayer();
    walls->children.reserve(walls->children.size() + kDustParticles);
    p1Data_->controller = AddManualLogic(p1Data_.get());
    // Player 2 without a mapping is the computer (the single-player select clears it).
    if (player2Data && !player2Data->inputMapping) {
        auto computer = std::make_unique<AILogic>();
        computer->New(p2Data_.get());
        p2Data_->controller = AddCog(std::move(computer));
    } else {
        p2Data_->controller = AddManualLogic(p2Data_.get());
    }
    // Both controllers are stopped as soon as they exist; LoadViewsAndPause sets their active
    // flags two steps later.
    p1Data_->controller->Stop();
    p2Data_->controller->Stop();
}

void QUARNStage::LoadHud() {
    auto hud = std::make_unique<EmptyGDOContainer>();
    hud->New();
    hud->cullingOff = true;
    auto bar = std::make_unique<TopBar>();
    bar->New();
    bar->SetName("TOP_BAR");
    hud->AddChildAt(std::move(bar), -1, 320, 38);
    auto stack1 = ItemStack::New(player1Data.get());
    stack1->SetName("P1_ITEMS");
    hud->AddChildAt(std::move(stack1), -1, 160, 40);
    auto stack2 = ItemStack::New(player2Data.get());
    stack2->SetName("P2_ITEMS");
    hud->AddChildAt(std::move(stack2), -1, 480, 40);
    // The stacks were moved into the container above, so they are fetched back by name. The
    // strings must match the SetName calls, or the cast yields null and the record has no item
    // stack.
    p1Data_->itemStack = dynamic_cast<ItemStack*>(hud->GetChildByName("P1_ITEMS"));
    p2Data_->itemStack = dynamic_cast<ItemStack*>(hud->GetChildByName("P2_ITEMS"));
    auto map = std::make_unique<MiniMap>();
    map->New();
    map->visible = false;
    // The point (320, 212) is the centre of the camera views below the top bar. The map stays
    // hidden until the first update of play copies the option.
    miniMap = hud->AddChildAt(std::move(map), -1, 320, 212);
    AddWindow(std::move(hud));
}

void QUARNStage::LoadViewsAndPause() {
    p1Data_->controller->active = true;
    p2Data_->controller->active = true;
    // The views are laid out before the first frame.
    UpdateCameras();
    auto panel = std::make_unique<PauseMenuPanel>();
    panel->New();
    panel->position.Set(kScreenWidth / 2, kScreenHeight / 2);
    pausePanel = panel.get();
    AddWindow(std::move(panel));
}

// Prepares both pictures at once but leaves GO hidden and disabled. The end of READY's tween
// starts GO through OnEvent, and the end of GO's tween lets play begin.
void QUARNStage::LoadOpening() {
    auto linear = std::make_shared<LinearEase>();
    auto ready = std::make_shared<TweenWithName>();
    ready->New("INTRO_1", 0.0f, 1.0f, kReadyTime, linear, false, false);
    auto go = std::make_shared<TweenWithName>();
    go->New("INTRO_2", 10.0f, 80.0f, kGoTime, linear, false, false);

    auto readyPicture = StaticImageWithTween::New(Texture::New("ready.png"), ready, "position.x");
    auto goPicture = StaticImageWithTween::New(Texture::New("go.png"), go, "scale");
    readyPicture->scale.Set(10, 10);
    goPicture->scale.Set(10, 10);
    // READY crosses from touching the left edge to touching the right edge.
    const float h = readyPicture->Width() * 10 * 0.5f;
    readyPicture->position.Set(h, kScreenHeight / 2);
    // The tween was created with a placeholder range because the picture's width is known only
    // now. With a picture 32 wide, drawn at ten times its size, h is 160 and the centre travels
    // from 160 to 480.
    ready->SetRange(h, kScreenWidth - h);
    goPicture->position.Set(kScreenWidth / 2, kScreenHeight / 2);
    goPicture->visible = false;
    goPicture->enabled = false;
    // OnUpdate stays on a picture for as long as it is enabled, and OnEvent is what disables it.
    // Without these events the opening would not end.
    ready->eventsOn = true;
    go->eventsOn = true;
    AddListener(this, ready.get(), kTweenPassEnded);
    AddListener(this, go.get(), kTweenPassEnded);
    readyImage = readyPicture.get();
    goImage = goPicture.get();
    AddWindow(std::move(readyPicture));
    AddWindow(std::move(goPicture));
}

// False while loading too, since the pictures do not exist before the last step.
bool QUARNStage::OpeningDone() const {
    return readyImage && goImage && !readyImage->enabled && !goImage->enabled;
}

// The ms argument is ignored: every call advances by kMatchStep, so the pace of a match depends on
// the number of updates. The early returns are ordered by priority, and each one also skips the
// clock, which therefore stands still during the opening and the pause.
void QUARNStage::OnUpdate(int ms) {
    // The opening or the pause: only that picture or the panel moves.
    if (readyImage && readyImage->enabled) {
        readyImage->Update(kMatchStep);
        return;
    }
    if (goImage && goImage->enabled) {
        goImage->Update(kMatchStep);
        return;
    }
    if (pausePanel && pausePanel->visible) {
        pausePanel->Update(kMatchStep);
        return;
    }
    // Only player 1's START / PAUSE pauses.
    InputMapping* mapping = player1Data ? player1Data->inputMapping.get() : nullptr;
    if (pausePanel && mapping && mapping->GetDevice() && mapping->GetButtonHits(kActionStart) > 0) {
        pausePanel->Show(false);
        return;
    }
    if (miniMap && globalOptions) miniMap->visible = globalOptions->showMiniMap;
    ExtendedStage::OnUpdate(kMatchStep);
    // Must follow the stage's update, so that the collision offset and the tick event use the
    // positions the characters have just reached.
    for (PlayerData* player : {player1Data.get(), player2Data.get()}) {
        if (player && player->stageData) player->stageData->PlaceMarker();
    }
    SetTimeLeft(timeLeft - kMatchStep);
    if (timeLeft == 0) {
        if (Game* game = Game::Instance()) game->RequestStage(kStageResults);
        return;
    }
    // Handled before the cameras, so the views already react to the start positions in this same
    // update.
    if (KeyPresses(kKeyF5) != 0) {
        for (PlayerStageData* data : {p1Data_.get(), p2Data_.get()}) {
            if (data) data->MoveToPlacement();
        }
    }
    UpdateCameras();
}

void QUARNStage::OnSuspend() {
    // Before the last load step the opening pictures and the panel do not all
    // exist; a pause panel must not open over them either.
    if (loadPhase != kLoaded || !readyImage || !goImage || !pausePanel) return;
    // While a picture is enabled, OnUpdate returns before it reaches the panel, so a panel opened
    // now would stay frozen until the opening ended.
    if (readyImage->enabled || goImage->enabled) return;
    pausePanel->Show(true);
}

// Other sources and events are filtered out first. Clearing enabled matters as much as hiding the
// picture, because OnUpdate and OnSuspend look at that flag.
void QUARNStage::OnEvent(Object* source, int eventId, Object* data) {
    auto* tween = dynamic_cast<TweenWithName*>(source);
    if (!tween || eventId != kTweenPassEnded) return;
    if (tween->GetName() == "INTRO_1") {
        if (readyImage) {
            readyImage->visible = false;
            readyImage->enabled = false;
        }
        if (goImage) {
            goImage->visible = true;
            goImage->enabled = true;
        }
    } else if (tween->GetName() == "INTRO_2") {
        if (goImage) {
            goImage->visible = false;
            goImage->enabled = false;
        }
    }
}

void QUARNStage::EmitDust(float x, float y) {
    // The engine pointer is null before loading and after Free; the request is then dropped.
    ParticleEmitter* dust = particles ? particles->GetEmitter("dustEmitter") : nullptr;
    if (!dust) return;
    dust->position.Set(x, y);
    dust->Fire(kDustLife, 0, 0);
}

void QUARNStage::ShowPlayerFx(const std::string& text, int player, bool large) {
    FXLabel* label = player == 1 ? fxLabel1 : fxLabel2;
    // Player 2 has a window of their own only while the view is split; in the shared view both
    // characters are seen through mainWindow.
    Window* window = player == 1 || !cameras_.splitView ? mainWindow : p2Window;
    PlayerStageData* data = player == 1 ? p1Data_.get() : p2Data_.get();
    if (!label || !window || !data || !data->character) return;
    if (large) {
        label->SetFont(fxFont.get());
        label->SetFontScale(2.0f, 2.0f);
    } else {
        label->SetFont(pressStartFont);
        label->SetFontScale(0.25f, 0.6f);
    }
    label->UpdateLayout();
    // The label is a window of its own in screen coordinates, so the character's position is
    // converted through the view that shows it. The point lies 16 units above the character's
    // position and is worked out once per call.
    const Vector& at =
        window->ContentToScreen(data->character->position.x, data->character->position.y - 16);
    label->position.Set(at.x, at.y);
    label->ShowText(text);
}

// Does nothing until both characters exist. The subjects are temporaries on the stack, rebuilt
// from the characters at each call.
void QUARNStage::UpdateCameras() {
    const Character* c1 = p1Data_ ? p1Data_->character : nullptr;
    const Character* c2 = p2Data_ ? p2Data_->character : nullptr;
    if (!c1 || !c2) return;
    CameraSubject s1{c1->position.x, c1->position.y, c1->state == kCharTeleporting};
    CameraSubject s2{c2->position.x, c2->position.y, c2->state == kCharTeleporting};
    cameras_.Update(&s1, &s2);
}

void QUARNStage::LayoutPlayerViews(bool split, bool p2OnLeft) {
    cameras_.LayoutPlayerViews(split, p2OnLeft);
}

void QUARNStage::PlaceViewsBySide(bool p2OnLeft) {
    cameras_.PlaceViewsBySide(p2OnLeft);
}

// Runs once, however often it is called. The base class is released first, then the maze, the
// listeners and the font.
void QUARNStage::Free() {
    if (matchFreed_) return;
    matchFreed_ = true;
    ExtendedStage::Free();
    // The maze listens to both characters; it is reached directly, not through
    // a player's record, which may already be gone.
    if (gameMaze_) gameMaze_->Free();
    RemoveListener(this);
    // The recoloured pages of the effect font belong to this stage alone.
    if (fxFont) fxFont->Free();
    for (PlayerData* player : {player1Data.get(), player2Data.get()}) {
        // A record is detached only if it is one of this stage's own. If another match has already
        // bound its record to the same player, that binding is kept.
        if (player && (player->stageData == p1Data_.get() || player->stageData == p2Data_.get()))
            player->stageData = nullptr;
    }
    // The base class owned these objects, so the pointers are stale from here on. Once they are
    // null, late calls to EmitDust, ShowPlayerFx or OnSuspend return early.
    fxLabel1 = fxLabel2 = nullptr;
    p2Window = nullptr;
    particles = nullptr;
    boxEngine = nullptr;
    itemManager = nullptr;
    miniMap = nullptr;
    pausePanel = nullptr;
    readyImage = goImage = nullptr;
    cameras_.mainWindow = cameras_.p2Window = nullptr;
}
