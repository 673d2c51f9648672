// Small hand-drawn mazes for the computer player's path grid: a picture of
// rows of characters, '#' a wall, '.' an open tile, 't' a block trap,
// 'g' a gem, 'T' a treasure, '0'..'7' an item box of that type. The pictures
// have odd sizes, like the maze's tile maps (cells on odd tiles).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/app/events.h"
#include "framework/display/texture_registry.h"
#include "game/match/item.h"
#include "game/match/item_types.h"
#include "game/maze/game_maze.h"
#include "platform/headless/headless_backend.h"
#include "tests/support/fresh_globals.h"

class GridMapFixture : public ::testing::Test {
  protected:
    GridMapFixture() : backend(1280, 720) {}
    ~GridMapFixture() override {
        if (maze) maze->Free();
        if (map) map->Free();
    }

    // Builds the maze of the picture; its items are owned by the fixture.
    void Draw(const std::vector<std::string>& picture) {
        if (maze) maze->Free();
        if (map) map->Free();
        // Freeing a map's traps blanks their shared picture: every map gets its own.
        std::vector<std::uint32_t> pixels(64 * 48, 0xFFFF0000u);
        trapTexture = Texture::New(pixels, 64, 48, "blocktrap", false, 1);
        trapTexture->path = "blocktrap.png";
        const int rows = static_cast<int>(picture.size());
        const int columns = static_cast<int>(picture[0].size());
        ExtendedMaze cells;
        cells.width = (columns - 1) / 2;
        cells.height = (rows - 1) / 2;
        cells.cells.assign(static_cast<std::size_t>(cells.width * cells.height), -1);
        maze = GameMaze::New(cells, Tiles(512, 32, 0), Tiles(100, 32, 1), "P1_MAZE");
        map = maze->TakeTileMap();
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < columns; ++x) {
                const char c = picture[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
                if (c == '#') map->wallLayer->SetTile(x, y, 1);
                if (c == 't') map->AddBlockTrap(x, y);
                if (c == 'g') Put(x, y, kItemGem);
                if (c == 'T') Put(x, y, kItemTreasure);
                if (c >= '0' && c <= '7') Put(x, y, c - '0');
            }
        }
        map->RefreshTiles(0, 999999, 0, 999999);
    }
    void Put(int x, int y, int type) {
        auto item = std::make_unique<Item>();
        item->type = type;
        item->present = item->collectable = true;
        map->PutItem(x, y, item.get());
        items.push_back(std::move(item));
    }

    FreshGlobals fresh;
    HeadlessBackend backend;
    TexturePtr trapTexture;
    std::unique_ptr<GameMaze> maze;
    std::unique_ptr<MazeTileMap> map;
    std::vector<std::unique_ptr<Item>> items;

  private:
    static std::shared_ptr<TileSet> Tiles(int w, int h, int spacing) {
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w * h), 0xFF808080u);
        return TileSet::New(Texture::New(pixels, w, h, "tiles", false, 1), 32, 32, spacing, 0,
                            spacing != 0);
    }
};
