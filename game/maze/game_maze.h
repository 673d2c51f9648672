// The rules of movement in the maze. GameMaze draws the generated maze onto a
// tile map and listens to every event of each character: it refuses turns
// away from a tile centre or into walls (event 0), and on every match tick
// (event 1) records the character's tile, pushes it back out of a wall or a
// raised trap ahead, or digs the wall ahead away.
#pragma once

#include <memory>
#include <string>

#include "framework/app/interfaces.h"
#include "framework/collision/rectangle.h"
#include "game/maze/extended_maze.h"
#include "game/maze/maze_tile_map.h"
#include "game/maze/maze_walker.h"

class GameMaze : public Object, public EventListener, public Resource {
  public:
    static constexpr int kTurnOffered = 0;
    static constexpr int kTick = 1;
    static constexpr int kTileSize = 32;

    MazeTileMap* mazeTileMap = nullptr;
    Rectangle wallRect;
    Vector pushOut;

    static std::unique_ptr<GameMaze> New(const ExtendedMaze& maze,
                                         std::shared_ptr<TileSet> wallTiles,
                                         std::shared_ptr<TileSet> floorTiles,
                                         const std::string& name);

    // Hands the tile map to the display tree (once); until then the maze owns it.
    std::unique_ptr<MazeTileMap> TakeTileMap();

    MazeTileMap* GetMazeTileMap() const { return mazeTileMap; }
    TileMap* WallLayer() const { return mazeTileMap->wallLayer; }
    TileMap* FloorLayer() const { return mazeTileMap->floorLayer; }
    int Columns() const { return mazeTileMap->floorLayer->columns; }
    int Rows() const { return mazeTileMap->floorLayer->rows; }

    // Open wall tile (also outside the map), and no raised trap on it.
    bool IsCellFree(int x, int y) const;
    // The first open interior neighbour of an interior tile (0, 1, 2, 3 order).
    int OpenDirection(int x, int y) const;
    // Strictly within 4 pixels of its tile's centre on both axes.
    bool IsNearTileCentre(float x, float y) const;
    void ActivateTraps();

    void OnEvent(Object* source, int eventId, Object* data) override;
    // Removes the maze's listener entries.
    void Free() override;

    // The tile under a point of tile-map coordinates.
    int TileX(float x) const;
    int TileY(float y) const;
    float TileCentreX(int tx) const;
    float TileCentreY(int ty) const;

  private:
    bool TrapRaisedAt(int x, int y) const;
    bool IsInterior(int x, int y) const;
    void OnTurnOffered(MazeWalker& walker, GDO& body, CharacterDirectionRequest& request);
    void OnTick(MazeWalker& walker, GDO& body, MazeWalkerRecord& record);

    std::unique_ptr<MazeTileMap> ownedMap_;
};
