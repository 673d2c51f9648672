// items.png (gem, item box, treasure chest) and item_icons.png.
#include <cmath>

#include "tools/art/art_util.h"
#include "tools/art/inventory.h"
#include "tools/art/palette.h"

namespace art {

using namespace pal;

namespace {

constexpr float kPi = 3.14159265f;

// A soft shadow on the floor under an item, so it sits in the maze.
void FloorShadow(Canvas& c, float cx, float cy, float rx, int alpha) {
    c.FillEllipse(cx, cy, rx, rx * 0.3f, WithAlpha(kInk, alpha));
}

// A cut gem: a faceted crown over a deep pavilion. It bobs a pixel and a
// glint sweeps across it with the frame.
void Gem(Canvas& c, int ox, int oy, int frame) {
    static const int kBob[4] = {0, -1, -1, 0};
    Canvas g(32, 32);
    int d = kBob[frame];
    auto P = [d](float x, float y) { return Pt{x, y + d}; };
    const Rgba pale = Mix(kBlue1, kWhite, 0.55f);
    const Rgba deep = Mix(kBlue2, kNavy, 0.55f);
    g.FillPolygon({P(8, 14), P(12, 9), P(14, 9), P(13, 14)}, kBlue1);
    g.FillPolygon({P(13, 14), P(14, 9), P(18, 9), P(19, 14)}, pale);
    g.FillPolygon({P(19, 14), P(18, 9), P(20, 9), P(24, 14)}, kBlue2);
    g.FillPolygon({P(8, 14), P(13, 14), P(16, 26)}, kBlue2);
    g.FillPolygon({P(13, 14), P(19, 14), P(16, 26)}, kBlue1);
    g.FillPolygon({P(19, 14), P(24, 14), P(16, 26)}, deep);
    g.Line(8, 14 + d, 23, 14 + d, Mix(kBlue1, kWhite, 0.3f));  // the girdle
    g.Outline(kInk);
    // The glint: a short diagonal stripe of light, clipped to the stone.
    int gx = 9 + frame * 4;
    for (int k = 0; k < 6; ++k) {
        int x = gx + k / 2, y = 10 + d + k * 2;
        for (int dy = 0; dy < 2; ++dy) {
            Rgba p = g.At(x, y + dy);
            if (p.a && !(p.r == kInk.r && p.g == kInk.g)) g.Put(x, y + dy, Mix(p, kWhite, 0.7f));
        }
    }
    if (frame == 1) Sparkle(g, 21, 10 + d, 3, kWhite, WithAlpha(kWhite, 210));
    if (frame == 3) Sparkle(g, 10, 17 + d, 2, kWhite, WithAlpha(kBlue1, 210));
    Canvas out(32, 32);
    FloorShadow(out, 16, 28, 6 + (d ? -1 : 0), 80);
    out.Blit(g, 0, 0);
    c.Blit(out, ox, oy);
}

// The item box: a wooden crate with a gold question mark; s = size in px,
// burst = sparkles thrown off while it pops in.
void Box(Canvas& c, int ox, int oy, int s, bool burst) {
    if (s <= 0) return;
    Canvas b(32, 32);
    int x = 16 - s / 2, y = 18 - s / 2;
    if (s >= 16) FloorShadow(b, 16, y + s - 0.5f, s * 0.55f, 70);
    b.FillRect(x, y, s, s, kBrown1);
    b.StrokeRect(x, y, s, s, kBrown3);
    if (s >= 10) {
        b.StrokeRect(x + 2, y + 2, s - 4, s - 4, kBrown2);
        b.FillRect(x + 1, y + 1, s - 2, 1, Mix(kBrown1, kWhite, 0.3f));  // lit top edge
        b.FillRect(x, y + s / 2 - 1, s, 2, kGold2);
        b.FillRect(x + s / 2 - 1, y, 2, s, kGold2);
    }
    if (s >= 16) {  // the question mark
        int qx = 16 - 3, qy = 18 - 6;
        b.FillRect(qx - 1, qy - 1, 8, 14, Mix(kBrown2, kBrown3, 0.5f));
        b.FillRect(qx, qy, 6, 2, kGold1);
        b.FillRect(qx + 4, qy + 2, 2, 3, kGold1);
        b.FillRect(qx + 2, qy + 5, 3, 2, kGold1);
        b.FillRect(qx + 2, qy + 7, 2, 1, kGold1);
        b.FillRect(qx + 2, qy + 9, 2, 2, kGold1);
        b.Put(qx, qy, kWhite);
    }
    b.Outline(kInk);
    if (burst) {
        Sparkle(b, x - 1, y - 1, 2, kWhite, WithAlpha(kGold1, 220));
        Sparkle(b, x + s, y + 2, 2, kWhite, WithAlpha(kGold1, 220));
        Sparkle(b, x + s - 2, y + s, 1, kWhite, WithAlpha(kGold1, 200));
    }
    c.Blit(b, ox, oy);
}

// Vertical iron-and-gold bands down a chest part, from row y0 for h rows.
void ChestBands(Canvas& t, int y0, int h) {
    for (int bx : {7, 23}) {
        t.FillRect(bx, y0, 2, h, kGold2);
        t.FillRect(bx + 1, y0, 1, h, kGold3);
    }
}

// A heap of coins filling the open chest's mouth.
void CoinHeap(Canvas& t, int top) {
    t.FillEllipse(16, top + 3.5f, 11, 3.5f, kGold2);
    t.FillEllipse(16, top + 3.0f, 9, 2.5f, kGold1);
    for (int x : {8, 12, 17, 21}) t.Put(x, top + 2 + (x % 3 == 0 ? 1 : 0), kWhite);
    for (int x : {10, 15, 19, 23}) t.Put(x, top + 4, kGold3);
}

// The treasure chest; lid 0 shut .. 1 thrown back, shine 0..1 pours gold light.
Canvas Chest(float lid, float shine) {
    Canvas t(32, 32);
    FloorShadow(t, 16, 29, 13, 70);
    if (shine > 0) Glow(t, 16, 14, 6 + 10 * shine, kGold1, static_cast<int>(230 * shine));
    Canvas k(32, 32);
    // Body: planks with a lit top edge.
    k.FillRect(4, 17, 24, 12, kBrown2);
    k.FillRect(4, 17, 24, 1, kBrown1);
    k.FillRect(4, 22, 24, 1, kBrown3);
    k.FillRect(4, 27, 24, 1, kBrown3);
    ChestBands(k, 17, 12);
    if (lid <= 0.05f) {
        // Shut: a domed lid on the body, a gold rim and the lock plate.
        k.FillRect(5, 9, 22, 1, kBrown1);
        k.FillRect(4, 10, 24, 7, kBrown1);
        k.FillRect(5, 10, 22, 1, Mix(kBrown1, kWhite, 0.35f));
        k.FillRect(4, 13, 24, 1, kBrown2);
        ChestBands(k, 9, 8);
        k.FillRect(4, 16, 24, 1, kGold2);
        k.FillRect(13, 14, 6, 6, kGold1);
        k.StrokeRect(13, 14, 6, 6, kGold3);
        k.FillRect(15, 16, 2, 2, kInk);  // keyhole
        k.Put(15, 18, kInk);
    } else if (lid < 0.5f) {
        // Lifting: the lid's front rises and tips, gold light spills out below it.
        int gap = 1 + static_cast<int>(lid * 8);
        int top = 9 - gap, faceH = 7 - static_cast<int>(lid * 6);
        CoinHeap(k, 13);
        k.FillRect(4, top, 24, faceH + 1, kBrown1);
        k.FillRect(5, top, 22, 1, Mix(kBrown1, kWhite, 0.35f));
        k.FillRect(4, top + faceH, 24, 1, kGold2);
        ChestBands(k, top, faceH);
    } else {
        // Thrown back: we see the lid's red lining above the heap of coins.
        int h = 5 + static_cast<int>((lid - 0.5f) * 8);
        int top = 14 - h;
        k.FillRect(4, top, 24, h + 1, kBrown2);
        k.FillRect(6, top + 1, 20, h - 1, kRed2);
        k.FillRect(6, top + h - 2, 20, 2, kRed3);
        k.FillRect(4, top, 24, 1, kGold2);
        ChestBands(k, top, h + 1);
        CoinHeap(k, 13);
    }
    k.Outline(kInk);
    t.Blit(k, 0, 0);
    return t;
}

Canvas Items() {
    Canvas c(256, 160);
    auto cell = [](int i) { return std::pair<int, int>{(i % 8) * 32, (i / 8) * 32}; };
    for (int f = 0; f < 4; ++f) {
        auto [x, y] = cell(f);
        Gem(c, x, y, f);
    }
    // Pop-in: grows past full size and settles; 12 is the box at rest.
    const int sizes[9] = {3, 7, 12, 17, 22, 27, 25, 23, 24};
    for (int f = 0; f < 9; ++f) {
        auto [x, y] = cell(4 + f);
        Box(c, x, y, sizes[f], f >= 4 && f <= 6);
    }
    // Treasure: 13 shut; 14..18 the lid opens; 19..26 gold pours out;
    // 27..32 it fades; 33 is empty.
    for (int i = 13; i <= 33; ++i) {
        auto [x, y] = cell(i);
        Canvas t;
        if (i <= 13) {
            t = Chest(0, 0);
        } else if (i <= 18) {
            t = Chest((i - 13) / 5.0f, (i - 13) / 10.0f);
        } else if (i <= 26) {
            t = Chest(1, 0.5f + 0.5f * std::sin((i - 19) * kPi / 7));
            for (int k = 0; k < 3; ++k) {  // coins leaping up
                int phase = (i - 19 + k * 3) % 8;
                int coinX = 10 + k * 6, coinY = 12 - phase * 2;
                // Spinning: every other frame the coin shows its edge.
                Canvas coin(32, 32);
                float rx = phase % 2 ? 1.0f : 2.5f;
                coin.FillEllipse(coinX + 0.5f, coinY + 0.5f, rx, 2.5f, kGold2);
                if (rx > 2) coin.FillEllipse(coinX + 0.5f, coinY + 0.5f, 1.2f, 1.5f, kGold1);
                coin.Outline(kGold3);
                coin.Put(coinX, coinY - 1, kWhite);
                t.Blit(coin, 0, 0);
            }
            Sparkle(t, 6 + (i * 7) % 20, 4 + (i * 5) % 8, 2, kWhite, WithAlpha(kGold1, 220));
        } else if (i <= 32) {
            t = Chest(1, 0.4f);
            FadeAlpha(t, 1.0f - (i - 26) / 7.0f);
        } else {
            t = Canvas(32, 32);
        }
        c.Blit(t, x, y);
    }
    return c;
}

// ---- item icons -----------------------------------------------------------------

void Pickaxe(Canvas& c) {
    for (int w = 0; w < 3; ++w) c.Line(8 + w, 26, 22 + w, 10, kBrown2);
    c.FillPolygon({{6, 10}, {14, 4}, {24, 4}, {30, 10}, {24, 8}, {14, 8}}, kGrey1);
    c.FillPolygon({{14, 8}, {24, 8}, {22, 11}, {16, 11}}, kGrey2);
    Sparkle(c, 27, 5, 2, kWhite, kGold1);
}
void Teleporter(Canvas& c) {
    c.FillEllipse(16, 26, 11, 4, kGrey3);
    c.FillEllipse(16, 25, 9, 3, kBlue1);
    for (int y = 6; y < 25; ++y) c.FillRect(10, y, 12, 1, WithAlpha(kBlue1, 60 + y * 5));
    for (int i = 0; i < 4; ++i) c.Put(11 + i * 3, 8 + (i * 5) % 14, kWhite);
}
// A toy mallet: a fat red barrel with yellow caps on a yellow handle, and
// squeak lines off it.
void Hammer(Canvas& c) {
    c.FillRect(14, 15, 4, 14, kGold2);
    c.FillRect(14, 15, 1, 14, kGold1);
    c.FillRect(13, 26, 6, 4, kRed2);  // grip
    c.FillRect(9, 4, 14, 12, kRed1);
    c.FillRect(9, 5, 14, 2, Mix(kRed1, kWhite, 0.45f));
    c.FillRect(9, 13, 14, 3, kRed2);
    for (int x : {4, 23}) {
        c.FillRect(x, 5, 5, 10, kGold1);
        c.FillRect(x, 12, 5, 3, kGold2);
        c.FillRect(x, 3, 5, 2, kGold1);
        c.FillRect(x + 1, 2, 3, 1, kGold1);
        c.FillRect(x, 15, 5, 1, kGold2);
    }
    c.Line(1, 3, 2, 6, kWhite);  // squeak lines
    c.Line(0, 10, 2, 10, kWhite);
    c.Line(30, 3, 29, 6, kWhite);
    c.Line(31, 10, 29, 10, kWhite);
}
// A jaw trap, set: two iron jaws wide open, big teeth meeting over a red
// trigger plate, springs coiled at the hinges.
void Trap(Canvas& c) {
    c.FillEllipse(16, 27, 13, 3, WithAlpha(kInk, 90));
    c.FillRect(3, 5, 26, 4, kGrey3);  // upper jaw
    c.FillRect(3, 5, 26, 1, kGrey2);
    c.FillRect(3, 23, 26, 4, kGrey3);  // lower jaw
    c.FillRect(3, 26, 26, 1, kGrey4);
    for (int i = 0; i < 5; ++i) {
        float x = 4 + i * 5.0f;
        c.FillPolygon({{x, 9}, {x + 5, 9}, {x + 2.5f, 15}}, kGrey1);
        c.Line(static_cast<int>(x) + 3, 10, static_cast<int>(x) + 3, 13, kGrey2);
        float y = x + 2.5f;
        c.FillPolygon({{y, 23}, {y + 5, 23}, {y + 2.5f, 17}}, kGrey1);
    }
    for (int x : {0, 29}) {  // the springs
        c.FillRect(x, 6, 3, 20, kGrey2);
        for (int y = 7; y < 26; y += 3) c.FillRect(x, y, 3, 1, kGrey4);
    }
    c.FillRect(13, 18, 6, 3, kRed1);  // trigger plate
    c.FillRect(13, 18, 6, 1, Mix(kRed1, kWhite, 0.4f));
}
void Sneakers(Canvas& c) {
    c.FillPolygon({{4, 24}, {6, 14}, {14, 14}, {18, 19}, {28, 21}, {29, 26}, {4, 27}}, kRed1);
    c.FillRect(4, 25, 26, 3, kWhite);
    c.FillRect(8, 15, 5, 2, kWhite);
    c.Line(10, 18, 14, 18, kWhite);
    c.FillPolygon({{4, 14}, {1, 6}, {9, 10}}, kWhite);  // a little wing
    c.Line(22, 9, 30, 9, kBlue1);
    c.Line(20, 13, 30, 13, kBlue1);
}
void BallChain(Canvas& c) {
    c.FillEllipse(19, 20, 9, 9, kGrey4);
    c.FillEllipse(17, 18, 4, 4, kGrey3);
    c.Put(15, 16, kGrey1);
    for (int i = 0; i < 4; ++i) c.StrokeEllipse(4.5f + i * 3.5f, 8.0f + i * 2, 2.5f, 2.0f, kGrey1);
    c.FillRect(2, 4, 5, 4, kGrey2);  // shackle
}
void Hand(Canvas& c) {
    c.FillRect(8, 14, 14, 12, kWhite);
    for (int f = 0; f < 4; ++f)
        c.FillRect(8 + f * 4, 5 + (f == 0 || f == 3 ? 3 : 0), 3, 10, kWhite);
    c.FillRect(22, 14, 6, 3, kWhite);  // thumb
    c.FillRect(8, 26, 14, 3, kRed1);   // cuff
    c.Line(30, 4, 26, 8, kGold1);
    c.Line(30, 10, 27, 11, kGold1);
}
void Shovel(Canvas& c) {
    for (int w = 0; w < 2; ++w) c.Line(20 + w, 4, 13 + w, 19, kBrown2);
    c.FillRect(17, 2, 8, 3, kBrown1);
    c.FillPolygon({{8, 18}, {18, 18}, {17, 27}, {12, 30}, {8, 27}}, kGrey1);
    c.FillPolygon({{14, 19}, {18, 18}, {17, 27}, {14, 28}}, kGrey2);
}

Canvas ItemIcons() {
    Canvas c(288, 32);
    // Tile 0: the empty slot.
    Canvas empty(32, 32);
    empty.FillRect(3, 3, 26, 26, WithAlpha(kInk, 120));
    empty.StrokeRect(3, 3, 26, 26, WithAlpha(kGrey2, 200));
    c.Blit(empty, 0, 0);
    void (*icons[8])(Canvas&) = {Pickaxe,  Teleporter, Hammer, Trap,
                                 Sneakers, BallChain,  Hand,   Shovel};
    for (int i = 0; i < 8; ++i) {
        Canvas t(32, 32);
        icons[i](t);
        t.Outline(kInk);
        c.Blit(t, 32 * (i + 1), 0);
    }
    return c;
}

}  // namespace

void AddItemImages(std::vector<ImageSpec>& out) {
    std::vector<int> collect;
    for (int i = 13; i <= 33; ++i) collect.push_back(i);
    out.push_back({"items.png",
                   32,
                   32,
                   0,
                   {{"gem idle", {0, 1, 2, 3}},
                    {"box idle", {4, 5, 6, 7, 8, 9, 10, 11, 12}},
                    {"treasure collect", collect}},
                   Items});
    out.push_back({"item_icons.png",
                   32,
                   32,
                   0,
                   {{"none + 8 items", {0, 1, 2, 3, 4, 5, 6, 7, 8}}},
                   ItemIcons});
}

}  // namespace art
