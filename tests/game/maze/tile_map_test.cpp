// Tile maps: the grid, chunk culling, wall shapes, items and block traps.
#include "game/maze/tile_map.h"

#include <gtest/gtest.h>

#include "game/maze/maze_tile_map.h"
#include "maze_fixture.h"

// The 1920 x 1080 screen sets the numbers below: a map at (960, 540) sits in its middle.
class TileMapTest : public MazeFixture {
  protected:
    TileMapTest() : MazeFixture(1920, 1080) {}
};

TEST_F(TileMapTest, GridAndChunks) {
    struct Case {
        int columns, rows, chunkW, chunkH, across, down;
    };
    // 33 columns in chunks of 4 need 9 chunks, the last one only one tile wide, and 31 rows need
    // 8. A map smaller than a chunk, such as 3 x 2, gets a single chunk of its own size.
    const Case cases[] = {{33, 31, 4, 4, 9, 8},
                          {3, 2, 3, 2, 1, 1},
                          {0, 0, 0, 0, 0, 0}};  // no tiles: no chunks, no division by zero
    for (const Case& c : cases) {
        auto map = TileMap::New(WallTiles(), c.columns, c.rows);
        EXPECT_EQ(map->chunkColumns, c.chunkW);
        EXPECT_EQ(map->chunkRows, c.chunkH);
        EXPECT_EQ(map->chunksAcross, c.across);
        EXPECT_EQ(map->chunksDown, c.down);
        EXPECT_EQ(map->Width(), c.columns * 32.0f);
        map->Free();
    }
    // Without a tile set the pixel width is 0, but the grid of 33 x 31 cells still exists and
    // starts out empty, which is -1.
    auto map = TileMap::New(nullptr, 33, 31);
    EXPECT_EQ(map->Width(), 0);
    for (int v : map->tiles) ASSERT_EQ(v, -1);
    EXPECT_EQ(map->GetTile(-1, 0), -1);
    EXPECT_EQ(map->GetTile(33, 0), -1);
    // The last valid index is 33 * 31 - 1, so this one lies just past the end.
    map->SetTileAt(33 * 31, 5);  // ignored
    // Indexes run row by row: 34 = 1 * 33 + 1, which is column 1 of row 1.
    map->SetTileAt(34, 5);
    EXPECT_EQ(map->GetTile(1, 1), 5);
    map->Render();  // no tile set: nothing drawn, no crash
    EXPECT_TRUE(backend.Calls().empty());
}

TEST_F(TileMapTest, DrawsOnlyChunksOnScreen) {
    auto map = TileMap::New(WallTiles(), 33, 31);
    for (int i = 0; i < 33 * 31; ++i) map->SetTileAt(i, i % 16);
    // One emptied cell takes one off each full count below, because -1 draws nothing.
    map->SetTile(0, 0, -1);
    // Clears the recorded calls first, so the count covers this one render. Each tile drawn is one
    // ImageRegion call, which makes the result the number of tiles.
    auto drawnAt = [&](float x, float y) {
        backend.ClearCalls();
        map->position.Set(x, y);
        map->Render();
        int n = 0;
        for (const DrawCall& c : backend.Calls()) n += c.op == DrawOp::ImageRegion;
        return n;
    };
    EXPECT_EQ(drawnAt(960, 540), 33 * 31 - 1);  // all on screen
    EXPECT_EQ(drawnAt(5000, 5000), 0);
    // Top edge at y = 604: chunk rows 0 to 3 (tile rows 0 to 15) reach the
    // screen's bottom at 1080, chunk row 4 does not.
    EXPECT_EQ(drawnAt(960, 540 + 496 + 64), 33 * 16 - 1);
    // Each tile is drawn at its centre, the tile's source chosen by its value.
    backend.ClearCalls();
    map->position.Set(960, 540);
    map->Render();
    // This refers into the backend's own list of calls, so nothing may clear the list or draw
    // again while it is in use.
    const DrawCall& first = backend.Calls().front();
    // The map's origin is its centre, so the left edge is at -33 * 16 = -528 and the top at -31 *
    // 16 = -496. Tile (0, 0) is empty, which makes (1, 0) the first call. The map's position is
    // not part of these arguments.
    EXPECT_EQ(first.args[0], -528 + 16 + 32);  // tile (1, 0)
    EXPECT_EQ(first.args[1], -496 + 16);
    EXPECT_EQ(first.args[2], 32);  // tile 1 of the strip
    map->Free();
}

TEST_F(TileMapTest, WallShapesAndFloorUnderThem) {
    auto maze = MazeTileMap::New(FloorTiles(), WallTiles(), 5, 5);
    // Both layers belong to the maze, so these pointers are good only until it is freed.
    TileMap* w = maze->wallLayer;
    TileMap* f = maze->floorLayer;
    // A vertical bar at x = 1, an isolated post at (3, 3), a T at (3, 0).
    for (int y = 0; y < 3; ++y) w->SetTile(1, y, 1);
    w->SetTile(3, 3, 1);
    w->SetTile(2, 0, 1);
    w->SetTile(3, 0, 1);
    w->SetTile(4, 0, 1);
    w->SetTile(3, 1, 1);
    f->SetTile(4, 4, 2);  // kept as it is
    // The value 1 set above only marks a cell as wall. The refresh replaces it with a mask of the
    // wall neighbours: 1 up, 2 down, 4 left, 8 right. The range reaches far outside the 5 x 5 grid
    // and has to be cut to it.
    maze->RefreshTiles(-10, 99, -10, 99);
    struct Case {
        int x, y, shape, floor;
    };
    // Shape 0 is a wall without neighbours and -1 is an open cell, so 0 must not be taken for
    // empty. Cell (3, 0) has walls at its left, right and below: 4 + 8 + 2 = 14.
    const Case cases[] = {
        {1, 0, 2 | 8, 0},       // top of the bar, joined to the right: a corner
        {1, 1, 1 | 2, -1},      // straight: no floor
        {1, 2, 1, 0},           // end
        {3, 3, 0, 0},           // isolated post
        {3, 0, 2 | 4 | 8, -1},  // T
        {0, 0, -1, 0},          // open
        {4, 4, -1, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(w->GetTile(c.x, c.y), c.shape) << c.x << "," << c.y;
        EXPECT_EQ(f->GetTile(c.x, c.y), c.floor) << c.x << "," << c.y;
    }
    maze->Free();
}

namespace {
class SpawnRecorder : public EventListener {
  public:
    std::vector<std::pair<int, Object*>> seen;  // (x, item on the tile when fired)
    // Has to be set before the first event, since OnEvent asks it for the item.
    MazeTileMap* map = nullptr;
    void OnEvent(Object*, int id, Object* data) override {
        auto* d = dynamic_cast<ItemSpawnData*>(data);
        // A failed ASSERT returns from OnEvent, so the null pointer is not used below.
        ASSERT_NE(d, nullptr);
        // The cell is packed as x * 100 + y, so (3, 4) becomes 304. Looking the item up during the
        // event shows that the grid was already changed when it fired.
        seen.push_back({d->x * 100 + d->y, map->ItemAt(d->x, d->y)});
    }
};
}  // namespace

TEST_F(TileMapTest, PutItemFiresPerChange) {
    auto maze = MazeTileMap::New(FloorTiles(), WallTiles(), 33, 31);
    SpawnRecorder rec;
    rec.map = maze.get();
    AddListener(&rec, maze.get(), 777);
    Object a, b;
    maze->PutItem(3, 4, &a);
    ASSERT_EQ(rec.seen.size(), 1u);
    EXPECT_EQ(rec.seen[0], std::make_pair(304, &a));
    maze->PutItem(3, 4, &b);  // replaced: emptied first
    // The first item gave one event. Replacing it gives two more, one with the cell empty and one
    // with the new item in it.
    ASSERT_EQ(rec.seen.size(), 3u);
    EXPECT_EQ(rec.seen[1].second, nullptr);
    EXPECT_EQ(rec.seen[2].second, &b);
    maze->PutItem(3, 4, nullptr);
    EXPECT_EQ(rec.seen.size(), 4u);
    // Column 33 and row -1 are just outside the grid: nothing is stored and no event fires.
    maze->PutItem(33, 0, &a);
    maze->PutItem(0, -1, &a);
    EXPECT_EQ(rec.seen.size(), 4u);
    EXPECT_EQ(maze->ItemAt(33, 0), nullptr);
    // The recorder lives on this function's stack, so it is taken off the listeners before it goes
    // away.
    RemoveListener(&rec);
    maze->Free();
}

TEST_F(TileMapTest, BlockTrapsTimerAndItemOnTop) {
    auto maze = MazeTileMap::New(FloorTiles(), WallTiles(), 33, 31);
    BlockTrap* trap = maze->AddBlockTrap(1, 1);
    EXPECT_EQ(maze->floorLayer->GetTile(1, 1), 2);
    // The centre of tile 1 is at 32 + 16 = 48, counted from the map's left edge at -528. The y
    // below works the same way from -496, with the trap set 8 pixels higher.
    EXPECT_EQ(trap->position.x, 48 - 528);
    EXPECT_EQ(trap->position.y, 48 - 496 - 8);
    EXPECT_EQ(maze->FindBlockTrap(1, 1), trap);
    EXPECT_EQ(maze->FindBlockTrap(1, 2), nullptr);
    auto itemSprite = std::make_unique<GDO>();
    itemSprite->New();
    GDO* sprite = trap->AddChild(std::move(itemSprite));
    ItemFlags item;
    item.present = item.collectable = true;
    // The trap keeps a pointer to this local and changes its flags through it, so the maze is
    // freed before the function ends.
    trap->item = &item;

    maze->SetTrapsActive(true);
    EXPECT_TRUE(maze->TrapsActive());
    // Gives the animation up to 20 updates of 16 ms to reach tile 1. The limit keeps a trap that
    // never gets there from hanging the test, and the ASSERT then reports it.
    for (int i = 0; i < 20 && trap->CurrentTile() != 1; ++i) maze->Update(16);
    ASSERT_EQ(trap->CurrentTile(), 1);
    maze->Update(16);
    EXPECT_EQ(sprite->position.y, -16);
    EXPECT_FALSE(item.collectable);

    // Less time is left than one update takes: 10 - 16 would be -6, but the timer has to stop at 0
    // and switch the traps off.
    maze->trapTimer = 10;
    maze->Update(16);
    EXPECT_EQ(maze->trapTimer, 0);
    EXPECT_EQ(trap->SequenceName(), "off");
    for (int i = 0; i < 20 && trap->CurrentTile() != 0; ++i) maze->Update(16);
    maze->Update(16);
    EXPECT_EQ(sprite->position.y, 0);
    EXPECT_TRUE(item.collectable);
    maze->Update(16);  // timer 0: nothing happens
    EXPECT_EQ(maze->trapTimer, 0);
    maze->Free();
}

TEST_F(TileMapTest, SortByDepthIsStable) {
    auto maze = MazeTileMap::New(FloorTiles(), WallTiles(), 33, 31);
    // The 10 appears twice, at places 1 and 3, to show whether equal depths keep their order.
    const float ys[] = {50, 10, 30, 10, -5};
    for (float y : ys) {
        auto c = std::make_unique<GDO>();
        c->New();
        c->position.y = y;
        maze->wallLayer->AddChild(std::move(c));
    }
    // Taken before the sort, as the two children have the same y and only their addresses tell
    // them apart.
    GDO* firstTen = maze->wallLayer->GetChild(1);
    GDO* secondTen = maze->wallLayer->GetChild(3);
    maze->SortByDepth();
    std::vector<float> got;
    for (int i = 0; i < 5; ++i) got.push_back(maze->wallLayer->GetChild(i)->position.y);
    EXPECT_EQ(got, (std::vector<float>{-5, 10, 10, 30, 50}));
    EXPECT_EQ(maze->wallLayer->GetChild(1), firstTen);
    EXPECT_EQ(maze->wallLayer->GetChild(2), secondTen);
    maze->Free();
}
