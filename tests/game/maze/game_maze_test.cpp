// The maze rules: the maze drawn onto tiles, turns, push-back and digging.
#include "game/maze/game_maze.h"

#include <gtest/gtest.h>

#include "framework/app/random.h"
#include "maze_fixture.h"

namespace {

// Corridor map: every cell of a fresh maze closed, then a few walls opened.
ExtendedMaze OpenMaze() {
    ExtendedMaze m;
    m.New();
    // Cells (0..3, 0) joined into a corridor along the top row.
    for (int x = 0; x < 3; ++x) m.RemoveWall(m.IndexOf(x, 0), m.IndexOf(x + 1, 0));
    m.MarkTrapAt(m.IndexOf(3, 0));
    return m;
}

}  // namespace

class GameMazeTest : public MazeFixture {
  protected:
    // Releases the previous maze first, so no listener entry outlives it.
    void Build(const ExtendedMaze& m) {
        Release();
        ProvideTrapPicture();
        maze = GameMaze::New(m, WallTiles(), FloorTiles(), "P1_MAZE");
        map = maze->TakeTileMap();
        auto body = std::make_unique<FakeCharacter>();
        body->New();
        hero = map->wallLayer->AddChild(std::move(body));
        AddListener(maze.get(), hero, kAnyEventId);
    }
    void Release() {
        if (maze) maze->Free();
        if (map) map->Free();
        maze.reset();
        map.reset();
    }
    void TearDown() override { Release(); }
    // Places the character at an offset from a tile's centre.
    void PlaceAt(int tx, int ty, float dx = 0, float dy = 0) {
        hero->position.Set(maze->TileCentreX(tx) + dx, maze->TileCentreY(ty) + dy);
    }
    void Tick() {
        record.worldPos.Set(map->position.x + hero->position.x, map->position.y + hero->position.y);
        FireEvent(hero, 1, &record);
    }

    std::unique_ptr<GameMaze> maze;
    std::unique_ptr<MazeTileMap> map;
    FakeCharacter* hero = nullptr;
    FakeRecord record;
};

TEST_F(GameMazeTest, DrawsTheGeneratedMazeOntoTiles) {
    ExtendedMaze m;
    m.New();
    SetRandomSeed(99);
    m.Generate();
    Build(m);
    EXPECT_EQ(maze->Columns(), 33);
    EXPECT_EQ(maze->Rows(), 31);
    EXPECT_EQ(map->name, "P1_MAZE");
    TileMap* w = maze->WallLayer();
    int traps = 0;
    for (int ty = 0; ty < 31; ++ty)
        for (int tx = 0; tx < 33; ++tx) {
            const bool ring = tx == 0 || ty == 0 || tx == 32 || ty == 30;
            const int tile = w->GetTile(tx, ty);
            if (ring || (tx % 2 == 0 && ty % 2 == 0)) {
                ASSERT_NE(tile, -1) << tx << "," << ty;
            } else if (tx % 2 == 1 && ty % 2 == 1) {
                ASSERT_EQ(tile, -1) << tx << "," << ty;
                if (m.GetCell(tx / 2, ty / 2) & 256) {
                    ++traps;
                    EXPECT_EQ(maze->FloorLayer()->GetTile(tx, ty), 2);
                    EXPECT_NE(map->FindBlockTrap(tx, ty), nullptr);
                }
            } else if (tx % 2 == 0) {
                // Between cells (tx/2 - 1, y) and (tx/2, y): the right wall.
                ASSERT_EQ(tile != -1, (m.GetCell(tx / 2 - 1, ty / 2) & 8) != 0);
            } else {
                ASSERT_EQ(tile != -1, (m.GetCell(tx / 2, ty / 2 - 1) & 2) != 0);
            }
            // Wall shapes follow the neighbours.
            if (tile != -1) {
                int mask = (w->GetTile(tx, ty - 1) != -1) | (w->GetTile(tx, ty + 1) != -1) << 1 |
                           (w->GetTile(tx - 1, ty) != -1) << 2 |
                           (w->GetTile(tx + 1, ty) != -1) << 3;
                ASSERT_EQ(tile, mask);
            }
        }
    EXPECT_GE(traps, 4);
    EXPECT_EQ(w->GetTile(0, 0), 2 | 8);
    EXPECT_EQ(maze->OpenDirection(0, 5), -1);
}

TEST_F(GameMazeTest, TurnsNearTheCentreTowardOpenTiles) {
    Build(OpenMaze());
    hero->facing = 3;
    struct Case {
        float dx, dy;
        int to;
        int power;
        bool stands;
    };
    const Case cases[] = {
        {3.9f, 0, 0, 0, true},                        // toward the open tile (2, 1)
        {4.0f, 0, 0, 0, false},                       // too far from the centre
        {0, -3.9f, 0, 0, true}, {0, 0, 3, 0, false},  // into the wall below
        {0, 0, 3, 1, true},                           // digging power may turn into it
        {0, 0, 2, 1, true},  // ...even toward the outer ring: the tick stops it
    };
    for (const Case& c : cases) {
        PlaceAt(1, 1, c.dx, c.dy);
        hero->facing = 1;
        hero->ownKind = c.power;
        EXPECT_EQ(hero->Turn(c.to), c.stands) << c.dx << "," << c.dy << " to " << c.to;
        if (c.stands) {
            EXPECT_EQ(hero->position.x, maze->TileCentreX(1));
            EXPECT_EQ(hero->position.y, maze->TileCentreY(1));
        }
    }
    EXPECT_EQ(maze->OpenDirection(1, 1), 0);
}

TEST_F(GameMazeTest, RaisedTrapsBlockTurnsAndWalkers) {
    Build(OpenMaze());
    // Cell (3, 0) is tile (7, 1), with a trap.
    EXPECT_TRUE(maze->IsCellFree(7, 1));
    maze->ActivateTraps();
    EXPECT_FALSE(maze->IsCellFree(7, 1));
    hero->ownKind = 1;
    PlaceAt(6, 1);
    hero->facing = 2;
    EXPECT_TRUE(hero->Turn(0));  // the trap stands on an open tile: the tick stops the walker
    hero->facing = 0;
    PlaceAt(6, 1, 10, 0);  // the box reaches 10 px into the trap tile
    Tick();
    EXPECT_EQ(hero->position.x, maze->TileCentreX(6));
    EXPECT_EQ(maze->WallLayer()->GetTile(7, 1), -1);
    map->SetTrapsActive(false);
    PlaceAt(6, 1, 10, 0);
    Tick();
    EXPECT_EQ(hero->position.x, maze->TileCentreX(6) + 10);  // crossed freely
    EXPECT_EQ(record.cellX, 6);
    EXPECT_EQ(record.cellY, 1);
}

TEST_F(GameMazeTest, PushBackAndDigging) {
    struct Case {
        const char* what;
        int tx, ty, facing, state, power;
        float dx, dy;
        bool pushed;
        bool dug;  // the tile ahead opened
    };
    const Case cases[] = {
        {"walks into a wall", 1, 3, 3, 0, 0, 0, 5, true, false},
        {"wall not reached yet", 1, 3, 3, 0, 0, 0, 0, false, false},
        {"digs with power", 1, 3, 3, 0, 1, 0, 5, false, true},
        {"outer ring even with power", 1, 3, 1, 0, 1, -5, 0, true, false},
        {"underground passes inner walls", 1, 3, 3, 3, 0, 0, 5, false, false},
        {"underground, ring ahead", 1, 3, 1, 3, 0, -5, 0, true, false},
        {"teleporting: nothing", 1, 3, 3, 1, 0, 0, 5, false, false},
    };
    for (const Case& c : cases) {
        Build(OpenMaze());
        const int ax = c.tx + (c.facing == 0) - (c.facing == 1);
        const int ay = c.ty + (c.facing == 3) - (c.facing == 2);
        hero->facing = c.facing;
        hero->state = c.state;
        hero->ownKind = c.power;
        PlaceAt(c.tx, c.ty, c.dx, c.dy);
        Tick();
        const float x = maze->TileCentreX(c.tx) + (c.pushed ? 0 : c.dx);
        const float y = maze->TileCentreY(c.ty) + (c.pushed ? 0 : c.dy);
        EXPECT_EQ(hero->position.x, x) << c.what;
        EXPECT_EQ(hero->position.y, y) << c.what;
        EXPECT_EQ(maze->WallLayer()->GetTile(ax, ay) == -1, c.dug) << c.what;
        if (c.dug) {
            EXPECT_EQ(maze->FloorLayer()->GetTile(ax, ay), 1);
            // The posts beside the opened tile lose their connection to it.
            EXPECT_EQ(maze->WallLayer()->GetTile(ax - 1, ay) & 8, 0);
            EXPECT_EQ(maze->WallLayer()->GetTile(ax + 1, ay) & 4, 0);
        }
        EXPECT_EQ(record.cellX, c.tx) << c.what;
        EXPECT_EQ(record.cellY, c.ty) << c.what;
    }
}

TEST_F(GameMazeTest, UndergroundInAWallNextToTheRingStaysOnTheMap) {
    Build(OpenMaze());
    // Underground inside the wall tile (2, 3), digging on toward the ring at
    // the top: the ring stops it, the recorded tile stays inside.
    hero->state = 3;
    hero->facing = 2;
    PlaceAt(2, 1, 0, 0);
    maze->WallLayer()->SetTile(2, 1, 12);  // stand inside a wall tile below the ring
    for (int i = 0; i < 40; ++i) {
        hero->position.y -= 0.64f;
        Tick();
        ASSERT_GE(record.cellY, 1);
        ASSERT_GE(maze->TileY(hero->position.y), 1);
    }
    EXPECT_LE(hero->position.y, maze->TileCentreY(1));

    // However a figure got off the map, its recorded tile stays inside.
    hero->state = 0;
    PlaceAt(-3, 40);
    Tick();
    EXPECT_EQ(record.cellX, 1);
    EXPECT_EQ(record.cellY, 29);
}

TEST_F(GameMazeTest, NearTileCentreOnBothSidesOfTheOrigin) {
    Build(OpenMaze());
    struct Case {
        int tx, ty;
        float dx, dy;
        bool near;
    };
    // Tiles left of and above the map's origin have negative coordinates.
    const Case cases[] = {{1, 1, 3.9f, -3.9f, true},
                          {1, 1, -4.0f, 0, false},
                          {31, 29, 0, 3.9f, true},
                          {31, 29, 0, 4.0f, false},
                          {16, 15, -3.9f, 3.9f, true}};
    for (const Case& c : cases) {
        const float x = maze->TileCentreX(c.tx) + c.dx, y = maze->TileCentreY(c.ty) + c.dy;
        EXPECT_EQ(maze->IsNearTileCentre(x, y), c.near) << c.tx << "," << c.ty;
        EXPECT_EQ(maze->TileX(x), c.tx);
        EXPECT_EQ(maze->TileY(y), c.ty);
    }
}

TEST_F(GameMazeTest, IgnoresOtherSourcesAndFreeRemovesEntries) {
    Build(OpenMaze());
    GDO plain;
    plain.New();
    CharacterDirectionRequest req;
    req.pending = true;
    req.to = 3;
    maze->OnEvent(&plain, 0, &req);  // not a character
    EXPECT_TRUE(req.pending);
    PlaceAt(1, 1);
    maze->OnEvent(hero, 5, &req);
    EXPECT_TRUE(req.pending);
    const int before = ListenerEntryCount();
    maze->Free();
    EXPECT_EQ(ListenerEntryCount(), before - 1);
    ProvideTrapPicture();
    maze = GameMaze::New(OpenMaze(), WallTiles(), FloorTiles(), "again");
    maze->TakeTileMap()->Free();
}
