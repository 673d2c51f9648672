// Maze tiles: the 16 wall shapes (tile index = neighbour mask), the floors
// and the block trap.
#include <cmath>
#include <cstdint>

#include "tools/art/art_util.h"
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

// Walls are stone blocks seen from slightly above: a top face and, where
// nothing continues below, a brick front face. A raised coping runs along the
// top toward every wall neighbour, so the top traces the wall's shape; every
// post that is not a plain straight run gets a square capstone, and a lone
// post a pyramid cap. Bands and brick courses repeat every 8 or 16 pixels, so
// any neighbours join without seams.
constexpr int kBandX0 = 9, kBandX1 = 23;  // vertical coping, columns [x0, x1)
constexpr int kBandY0 = 4, kBandY1 = 16;  // horizontal coping, rows [y0, y1)
constexpr int kFaceTop = 20;              // first front-face row of a wall with nothing below

// Is (x, y) on the coping of wall shape mask? Accepts one pixel outside the tile,
// where a connected neighbour continues the band.
bool OnCoping(int mask, int x, int y) {
    const bool up = mask & kUp, down = mask & kDown, left = mask & kLeft, right = mask & kRight;
    if (mask == 0) return false;
    const int bottom = down ? 33 : kFaceTop;
    if (y >= bottom) return false;
    const bool inV = x >= kBandX0 && x < kBandX1;
    const bool inH = y >= kBandY0 && y < kBandY1;
    if (inV && ((up && y < kBandY1) || (down && y >= kBandY0))) return true;
    if (inH && ((left && x < kBandX1) || (right && x >= kBandX0))) return true;
    return inV && inH;
}

Rgba TopStone(int x, int y) {
    int g = Grain(x, y, 1);
    Rgba c = g < 18 ? kStone2 : g > 244 ? Mix(kStone1, kWhite, 0.2f) : Mix(kStone1, kStone2, 0.42f);
    // Rubble texture: small worn patches.
    if (Grain(x >> 2, y >> 2, 5) < 40) c = Mix(c, kStone3, 0.2f);
    return c;
}

void DrawFace(Canvas& t, bool left, bool right, bool lone) {
    const Rgba brick = Mix(kStone2, kStone3, 0.15f), mortar = kStone4;
    for (int y = kFaceTop; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const int row = y - kFaceTop;
            Rgba c;
            if (row == 0) {
                c = Mix(kStone1, kWhite, 0.15f);  // the lit cornice lip
            } else if (row == 1) {
                c = kStone3;  // the lip's shadow
            } else if (y == 31) {
                c = kInk;  // contact shadow on the floor
            } else if (lone) {
                // A column: rounded shading with vertical flutes.
                float d = (static_cast<float>(x) - 15.5f) / 16.0f;
                c = Mix(Mix(kStone1, kStone2, 0.3f), kStone3, d * d + (d > 0 ? d * 0.6f : 0.0f));
                if (x % 5 == 2) c = Mix(c, kStone4, 0.45f);
            } else {
                const int course = (row - 2) / 5, inCourse = (row - 2) % 5;
                const bool joint = inCourse == 4 || ((x + course * 8) & 15) == 0;
                c = joint ? mortar : brick;
                if (!joint && inCourse == 0) c = Mix(brick, kStone1, 0.45f);  // lit brick tops
                if (!joint && Grain(x, y, 2) < 22) c = Mix(brick, kStone3, 0.4f);
            }
            t.Put(x, y, c);
        }
    if (!left) t.FillRect(0, kFaceTop, 1, 12, kInk);
    if (!right) t.FillRect(31, kFaceTop, 1, 12, kInk);
    if (!left) t.FillRect(1, kFaceTop + 2, 1, 9, Mix(brick, kStone1, 0.4f));
    if (!right) t.FillRect(30, kFaceTop + 2, 1, 9, kStone3);
}

// The square capstone of a post where walls meet or end.
void DrawCapstone(Canvas& t) {
    const int x0 = 7, y0 = 2, w = 18, h = 16;
    t.FillRect(x0, y0, w, h, Mix(kStone1, kWhite, 0.12f));
    t.FillRect(x0, y0, w, 1, Mix(kStone1, kWhite, 0.45f));
    t.FillRect(x0, y0, 1, h, Mix(kStone1, kWhite, 0.3f));
    t.FillRect(x0 + w - 1, y0, 1, h, kStone2);
    t.FillRect(x0, y0 + h - 1, w, 1, kStone2);
    t.FillRect(x0 + 1, y0 + h, w - 1, 1, kStone3);  // it stands proud of the coping
    t.StrokeRect(x0 - 1, y0 - 1, w + 2, h + 2, WithAlpha(kStone4, 150));
    // A carved rosette.
    const int cx = x0 + w / 2, cy = y0 + h / 2;
    for (int i = -3; i <= 3; ++i) {
        t.Put(cx + i, cy, kStone2);
        t.Put(cx - 1, cy + i - 1, kStone2);
    }
    t.Put(cx - 1, cy - 1, kStone3);
    t.Put(cx, cy - 1, Mix(kStone1, kWhite, 0.5f));
}

// A lone post: a pyramid cap with a gold knob.
void DrawPyramid(Canvas& t) {
    const int x0 = 3, y0 = 1, x1 = 28, y1 = 19;  // inclusive
    const float cx = 15.5f, cy = 9.5f;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float dx = (static_cast<float>(x) - cx) / static_cast<float>(x1 - x0 + 1);
            float dy = (static_cast<float>(y) - cy) / static_cast<float>(y1 - y0 + 1);
            Rgba c;
            if (std::abs(dy) >= std::abs(dx))
                c = dy < 0 ? Mix(kStone1, kWhite, 0.35f) : Mix(kStone2, kStone3, 0.2f);
            else
                c = dx < 0 ? Mix(kStone1, kWhite, 0.1f) : kStone2;
            t.Put(x, y, c);
        }
    t.StrokeRect(x0, y0, x1 - x0 + 1, y1 - y0 + 1, kStone4);
    for (int i = 0; i < 9; ++i) {  // the ridges
        t.Put(x0 + 1 + i, y0 + 1 + i * 8 / 9, Mix(kStone1, kWhite, 0.55f));
        t.Put(x1 - 1 - i, y0 + 1 + i * 8 / 9, Mix(kStone2, kStone1, 0.5f));
    }
    t.FillEllipse(15.5f, 9.5f, 2.6f, 2.6f, kGold2);
    t.Put(15, 8, kGold1);
    t.Put(14, 8, kGold1);
    t.Put(16, 11, kGold3);
}

Canvas WallTile(int mask) {
    Canvas t(32, 32);
    const bool up = mask & kUp, down = mask & kDown, left = mask & kLeft, right = mask & kRight;
    const int faceTop = down ? 32 : kFaceTop;
    for (int y = 0; y < faceTop; ++y)
        for (int x = 0; x < 32; ++x) t.Put(x, y, TopStone(x, y));
    // The coping: lighter stones 16 px long, lit on the top/left edges, shaded below/right.
    const Rgba cope = Mix(kStone1, kWhite, 0.1f);
    for (int y = 0; y < faceTop; ++y)
        for (int x = 0; x < 32; ++x) {
            if (!OnCoping(mask, x, y)) continue;
            const bool hub = x >= kBandX0 && x < kBandX1 && y >= kBandY0 && y < kBandY1;
            const bool vert = x >= kBandX0 && x < kBandX1 && !hub;
            Rgba c = Grain(x, y, 3) < 16 ? Mix(cope, kStone2, 0.3f) : cope;
            if (!hub && ((vert && (y & 15) == 15) || (!vert && (x & 15) == 15)))
                c = Mix(kStone1, kStone3, 0.4f);
            if (!OnCoping(mask, x, y - 1) || !OnCoping(mask, x - 1, y))
                c = Mix(kStone1, kWhite, 0.45f);
            if (!OnCoping(mask, x + 1, y)) c = kStone2;
            if (!OnCoping(mask, x, y + 1)) c = kStone3;
            t.Put(x, y, c);
            // A soft shadow where the coping drops to the top face.
            if (!OnCoping(mask, x, y + 1) && y + 1 < faceTop)
                t.Put(x, y + 1, Mix(TopStone(x, y + 1), kStone3, 0.5f));
        }
    if (!down) DrawFace(t, left, right, mask == 0);
    // The top face's rim on open sides.
    if (!up) {
        t.FillRect(0, 0, 32, 1, kInk);
        t.FillRect(left ? 0 : 1, 1, 32 - (left ? 0 : 1) - (right ? 0 : 1), 1,
                   Mix(kStone1, kWhite, 0.5f));
    }
    if (!left) {
        t.FillRect(0, 0, 1, faceTop, kInk);
        t.FillRect(1, up ? 0 : 1, 1, faceTop - (up ? 0 : 1), Mix(kStone1, kWhite, 0.35f));
    }
    if (!right) {
        t.FillRect(31, 0, 1, faceTop, kInk);
        t.FillRect(30, up ? 0 : 1, 1, faceTop - (up ? 0 : 1), kStone2);
    }
    if (mask == 0)
        DrawPyramid(t);
    else if (mask != 3 && mask != 12)
        DrawCapstone(t);
    // Moss on some open-topped pieces, for a little life.
    if (!up && mask != 0 && (mask % 3) != 0) {
        t.Put(left ? 26 : 4, 2, kGreen2);
        t.Put(left ? 27 : 5, 2, kGreen1);
        t.Put(left ? 27 : 4, 3, kGreen2);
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

// The mark carved into a block trap: two chevrons pointing up (it rises).
void TrapMark(Canvas& c, int cx, int cy, Rgba ink, Rgba lit) {
    for (int k = 0; k < 2; ++k) {
        int y = cy - 4 + k * 5;
        for (int w = 0; w < 2; ++w) {
            c.Line(cx - 6, y + 5 + w, cx, y - 1 + w, ink);
            c.Line(cx + 1, y - 1 + w, cx + 7, y + 5 + w, ink);
        }
        c.Line(cx - 6, y + 4, cx, y - 2, lit);
        c.Line(cx + 1, y - 2, cx + 7, y + 4, lit);
    }
}

Canvas BlockTrap() {
    Canvas c(64, 48);
    // Tile 0: lowered, flush with the floor (lower 32 rows of the cell): an
    // iron socket with rivets round a sunken slab, the carving dark in its shadow.
    Canvas low(32, 32);
    low.FillRect(0, 0, 32, 32, kGrey3);
    low.FillRect(0, 0, 32, 1, kGrey2);
    low.FillRect(0, 31, 32, 1, kGrey4);
    for (int p : {2, 29})
        for (int q : {2, 29}) {
            low.Put(p, q, kGrey1);
            low.Put(p + 1, q + 1, kGrey4);
        }
    low.FillRect(4, 4, 24, 24, kStone2);
    low.FillRect(4, 4, 24, 3, kStone4);  // the socket's shadow
    low.FillRect(4, 4, 2, 24, kStone3);
    low.FillRect(6, 27, 22, 1, Mix(kStone2, kStone1, 0.5f));
    for (int y = 7; y < 27; ++y)
        for (int x = 6; x < 28; ++x)
            if (Scatter(static_cast<std::uint32_t>(y * 37 + x)) % 11 == 0)
                low.Put(x, y, Mix(kStone2, kStone3, 0.5f));
    TrapMark(low, 16, 16, kStone4, kGold3);
    low.StrokeRect(0, 0, 32, 32, kInk);
    c.Blit(low, 0, 16);
    // Tile 1: raised, its top 16 px higher, with a front face of courses.
    Canvas up(32, 48);
    up.FillRect(0, 0, 32, 32, kStone1);
    up.FillRect(1, 1, 30, 2, Mix(kStone1, kWhite, 0.35f));
    up.FillRect(1, 3, 2, 28, Mix(kStone1, kWhite, 0.2f));
    up.FillRect(3, 29, 28, 2, kStone2);
    up.FillRect(29, 3, 2, 28, kStone2);
    TrapMark(up, 16, 16, kStone2, kGold1);
    for (int y = 32; y < 48; ++y)
        for (int x = 0; x < 32; ++x)
            up.Put(x, y,
                   ((y - 32) % 6 == 5 || (x + ((y - 32) / 6) * 8) % 16 == 0) ? kStone4 : kStone3);
    up.FillRect(0, 33, 32, 1, Mix(kStone3, kStone2, 0.5f));
    up.StrokeRect(0, 0, 32, 48, kInk);
    up.FillRect(0, 32, 32, 1, kInk);
    c.Blit(up, 32, 0);
    return c;
}

}  // namespace

void AddMazeImages(std::vector<ImageSpec>& out) {
    std::vector<int> masks(16);
    for (int i = 0; i < 16; ++i) masks[i] = i;
    out.push_back({.name = "mazeset.png",
                   .tileW = 32,
                   .tileH = 32,
                   .sequences = {{"masks", masks}},
                   .draw = MazeSet});
    out.push_back({.name = "floorset.png",
                   .tileW = 32,
                   .tileH = 32,
                   .gapX = 1,
                   .sequences = {{"floor, dug, trap", {0, 1, 2}}},
                   .draw = FloorSet});
    out.push_back({.name = "blocktrap.png",
                   .tileW = 32,
                   .tileH = 48,
                   .sequences = {{"on", {0, 1}}, {"off", {1, 0}}},
                   .draw = BlockTrap});
}

}  // namespace art
