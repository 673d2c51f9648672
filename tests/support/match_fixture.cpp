/*
 * Builds a match around a headless game and drives it for tests. Build() resets the global game
 * state, sets up the player data, then adds maze, box engine, items and characters to a recording
 * stage; Release() takes this down from the stage outwards. The game owns the stage, and through
 * it the tree and cogs; the fixture keeps raw pointers into them and owns the maze and stage data
 * itself.
 */
#include "tests/support/match_fixture.h"

#include "framework/app/events.h"
#include "framework/app/random.h"
#include "framework/app/screen.h"
#include "framework/display/packed_image.h"
#include "framework/display/texture_registry.h"
#include "framework/display/tile_set.h"
#include "game/data/char_roster.h"
#include "game/data/game_globals.h"
#include "game/maze/extended_maze.h"
#include "tests/support/fresh_globals.h"

void MatchFixtureStage::EmitDust(float x, float y) {
    ++dustCount;
    lastDustX = x;
    lastDustY = y;
}

void MatchFixtureStage::ShowPlayerFx(const std::string& text, int playerNumber, bool large) {
    // Once the capacity reserved in Build() is used up, further texts are dropped, so the vector
    // never reallocates while a match runs.
    if (fx.size() < fx.capacity()) fx.push_back({text, playerNumber, large});
}

MatchFixture::MatchFixture() : MatchFixture(Options{}) {}

MatchFixture::MatchFixture(const Options& options) {
    Build(options);
}

MatchFixture::~MatchFixture() {
    Release();
}

PlayerData& MatchFixture::Data(int index) const {
    return index == 0 ? *player1Data : *player2Data;
}

void MatchFixture::Build(const Options& options) {
    FreshGameGlobals::Reset();
    usePackedImages = true;
    game.New();

    // Fresh game data: two players on the first two roster entries.
    InitCharProfiles();
    player1Data = std::make_unique<PlayerData>();
    player2Data = std::make_unique<PlayerData>();
    player1Data->character = GetCharProfile(0);
    player2Data->character = GetCharProfile(1);
    playerStats = std::make_unique<PlayerStats>();

    auto newStage = std::make_unique<MatchFixtureStage>();
    newStage->New(0);
    newStage->fx.reserve(256);
    stage = newStage.get();
    game.stage = std::move(newStage);

    // The maze, its tiles and the two players' records.
    ExtendedMaze generated;
    generated.New();
    // Seeded right before Generate(), so the maze follows from options.seed and not from draws
    // made earlier.
    SetRandomSeed(options.seed);
    generated.Generate();
    maze = GameMaze::New(generated, TileSet::New(Texture::New("mazeset.png"), 32, 32),
                         TileSet::New(Texture::New("floorset.png"), 32, 32, 1, 0, true), "P1_MAZE");
    map = stage->root->AddChild(maze->TakeTileMap());
    PlayerData* players[2] = {player1Data.get(), player2Data.get()};
    for (int i = 0; i < 2; ++i) {
        stageData[i] = PlayerStageData::New(players[i], maze.get());
        players[i]->stageData = stageData[i].get();
        players[i]->ResetMatchCounters();
    }
    for (auto& data : stageData) map->AddChild(data->TakeMarker());

    boxEngine = stage->AddCog(std::make_unique<BasicBoxEngine>());
    boxEngine->New("BASIC_BOX_ENGINE");
    itemManager = stage->AddCog(ItemManager::New(boxEngine));
    if (options.scatterItems) {
        TileMap* walls = map->WallLayer();
        const int w = walls->columns, h = walls->rows;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (y == kStartY && (x == kStart1X || x == kStart2X)) continue;
                // The corners lie one tile in from the map's edge: in a map of 33 by 33 they are
                // (1, 1), (31, 1), (1, 31) and (31, 31).
                const bool corner = (x == 1 || x == w - 2) && (y == 1 || y == h - 2);
                itemManager->SpawnItem(corner ? kItemTreasure : kItemGem, maze.get(), x, y);
            }
    }

    const char* names[2] = {"Player1", "Player2"};
    const int startX[2] = {kStart1X, kStart2X};
    for (int i = 0; i < 2; ++i) {
        PlayerStageData& data = *stageData[i];
        data.character = map->WallLayer()->AddChild(Character::New(names[i], players[i]));
        boxEngine->AddMover(data.CreateBox());
        data.PlaceOnCell(startX[i], kStartY);
    }
    itemManager->RegisterPlayers();

    for (int i = 0; i < 2; ++i) {
        auto stack = ItemStack::New(players[i]);
        stack->SetName(i == 0 ? "P1_ITEMS" : "P2_ITEMS");
        stack->position.Set(i == 0 ? 160.0f : 480.0f, 40.0f);
        stageData[i]->itemStack = stage->root->AddChild(std::move(stack));
    }
}

void MatchFixture::Release() {
    // As the match stage goes: its tree and cogs, then the maze's entries.
    if (game.stage) {
        // Moving the pointer out leaves game.stage null while Free() runs; the stage dies at the
        // end of this block, before the maze and stage data.
        std::unique_ptr<Stage> old = std::move(game.stage);
        old->Free();
    }
    stage = nullptr;
    if (maze) maze->Free();
    maze.reset();
    // The player data holds plain pointers to the stage data, so they are cleared before the
    // objects behind them go.
    if (player1Data) player1Data->stageData = nullptr;
    if (player2Data) player2Data->stageData = nullptr;
    for (auto& data : stageData) data.reset();
    FreshGameGlobals::Reset();
    usePackedImages = false;
}

void MatchFixture::Tick() {
    stage->OnUpdate(kTickMs);
    for (auto& data : stageData) data->PlaceMarker();
}

void MatchFixture::Ticks(int count) {
    for (int i = 0; i < count; ++i) Tick();
}

void MatchFixture::Wander(int index) {
    Character& c = Hero(index);
    const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, -1, 1};
    auto blocked = [&] {
        // A character without a direction counts as blocked; a negative facing must not index dx
        // and dy.
        if (c.facing < 0) return true;
        const int tx = maze->TileX(c.position.x), ty = maze->TileY(c.position.y);
        return maze->WallLayer()->GetTile(tx + dx[c.facing], ty + dy[c.facing]) != -1;
    };
    auto sideways = [&c](int side) {
        const bool vertical = c.facing == kDirectionUp || c.facing == kDirectionDown;
        return vertical ? side : kDirectionUp + side;
    };
    // Both players draw from this one sequence. Its lowest bit would merely alternate, as
    // multiplier and increment are odd, so bit 16 is taken. From 12345 the first call gets
    // 87628868; shifted by 16 that is 1337, an odd number, so side is 1.
    wanderSeed_ = wanderSeed_ * 1664525u + 1013904223u;
    const int side = static_cast<int>((wanderSeed_ >> 16) & 1u);
    c.RequestDirection(sideways(side));
    // blocked() reads the facing anew each time, so it judges what the previous request left;
    // turning back comes last, when a wall is still ahead.
    if (blocked()) c.RequestDirection(sideways(1 - side));
    if (blocked()) c.RequestDirection(OppositeDirection(c.facing));
}

void MatchFixture::Render() {
    // Clipped to the whole screen and unclipped after, as a frame of the game:
    // the window's drawing ends by clipping to the screen rectangle, which an
    // unset rectangle would leave empty for the next frame.
    SetScreenRect(0, 0, static_cast<float>(ScreenWidth()), static_cast<float>(ScreenHeight()));
    SetClipping();
    stage->Render();
    ClearClipping();
}

void MatchFixture::PutOnTile(int index, int tx, int ty) {
    Character& c = Hero(index);
    c.position.Set(maze->TileCentreX(tx), maze->TileCentreY(ty));
    Player(index).PlaceMarker();
}

void MatchFixture::Park(int index) {
    Character& c = Hero(index);
    c.velocity.Set(0, 0);
    // Player 1 goes to x 10000 and player 2 to 11000, so the parked characters are also 1000 apart
    // from each other.
    c.position.Set(10000.0f + 1000.0f * static_cast<float>(index), 10000.0f);
    Player(index).PlaceMarker();
}

void MatchFixture::ClearTile(int tx, int ty) {
    for (std::size_t i = 0; i < itemManager->items.size();) {
        Item* item = itemManager->items[i];
        if (item->tileX == tx && item->tileY == ty) {
            item->present = false;
            // Erasing moves the next item to index i, so i stays put; when RemoveItem() returns
            // false the item remains listed and is passed over.
            if (itemManager->RemoveItem(item)) {
                itemManager->items.erase(itemManager->items.begin() +
                                         static_cast<std::ptrdiff_t>(i));
                continue;
            }
        }
        ++i;
    }
}

std::pair<int, int> MatchFixture::FindOpenRun(int direction, int length, int fromX,
                                              int fromY) const {
    const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, -1, 1};
    TileMap* walls = map->WallLayer();
    for (int y = fromY; y < walls->rows - 1; ++y)
        for (int x = y == fromY ? fromX : 1; x < walls->columns - 1; ++x) {
            bool open = true;
            // k runs from 0 to length inclusive, so length + 1 tiles are tested: direction 0 with
            // length 3 from (1, 1) needs (1, 1) to (4, 1) open.
            for (int k = 0; k <= length && open; ++k)
                open = walls->GetTile(x + k * dx[direction], y + k * dy[direction]) == -1;
            if (open) return {x, y};
        }
    return {-1, -1};
}
