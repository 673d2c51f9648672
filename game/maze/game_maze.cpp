/*
 * Draws the abstract maze as wall and floor tiles, then holds walking figures to those walls
 * through events. Cell (x, y) becomes tile (2x + 1, 2y + 1), which leaves the even rows and
 * columns for walls and posts. Figure positions are measured from the map's centre, so TileX and
 * TileY translate them before a tile is looked up. A turn is judged when it is offered, while a
 * tick corrects a figure that has already run into something. mazeTileMap stays in use after
 * TakeTileMap, so whoever takes the map must keep it alive while events arrive.
 */
#include "game/maze/game_maze.h"

#include <algorithm>
#include <cmath>

#include "framework/app/events.h"

namespace {
// A direction outside 0 to 3, such as -1, leaves x and y alone, so the tile ahead is then the
// starting tile itself.
void StepFrom(int direction, int& x, int& y) {
    switch (direction) {
        case 0:
            ++x;
            break;
        case 1:
            --x;
            break;
        case 2:
            --y;
            break;
        case 3:
            ++y;
            break;
        default:
            break;
    }
}
}  // namespace

std::unique_ptr<GameMaze> GameMaze::New(const ExtendedMaze& maze,
                                        std::shared_ptr<TileSet> wallTiles,
                                        std::shared_ptr<TileSet> floorTiles,
                                        const std::string& name) {
    auto gm = std::make_unique<GameMaze>();
    const int w = maze.width, h = maze.height;
    gm->wallRect.New();
    gm->pushOut.Set(0, 0);
    // 16 x 15 cells give 33 x 31 tiles.
    gm->ownedMap_ =
        MazeTileMap::New(std::move(floorTiles), std::move(wallTiles), 2 * w + 1, 2 * h + 1);
    MazeTileMap* map = gm->mazeTileMap = gm->ownedMap_.get();
    TileMap* walls = map->wallLayer;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int v = maze.GetCell(x, y);
            if (v == -1) continue;
            const int tx = 2 * x + 1, ty = 2 * y + 1;
            // The 1 just means wall here; RefreshTiles below replaces it with the shape.
            // Neighbouring cells both write their shared wall, so it stays open only when both
            // have the bit cleared.
            if (v & ExtendedMaze::kWallUp) walls->SetTile(tx, ty - 1, 1);
            if (v & ExtendedMaze::kWallDown) walls->SetTile(tx, ty + 1, 1);
            if (v & ExtendedMaze::kWallLeft) walls->SetTile(tx - 1, ty, 1);
            if (v & ExtendedMaze::kWallRight) walls->SetTile(tx + 1, ty, 1);
            // The four corner posts stand whether or not the walls between them are open.
            walls->SetTile(tx - 1, ty - 1, 1);
            walls->SetTile(tx - 1, ty + 1, 1);
            walls->SetTile(tx + 1, ty - 1, 1);
            walls->SetTile(tx + 1, ty + 1, 1);
            if (v & ExtendedMaze::kTrapMarker) map->AddBlockTrap(tx, ty);
        }
    }
    map->SetName(name);
    map->RefreshTiles(0, 999999, 0, 999999);
    return gm;
}

std::unique_ptr<MazeTileMap> GameMaze::TakeTileMap() {
    return std::move(ownedMap_);
}

int GameMaze::TileX(float x) const {
    const float halfW = static_cast<float>(WallLayer()->columns) * 0.5f * kTileSize;
    // With 33 columns halfW is 528, so x = 0 gives 16.5 and tile 16. Floor, unlike a plain cast,
    // sends x = -530 to tile -1 rather than 0.
    return static_cast<int>(std::floor((x + halfW) / kTileSize));
}

int GameMaze::TileY(float y) const {
    const float halfH = static_cast<float>(WallLayer()->rows) * 0.5f * kTileSize;
    return static_cast<int>(std::floor((y + halfH) / kTileSize));
}

float GameMaze::TileCentreX(int tx) const {
    const float halfW = static_cast<float>(WallLayer()->columns) * 0.5f * kTileSize;
    return static_cast<float>(tx * kTileSize + kTileSize / 2) - halfW;
}

float GameMaze::TileCentreY(int ty) const {
    const float halfH = static_cast<float>(WallLayer()->rows) * 0.5f * kTileSize;
    return static_cast<float>(ty * kTileSize + kTileSize / 2) - halfH;
}

bool GameMaze::TrapRaisedAt(int x, int y) const {
    return FloorLayer()->GetTile(x, y) == 2 && mazeTileMap->trapTimer > 0;
}

bool GameMaze::IsInterior(int x, int y) const {
    return x >= 1 && x <= Columns() - 2 && y >= 1 && y <= Rows() - 2;
}

bool GameMaze::IsCellFree(int x, int y) const {
    return WallLayer()->GetTile(x, y) == -1 && !TrapRaisedAt(x, y);
}

int GameMaze::OpenDirection(int x, int y) const {
    if (!IsInterior(x, y)) return -1;
    for (int d = 0; d < 4; ++d) {
        int nx = x, ny = y;
        StepFrom(d, nx, ny);
        // A raised trap still counts as open here, unlike in IsCellFree.
        if (WallLayer()->GetTile(nx, ny) == -1 && IsInterior(nx, ny)) return d;
    }
    return -1;
}

bool GameMaze::IsNearTileCentre(float x, float y) const {
    return std::fabs(TileCentreX(TileX(x)) - x) < 4 && std::fabs(TileCentreY(TileY(y)) - y) < 4;
}

void GameMaze::ActivateTraps() {
    mazeTileMap->SetTrapsActive(true);
}

void GameMaze::OnEvent(Object* source, int eventId, Object* data) {
    // MazeWalker and MazeWalkerRecord do not derive from Object, so these casts need a class that
    // inherits from both sides; other sources and data are ignored.
    auto* walker = dynamic_cast<MazeWalker*>(source);
    auto* body = dynamic_cast<GDO*>(source);
    if (!walker || !body || !mazeTileMap) return;
    if (eventId == kTurnOffered) {
        if (auto* request = dynamic_cast<CharacterDirectionRequest*>(data))
            OnTurnOffered(*walker, *body, *request);
    } else if (eventId == kTick) {
        if (auto* record = dynamic_cast<MazeWalkerRecord*>(data)) OnTick(*walker, *body, *record);
    }
}

void GameMaze::OnTurnOffered(MazeWalker& walker, GDO& body, CharacterDirectionRequest& request) {
    const int tx = TileX(body.position.x), ty = TileY(body.position.y);
    int nx = tx, ny = ty;
    StepFrom(request.to, nx, ny);
    const bool trapAhead = TrapRaisedAt(nx, ny);
    const bool mayStand = WallLayer()->GetTile(nx, ny) == -1 ||
                          (walker.OwnStatusKind() == MazeWalker::kDiggingPower && !trapAhead);
    if (!mayStand) {
        request.pending = false;
        return;
    }
    const float cx = TileCentreX(tx), cy = TileCentreY(ty);
    // An offset of 3.9 pixels is accepted and snapped, one of 4 is refused. An accepted turn
    // leaves pending as it was.
    if (std::fabs(cx - body.position.x) < 4 && std::fabs(cy - body.position.y) < 4) {
        // Snapped onto the centre line of the new way.
        body.position.Set(cx, cy);
    } else {
        request.pending = false;
    }
}

void GameMaze::OnTick(MazeWalker& walker, GDO& body, MazeWalkerRecord& record) {
    const int tx = TileX(body.position.x), ty = TileY(body.position.y);
    // The recorded tile stays on the map whatever happens to the figure: item
    // cells, cameras and the computer's grid index by it.
    record.SetCell(std::clamp(tx, 1, std::max(Columns() - 2, 1)),
                   std::clamp(ty, 1, std::max(Rows() - 2, 1)));
    if (walker.IsTeleporting()) return;

    int ax = tx, ay = ty;
    StepFrom(walker.Facing(), ax, ay);
    const bool trapAhead = TrapRaisedAt(ax, ay);
    if (WallLayer()->GetTile(ax, ay) == -1 && !trapAhead) return;
    const bool inner = IsInterior(tx, ty) && IsInterior(ax, ay);
    // Inside a wall (underground) inner walls are passed through, but the
    // outer ring still stops the figure, so it cannot dig its way off the map.
    if (WallLayer()->GetTile(tx, ty) != -1 && inner) return;

    CollisionBox* box = record.WalkerBox();
    if (!box) return;
    const float mapX = mazeTileMap->position.x, mapY = mazeTileMap->position.y;
    const float halfW = static_cast<float>(WallLayer()->columns) * 0.5f * kTileSize;
    const float halfH = static_cast<float>(WallLayer()->rows) * 0.5f * kTileSize;
    // The map's position is added because the walker's box lies in world coordinates, while tiles
    // are counted from the map's centre.
    wallRect.New((mapX - halfW) + static_cast<float>(ax * kTileSize + kTileSize / 2),
                 (mapY - halfH) + static_cast<float>(ay * kTileSize + kTileSize / 2), kTileSize,
                 kTileSize);
    if (!box->Overlaps(wallRect, &pushOut, nullptr)) return;

    const bool digging = walker.IsDigging();
    const bool power = walker.OwnStatusKind() == MazeWalker::kDiggingPower;
    // The outer ring stops every figure that gets this far. Further in, a digging figure passes,
    // and the digging power opens a wall but not a raised trap.
    if (!inner || (!digging && !power) || (!digging && trapAhead)) {
        // The figure keeps its velocity and stays pressed against the wall.
        body.position.x += pushOut.x;
        body.position.y += pushOut.y;
        return;
    }
    if (digging) return;
    // Reached with the digging power when the tile ahead is an inner wall without a raised trap.
    WallLayer()->SetTile(ax, ay, -1);
    FloorLayer()->SetTile(ax, ay, 1);
    // The tiles beside the gap lose their arm toward it, so their shapes are recomputed too: a
    // wall with mask 12 becomes 4 or 8.
    mazeTileMap->RefreshTiles(ax - 1, ax + 1, ay - 1, ay + 1);
}

void GameMaze::Free() {
    RemoveListener(this);
    // After TakeTileMap the map belongs to someone else and is left alone. Otherwise clearing
    // mazeTileMap makes OnEvent return early.
    if (ownedMap_) {
        ownedMap_->Free();
        ownedMap_.reset();
        mazeTileMap = nullptr;
    }
}
