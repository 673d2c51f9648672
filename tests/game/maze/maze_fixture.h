// A headless backend with the maze's tile sets and the block-trap picture made
// from pixels, and a stand-in for a character and its match record.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/app/events.h"
#include "framework/display/texture_registry.h"
#include "game/maze/game_maze.h"
#include "platform/headless/headless_backend.h"
#include "tests/support/fresh_globals.h"

inline std::shared_ptr<TileSet> PlainTiles(int w, int h, int tileW, int tileH, int spacing = 0) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w * h), 0xFF808080u);
    return TileSet::New(Texture::New(pixels, w, h, "tiles", false, 1), tileW, tileH, spacing, 0,
                        spacing != 0);
}

class MazeFixture : public ::testing::Test {
  protected:
    explicit MazeFixture(int screenW = 1280, int screenH = 720) : backend(screenW, screenH) {
        ProvideTrapPicture();
    }
    // The trap sprites look their picture up by name; freeing a trap frees it.
    void ProvideTrapPicture() {
        std::vector<std::uint32_t> pixels(64 * 48, 0xFFFF0000u);
        trapTexture = Texture::New(pixels, 64, 48, "blocktrap", false, 1);
        trapTexture->path = "blocktrap.png";
    }
    std::shared_ptr<TileSet> WallTiles() { return PlainTiles(512, 32, 32, 32); }
    std::shared_ptr<TileSet> FloorTiles() { return PlainTiles(100, 32, 32, 32, 1); }

    FreshGlobals fresh;
    HeadlessBackend backend;
    TexturePtr trapTexture;
};

// Directions 0 right, 1 left, 2 up, 3 down; states 0 walking, 1 teleporting,
// 2 and 3 digging.
class FakeCharacter : public GDO, public MazeWalker {
  public:
    int facing = 3;
    int state = 0;
    int ownKind = 0;
    CharacterDirectionRequest request;

    int Facing() override { return facing; }
    int OwnStatusKind() override { return ownKind; }
    bool IsDigging() override { return state == 2 || state == 3; }
    bool IsTeleporting() override { return state == 1; }

    // Offers a turn as a character does; true when it stood.
    bool Turn(int to) {
        request.pending = true;
        request.from = facing;
        request.to = to;
        FireEvent(this, 0, &request);
        if (request.pending) facing = to;
        return request.pending;
    }
};

class FakeRecord : public Object, public MazeWalkerRecord {
  public:
    int cellX = 0, cellY = 0;
    Vector worldPos;
    CollisionBox box;
    FakeRecord() { box.New(0, 0, 32, 32, &worldPos); }
    void SetCell(int x, int y) override {
        cellX = x;
        cellY = y;
    }
    CollisionBox* WalkerBox() override { return &box; }
};
