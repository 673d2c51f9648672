// Maze tiles: the 16 wall shapes (tile index = neighbour mask), the floors
// and the block trap.
#include <cstdint>

#include "tools/art/inventory.h"
#include "tools/art/palette.h"

namespace art {

using namespace pal;

namespace {

constexpr int kUp = 1, kDown = 2, kLeft = 4, kRight = 8;

// A small per-pixel hash, periodic in 32 so tiles join seamlessly.
int Grain(int x, int y, int salt) {
    std::uint32_t v = static_cast<std::uint32_t>(x & 31) * 73856093U ^
                      static_cast<std::uint32_t>(y & 31) * 19349663U ^
                      static_cast<std::uint32_t>(salt) * 83492791U;
    v ^= v >> 13;
    v *= 0x5bd1e995U;
    v ^= v >> 15;
    return static_cast<int>(v & 255);
}

// Walls are whole stone blocks seen from slightly above: a light top face and,
// where nothing continues below, a brick front face. Open sides get a rim, so
// any neighbours join without seams.
Canvas WallTile(int mask) {
    Canvas t(32, 32);
    const bool up = mask & kUp, down = mask & kDown, left = mask & kLeft, right = mask & kRight;
    const int faceTop = down ? 32 : 22;
    for (int y = 0; y < faceTop; ++y)
        for (int x = 0; x < 32; ++x) {
            int g = Grain(x, y, 1);
            Rgba c = g < 14 ? kStone2 : g > 246 ? Mix(kStone1, kWhite, 0.25f) : kStone1;
            // Flagstones on the top face, 16 px apart.
            if ((y & 15) == 15 || ((x + ((y >> 4) & 1) * 8) & 15) == 15)
                c = Mix(kStone1, kStone3, 0.45f);
            t.Put(x, y, c);
        }
    for (int y = faceTop; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            int row = (y - faceTop) / 5;
            bool joint = (y - faceTop) % 5 == 4 || ((x + row * 6) % 12) == 0;
            t.Put(x, y,
                  joint ? kStone4 : (Grain(x, y, 2) < 20 ? Mix(kStone3, kStone4, 0.4f) : kStone3));
        }
    if (!down) t.FillRect(0, faceTop, 32, 1, kStone4);  // the edge between top and face
    if (!up) {
        t.FillRect(0, 0, 32, 1, kInk);
        t.FillRect(0, 1, 32, 1, Mix(kStone1, kWhite, 0.5f));
    }
    if (!left) {
        t.FillRect(0, 0, 1, 32, kInk);
        t.FillRect(1, up ? 0 : 1, 1, faceTop - (up ? 0 : 1), Mix(kStone1, kWhite, 0.35f));
    }
    if (!right) {
        t.FillRect(31, 0, 1, 32, kInk);
        t.FillRect(30, up ? 0 : 1, 1, faceTop - (up ? 0 : 1), kStone2);
    }
    if (!down) t.FillRect(0, 31, 32, 1, kInk);
    // Moss in a corner of open-topped pieces, for a little life.
    if (!up && (mask & 3) != 3) {
        t.Put(left ? 6 : 3, 2, kGreen2);
        t.Put(left ? 7 : 4, 2, kGreen1);
    }
    return t;
}

Canvas MazeSet() {
    Canvas c(512, 32);
    for (int m = 0; m < 16; ++m) c.Blit(WallTile(m), m * 32, 0);
    return c;
}

Canvas FloorTile(int kind) {
    Canvas t(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            int g = Grain(x, y, 7 + kind);
            Rgba c;
            if (kind == 0) {  // packed sand
                c = g < 16 ? kSand2 : g > 248 ? Mix(kSand1, kWhite, 0.3f) : kSand1;
                if (((x + y * 3) & 31) == 0 && g > 120) c = kSand3;
            } else if (kind == 1) {  // dug-out earth with rubble
                c = g < 60 ? kBrown3 : g > 230 ? kStone2 : kBrown2;
            } else {  // the trap's iron plate
                c = ((x & 7) == 0 || (y & 7) == 0) ? kGrey4 : (g < 40 ? kGrey2 : kGrey3);
            }
            t.Put(x, y, c);
        }
    if (kind == 1) {  // a rim where the wall stood
        t.StrokeRect(0, 0, 32, 32, Mix(kBrown3, kInk, 0.4f));
        for (int i = 0; i < 5; ++i) t.FillRect(5 + i * 5, 6 + (i * 11) % 19, 2, 2, kStone2);
    }
    if (kind == 2) {
        t.StrokeRect(2, 2, 28, 28, kInk);
        for (int p : {4, 27})
            for (int q : {4, 27}) t.Put(p, q, kGold2);
    }
    return t;
}

Canvas FloorSet() {
    // Tiles at x = 33k + 1: a one-pixel gap before each.
    Canvas c(100, 32);
    for (int k = 0; k < 3; ++k) c.Blit(FloorTile(k), 33 * k + 1, 0);
    return c;
}

Canvas BlockTrap() {
    Canvas c(64, 48);
    // Tile 0: lowered, flush with the floor (lower 32 rows of the cell).
    Canvas low(32, 32);
    // Sunk into its socket: a shadowed gap along the top and left edges.
    low.FillRect(0, 0, 32, 32, kStone3);
    low.FillRect(2, 2, 28, 28, Mix(kStone1, kStone2, 0.5f));
    low.FillRect(2, 2, 28, 3, kStone3);
    low.FillRect(2, 2, 3, 28, Mix(kStone2, kStone3, 0.5f));
    low.StrokeRect(0, 0, 32, 32, kInk);
    low.FillRect(8, 15, 16, 3, kStone3);  // a groove: it will rise
    for (int p : {6, 25})
        for (int q : {8, 25}) low.Put(p, q, kGold3);
    c.Blit(low, 0, 16);
    // Tile 1: raised, its top 16 px higher, with a front face.
    Canvas up(32, 48);
    up.FillRect(0, 0, 32, 32, kStone1);
    up.FillRect(3, 3, 26, 26, Mix(kStone1, kWhite, 0.2f));
    up.FillRect(6, 14, 20, 4, kStone2);
    for (int y = 32; y < 48; ++y)
        for (int x = 0; x < 32; ++x)
            up.Put(x, y,
                   ((y - 32) % 6 == 5 || (x + ((y - 32) / 6) * 8) % 16 == 0) ? kStone4 : kStone3);
    up.StrokeRect(0, 0, 32, 48, kInk);
    up.FillRect(0, 32, 32, 1, kInk);
    c.Blit(up, 32, 0);
    return c;
}

}  // namespace

void AddMazeImages(std::vector<ImageSpec>& out) {
    std::vector<int> masks(16);
    for (int i = 0; i < 16; ++i) masks[i] = i;
    out.push_back({"mazeset.png", 32, 32, 0, {{"masks", masks}}, MazeSet});
    out.push_back({"floorset.png", 32, 32, 1, {{"floor, dug, trap", {0, 1, 2}}}, FloorSet});
    out.push_back({"blocktrap.png", 32, 48, 0, {{"on", {0, 1}}, {"off", {1, 0}}}, BlockTrap});
}

}  // namespace art
