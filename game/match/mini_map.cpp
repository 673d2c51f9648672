/*
 * Paints the maze around the map's own centre, one tile at a time, with later shapes covering
 * earlier ones on the same tile. New fixes the frame's size once, while Draw reads walls, items
 * and player cells anew each time, so it follows the match without being told of changes. Update
 * only gathers the time from which Draw decides whether the players' marks are in their visible
 * phase.
 */
#include "game/match/mini_map.h"

#include "framework/display/color_stack.h"
#include "game/data/game_globals.h"
#include "game/match/item.h"
#include "game/match/item_types.h"
#include "game/match/player_stage_data.h"
#include "game/maze/game_maze.h"
#include "platform/platform.h"

namespace {

// Null as soon as player 1, the stage data or the maze is missing; New then makes an empty frame
// and Draw paints the frame alone.
MazeTileMap* SharedTileMap() {
    PlayerStageData* data = player1Data ? player1Data->stageData : nullptr;
    return data && data->maze ? data->maze->GetMazeTileMap() : nullptr;
}

bool OnTile(const PlayerData* player, int x, int y) {
    const PlayerStageData* data = player ? player->stageData : nullptr;
    return data && data->cellX == x && data->cellY == y;
}

// The drawing alpha is set only when it changes: most tiles keep 1.0.
class AlphaSetter {
  public:
    void Set(float a) {
        if (a == current_) return;
        current_ = a;
        SetDrawAlpha(a);
    }

  private:
    // No alpha equals -1, so the first Set of each draw gets through whatever alpha was in force
    // before.
    float current_ = -1;
};

void Square(int px, int py, int half) {
    FillRectangle(static_cast<float>(px - half), static_cast<float>(py - half),
                  static_cast<float>(2 * half), static_cast<float>(2 * half));
}

}  // namespace

MiniMap* MiniMap::New() {
    int columns = 0;
    int rows = 0;
    if (MazeTileMap* map = SharedTileMap()) {
        columns = map->floorLayer->columns;
        rows = map->floorLayer->rows;
    }
    RectangleGDO::New(static_cast<float>(kTileSize * columns), static_cast<float>(kTileSize * rows),
                      true);
    alpha = 0.5f;
    blinkTime = 0;
    return this;
}

void MiniMap::Update(int ms) {
    blinkTime += ms;
}

void MiniMap::Draw() {
    RectangleGDO::Draw();
    MazeTileMap* map = SharedTileMap();
    if (!map) return;
    PushColor();
    const int columns = map->floorLayer->columns;
    const int rows = map->floorLayer->rows;
    const TileMap* walls = map->wallLayer;
    // With 21 columns left is -(21 / 2) * 6 = -60, which puts tile 10, the middle one, at 0. These
    // are the centres of the squares, not their corners.
    const int left = -(columns / 2) * kTileSize;
    const int top = -(rows / 2) * kTileSize;
    const bool marksShown = blinkTime % kBlinkPeriod <= kBlinkShown;
    AlphaSetter alphaSetter;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            const int px = left + kTileSize * x;
            const int py = top + kTileSize * y;
            Object* itemObject = map->ItemAt(x, y);
            alphaSetter.Set(1.0f);
            // A player whose cell is (0, 0) gets no mark. When both share a tile player 1's red
            // wins, and an item there is painted over the mark.
            if ((x != 0 || y != 0) && marksShown) {
                if (OnTile(player1Data.get(), x, y)) {
                    SetCurrentColorInSync(255, 0, 0);
                    Square(px, py, 2);
                } else if (OnTile(player2Data.get(), x, y)) {
                    SetCurrentColorInSync(0, 0, 255);
                    Square(px, py, 2);
                }
            }
            if (!itemObject) {
                // The loops run over the floor layer, so the wall layer's own size is checked
                // before it is read.
                if (walls && x < walls->columns && y < walls->rows && walls->GetTile(x, y) != -1) {
                    SetCurrentColorInSync(64, 64, 64);
                    alphaSetter.Set(0.3f);
                    Square(px, py, 3);
                }
                continue;
            }
            const auto* item = dynamic_cast<const Item*>(itemObject);
            // An object that is not an Item is drawn as a gem.
            const int type = item ? item->type : kItemGem;
            if (type == kItemTreasure) {
                SetCurrentColorInSync(255, 255, 0);
                Square(px, py, 2);
            } else if (type == kItemGem) {
                SetCurrentColorInSync(0, 240, 255);
                DrawLineSegment(static_cast<float>(px - 1), static_cast<float>(py),
                                static_cast<float>(px + 1), static_cast<float>(py));
                DrawLineSegment(static_cast<float>(px), static_cast<float>(py - 1),
                                static_cast<float>(px), static_cast<float>(py + 1));
            } else {
                SetCurrentColorInSync(0, 255, 0);
                Square(px, py, 2);
            }
        }
    }
    PopColorInSync();
}
