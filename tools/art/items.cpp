// items.png (gem, item box, treasure chest) and item_icons.png.
#include <cmath>

#include "tools/art/art_util.h"
#include "tools/art/inventory.h"
#include "tools/art/palette.h"

namespace art {

using namespace pal;

namespace {

constexpr float kPi = 3.14159265f;

// A cut gem; the glint travels across it with the frame.
void Gem(Canvas& c, int ox, int oy, int frame) {
    Canvas g(32, 32);
    g.FillPolygon({{8, 15}, {12, 11}, {20, 11}, {24, 15}, {16, 26}}, kBlue2);
    g.FillPolygon({{8, 15}, {24, 15}, {16, 26}}, Mix(kBlue2, kNavy, 0.4f));
    g.FillPolygon({{12, 11}, {20, 11}, {18, 15}, {14, 15}}, kBlue1);
    g.FillPolygon({{14, 15}, {18, 15}, {16, 24}}, kBlue1);
    g.Outline(kInk);
    int gx = 10 + frame * 4;
    for (int y = 11; y < 25; ++y)
        if (g.At(gx, y).a && g.At(gx, y).r != kInk.r) g.Put(gx, y, Mix(g.At(gx, y), kWhite, 0.6f));
    if (frame == 1) Sparkle(g, 21, 11, 3, kWhite, WithAlpha(kWhite, 200));
    c.Blit(g, ox, oy);
}

// The item box: a wooden crate with a gold question mark; s = size in px.
void Box(Canvas& c, int ox, int oy, int s) {
    if (s <= 0) return;
    Canvas b(32, 32);
    int x = 16 - s / 2, y = 18 - s / 2;
    b.FillRect(x, y, s, s, kBrown1);
    b.StrokeRect(x, y, s, s, kBrown3);
    if (s >= 10) {
        b.StrokeRect(x + 2, y + 2, s - 4, s - 4, kBrown2);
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
    }
    b.Outline(kInk);
    c.Blit(b, ox, oy);
}

// The treasure chest; lid 0 shut .. 1 wide open, shine 0..1 pours gold light.
Canvas Chest(float lid, float shine) {
    Canvas t(32, 32);
    if (shine > 0) Glow(t, 16, 15, 6 + 10 * shine, kGold1, static_cast<int>(230 * shine));
    // Body.
    t.FillRect(4, 16, 24, 13, kBrown2);
    t.FillRect(4, 16, 24, 2, kBrown1);
    t.FillRect(4, 22, 24, 1, kBrown3);
    t.FillRect(7, 16, 2, 13, kGold2);
    t.FillRect(23, 16, 2, 13, kGold2);
    // Lid: shut it sits on the body; opening, it tilts back and shows gold.
    int lidH = static_cast<int>(8 * (1 - lid)) + 2;
    if (lid > 0.05f) {
        t.FillRect(5, 14, 22, 3, kGold1);
        t.FillRect(8, 13, 4, 2, kGold2);
        t.FillRect(18, 13, 5, 2, kGold2);
        t.FillRect(4, 14 - lidH - static_cast<int>(3 * lid), 24, lidH, kBrown3);
        t.FillRect(7, 14 - lidH - static_cast<int>(3 * lid), 2, lidH, kGold3);
        t.FillRect(23, 14 - lidH - static_cast<int>(3 * lid), 2, lidH, kGold3);
    } else {
        t.FillRect(4, 8, 24, 9, kBrown1);
        t.FillRect(4, 8, 24, 2, Mix(kBrown1, kWhite, 0.3f));
        t.FillRect(7, 8, 2, 9, kGold2);
        t.FillRect(23, 8, 2, 9, kGold2);
        t.FillRect(14, 14, 4, 5, kGold1);  // the lock
        t.Put(15, 16, kInk);
        t.Put(16, 16, kInk);
    }
    Canvas o = t;
    o.Outline(kInk);
    return o;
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
        Box(c, x, y, sizes[f]);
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
                t.FillEllipse(coinX + 0.5f, coinY + 0.5f, 2.5f, 2.5f, kGold1);
                t.Put(coinX, coinY, kWhite);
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
void Hammer(Canvas& c) {
    for (int w = 0; w < 3; ++w) c.Line(8 + w, 27, 17 + w, 14, kGold2);
    c.FillPolygon({{10, 8}, {22, 2}, {28, 14}, {16, 20}}, kRed1);
    c.FillPolygon({{10, 8}, {13, 6}, {19, 18}, {16, 20}}, kGold1);
    c.FillPolygon({{22, 2}, {25, 1}, {30, 12}, {28, 14}}, kGold1);
    c.Line(2, 4, 5, 7, kWhite);  // squeak lines
    c.Line(2, 12, 6, 12, kWhite);
}
void Trap(Canvas& c) {
    c.FillEllipse(16, 22, 13, 6, kGrey3);
    c.FillEllipse(16, 22, 9, 3.5f, kGrey4);
    for (int i = 0; i < 6; ++i) {
        int x = 6 + i * 4;
        c.FillPolygon({{float(x), 20}, {float(x + 2), 12}, {float(x + 4), 20}}, kGrey1);
    }
    c.FillRect(14, 20, 4, 3, kRed1);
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
