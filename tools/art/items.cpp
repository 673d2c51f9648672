// items.png (gem, item box, treasure chest) and item_icons.png.
#include <algorithm>
#include <cmath>

#include "tools/art/art_util.h"
#include "tools/art/inventory.h"
#include "tools/art/palette.h"

namespace art {

using namespace pal;

namespace {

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
        // Lifting: the lid tips up on its back hinge; its sides still meet the
        // body, and gold light spills out of the dark gap under its front.
        int gap = 1 + static_cast<int>(lid * 8);
        int top = 9 - gap, faceH = 7 - static_cast<int>(lid * 6);
        int mouth = top + faceH + 1;
        k.FillRect(4, mouth - 1, 24, 17 - mouth + 1, kBrown3);
        k.FillRect(6, mouth, 20, 1, kInk);  // the lid's shadow inside
        CoinHeap(k, 13);
        for (int y = mouth + 1; y < 17; ++y)
            k.FillRect(6, y, 20, 1, WithAlpha(kGold1, 60 + 40 * (y - mouth)));
        for (int x : {4, 26}) {  // the lid's side panels down to the body
            k.FillRect(x, top + 1, 2, 17 - top - 1, kBrown2);
            k.FillRect(x, 16, 2, 1, kBrown3);
        }
        k.FillRect(4, top, 24, faceH + 1, kBrown1);
        k.FillRect(5, top, 22, 1, Mix(kBrown1, kWhite, 0.35f));
        k.FillRect(4, top + faceH, 24, 1, kGold2);
        ChestBands(k, top, faceH);
        k.FillRect(13, top + faceH - 2, 6, 3, kGold1);  // the lock plate rides up with the lid
        k.StrokeRect(13, top + faceH - 2, 6, 3, kGold3);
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
// One style for all eight: bold shapes filling the slot, a rim of light on
// edges that face the upper left, shade on those facing the lower right, an
// ink outline and a short drop shadow, so each reads at a glance in the HUD.

bool Solid(const Canvas& c, int x, int y) {
    return c.At(x, y).a > 0;
}

// Lights the upper-left rims and darkens the lower-right rims of a shape.
void RimLight(Canvas& c) {
    Canvas src = c;
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) {
            Rgba p = src.At(x, y);
            if (!p.a) continue;
            if (!Solid(src, x - 1, y) || !Solid(src, x, y - 1))
                c.Put(x, y, WithAlpha(Mix(p, kWhite, 0.35f), p.a));
            else if (!Solid(src, x + 1, y) || !Solid(src, x, y + 1))
                c.Put(x, y, WithAlpha(Mix(p, kInk, 0.3f), p.a));
        }
}

// A one-pixel shadow down and to the right of the outlined icon.
void DropShadow(Canvas& c) {
    Canvas src = c;
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x)
            if (!Solid(src, x, y) && Solid(src, x - 1, y - 1)) c.Put(x, y, WithAlpha(kInk, 110));
}

// Thick straight stroke from (x0, y0) to (x1, y1), w pixels across.
void Thick(Canvas& c, float x0, float y0, float x1, float y1, float w, Rgba col) {
    float dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
    float nx = -dy / len * w / 2, ny = dx / len * w / 2;
    c.FillPolygon({{x0 + nx, y0 + ny}, {x1 + nx, y1 + ny}, {x1 - nx, y1 - ny}, {x0 - nx, y0 - ny}},
                  col);
}

// A pickaxe swung up: a wooden haft rising to the right and a curved,
// two-pointed iron head, its edge glinting gold.
void Pickaxe(Canvas& c) {
    Thick(c, 5, 28, 21, 9, 4, kBrown1);
    Thick(c, 6, 28.5f, 21.5f, 10, 1.5f, kBrown2);
    std::vector<Pt> head;
    for (int i = 0; i <= 12; ++i) {  // upper curve of the head
        float t = i / 12.0f, a = kPi * (0.95f - 0.9f * t);
        head.push_back({17 + 14 * std::cos(a), 18 - 15 * std::sin(a)});
    }
    for (int i = 12; i >= 0; --i) {  // lower curve, thinner towards the points
        float t = i / 12.0f, a = kPi * (0.95f - 0.9f * t);
        float r = 14 - 4.5f * std::sin(t * kPi);
        head.push_back({17 + r * std::cos(a), 19 - (r + 1) * std::sin(a) * 0.9f});
    }
    c.FillPolygon(head, kGrey1);
    c.FillRect(17, 6, 5, 6, kGrey2);  // the eye round the haft
    c.FillRect(18, 7, 3, 1, kGrey1);
    Sparkle(c, 28, 10, 2, kWhite, kGold1);
}

// A portal: a swirling blue ring over a metal pad, sparks rising from it.
void Teleporter(Canvas& c) {
    c.FillEllipse(16, 26, 13, 4, kGrey3);
    c.FillEllipse(16, 25, 11, 3, kGrey2);
    c.FillEllipse(16, 14, 10, 12, kBlue2);
    c.FillEllipse(16, 14, 8, 10, kBlue1);
    c.FillEllipse(16, 14, 6, 8, Mix(kBlue2, kNavy, 0.5f));
    for (int i = 0; i < 40; ++i) {  // two spiral arms wound into the centre
        float a = i * 0.3f, r = 0.5f + i * 0.14f;
        for (int arm = 0; arm < 2; ++arm) {
            float b = a + arm * kPi;
            c.FillRect(static_cast<int>(16 + r * std::cos(b)),
                       static_cast<int>(14 + r * 1.35f * std::sin(b)), 1, 1,
                       arm ? Mix(kBlue1, kWhite, 0.4f) : kViolet);
        }
    }
    c.FillRect(15, 13, 2, 2, kWhite);
    c.FillEllipse(16, 25, 6, 1.5f, Mix(kBlue1, kWhite, 0.6f));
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
}
void HammerSqueak(Canvas& c) {
    c.Line(1, 3, 2, 6, kWhite);
    c.Line(0, 10, 2, 10, kWhite);
    c.Line(30, 3, 29, 6, kWhite);
    c.Line(31, 10, 29, 10, kWhite);
}

// A jaw trap, set and seen at an angle: the open jaws lie in a ring on the
// ground, a row of teeth standing up along the back and the front, the
// trigger plate in the middle and a flat spring on each side.
void Trap(Canvas& c) {
    const float cx = 16, cy = 20, rx = 12, ry = 7;
    auto ringY = [&](float x, float side) {
        float u = (x - cx) / rx;
        return cy + side * ry * std::sqrt(std::max(0.0f, 1 - u * u));
    };
    for (int x : {0, 25}) {  // the coiled springs
        c.FillRect(x, 17, 7, 6, kGrey2);
        for (int k = 1; k < 7; k += 2) c.FillRect(x + k, 17, 1, 6, kGrey3);
    }
    auto teeth = [&](float side, float h, Rgba col) {
        for (float x = 6; x <= 26; x += 4) {
            float y = ringY(x, side);
            c.FillPolygon({{x - 2, y + 1}, {x + 2, y + 1}, {x, y - h}}, col);
        }
    };
    teeth(-1, 10, kGrey1);  // back row, tall and sharp, behind the ring
    c.FillEllipse(cx, cy, rx, ry, kGrey3);
    c.FillEllipse(cx, cy, rx - 2.5f, ry - 2, kSand2);  // the ground inside the jaws
    c.FillRect(12, 19, 9, 3, kGrey2);                  // square trigger pan
    c.FillRect(12, 19, 9, 1, kGrey1);
    teeth(1, 5, kGrey1);  // front row
    for (int y = 27; y < 32; y += 2) c.FillRect(26 + (y % 4 ? 1 : 0), y, 2, 1, kGrey2);  // chain
}

// A winged running shoe with speed lines streaming behind it.
void Sneakers(Canvas& c) {
    c.FillPolygon({{8, 26}, {9, 13}, {17, 12}, {19, 17}, {27, 20}, {31, 24}, {31, 27}, {8, 28}},
                  kRed1);
    c.FillRect(8, 25, 24, 4, kWhite);  // sole
    c.FillRect(8, 28, 24, 1, kGrey1);
    c.FillRect(9, 13, 8, 2, kWhite);                                                      // collar
    for (int i = 0; i < 3; ++i) c.FillRect(17 + i * 3, 18 + i, 2, 1, kWhite);             // laces
    c.FillRect(24, 22, 6, 2, Mix(kRed1, kWhite, 0.35f));                                  // toe cap
    c.FillPolygon({{9, 16}, {2, 8}, {5, 8}, {7, 5}, {9, 9}, {12, 6}, {13, 12}}, kWhite);  // wing
}
void SneakerLines(Canvas& c) {
    c.FillRect(0, 19, 6, 1, kBlue1);
    c.FillRect(1, 23, 5, 1, kBlue1);
    c.FillRect(0, 27, 6, 1, kBlue1);
}

// An iron ball on a chain ending in an open shackle.
void BallChain(Canvas& c) {
    c.FillEllipse(20, 20, 10, 10, kGrey3);
    c.FillEllipse(17, 17, 4, 3.5f, kGrey2);
    c.FillRect(15, 15, 2, 2, kGrey1);
    c.FillRect(19, 8, 4, 3, kGrey2);  // the ball's eye
    for (int i = 0; i < 4; ++i) {     // links, alternately face-on and edge-on
        float x = 5.5f + i * 3.8f, y = 5.0f + i * 1.2f;
        if (i % 2 == 0) {
            c.FillEllipse(x, y, 2.5f, 2.0f, kGrey1);
            c.Put(static_cast<int>(x), static_cast<int>(y), kClear);
        } else {
            c.FillRect(static_cast<int>(x) - 2, static_cast<int>(y), 5, 2, kGrey2);
        }
    }
    c.FillRect(0, 2, 4, 8, kGrey2);  // the ankle cuff
    c.FillRect(1, 3, 1, 6, kGrey1);
}

// A big white glove grabbing, fingers curled, on a springy extending arm.
void Hand(Canvas& c) {
    // A folding scissor arm shooting the hand out from the lower left.
    const Pt arm[6] = {{0, 22}, {4, 31}, {5, 20}, {9, 29}, {10, 19}, {13, 26}};
    for (int i = 0; i < 5; ++i)
        Thick(c, arm[i].x, arm[i].y, arm[i + 1].x, arm[i + 1].y, 2.5f, i % 2 ? kGrey2 : kGrey1);
    c.FillRect(12, 12, 14, 13, kWhite);  // palm
    c.FillRect(11, 14, 1, 10, kWhite);
    for (int f = 0; f < 4; ++f) {  // curled fingers
        int x = 12 + f * 4, top = 4 + (f == 0 || f == 3 ? 2 : 0);
        c.FillRect(x, top, 3, 10, kWhite);
        c.FillRect(x, top, 3, 1, kGrey1);
        if (f) c.FillRect(x - 1, top + 4, 1, 8, kGrey1);
    }
    c.FillRect(26, 14, 4, 4, kWhite);  // thumb
    c.FillRect(28, 18, 2, 3, kWhite);
    c.FillRect(10, 23, 5, 6, kRed1);  // cuff
    c.FillRect(10, 23, 5, 1, Mix(kRed1, kWhite, 0.4f));
}

// A stout spade standing upright: D-grip, wooden shaft, broad pointed blade.
void Shovel(Canvas& c) {
    c.FillRect(15, 4, 3, 14, kBrown1);
    c.FillRect(17, 4, 1, 14, kBrown2);
    c.StrokeRect(12, 0, 9, 5, kBrown2);  // D-grip
    c.FillRect(13, 1, 7, 1, kBrown1);
    c.FillPolygon({{8, 17}, {25, 17}, {25, 24}, {16.5f, 32}, {8, 24}}, kGrey1);
    c.FillPolygon({{17, 17}, {25, 17}, {25, 24}, {16.5f, 32}}, kGrey2);
    c.FillRect(14, 15, 5, 3, kGrey3);  // the socket round the shaft
}

// The empty slot: a socket pressed into the bar, shadowed on its upper left
// and lit on its lower right edge, with a faint diamond in the middle.
Canvas EmptySlot() {
    Canvas e(32, 32);
    e.FillRect(3, 3, 26, 26, WithAlpha(kInk, 150));
    e.FillRect(4, 4, 24, 2, WithAlpha(kInk, 120));
    e.FillRect(4, 4, 2, 24, WithAlpha(kInk, 120));
    e.FillRect(3, 28, 26, 1, WithAlpha(kGrey1, 170));
    e.FillRect(28, 3, 1, 26, WithAlpha(kGrey1, 170));
    e.StrokeRect(2, 2, 28, 28, WithAlpha(kInk, 230));
    for (int i = 0; i < 4; ++i) {
        e.Put(16 - i, 13 + i, WithAlpha(kGrey2, 120));
        e.Put(16 + i, 13 + i, WithAlpha(kGrey2, 120));
        e.Put(16 - i, 19 - i, WithAlpha(kGrey2, 120));
        e.Put(16 + i, 19 - i, WithAlpha(kGrey2, 120));
    }
    return e;
}

Canvas ItemIcons() {
    Canvas c(288, 32);
    c.Blit(EmptySlot(), 0, 0);
    using Draw = void (*)(Canvas&);
    struct Icon {
        Draw body, extra;  // extra: lines drawn after the outline
    };
    const Icon icons[8] = {{Pickaxe, nullptr}, {Teleporter, nullptr},    {Hammer, HammerSqueak},
                           {Trap, nullptr},    {Sneakers, SneakerLines}, {BallChain, nullptr},
                           {Hand, nullptr},    {Shovel, nullptr}};
    for (int i = 0; i < 8; ++i) {
        Canvas t(32, 32);
        icons[i].body(t);
        RimLight(t);
        t.Outline(kInk);
        DropShadow(t);
        if (icons[i].extra) icons[i].extra(t);
        c.Blit(t, 32 * (i + 1), 0);
    }
    return c;
}

}  // namespace

void AddItemImages(std::vector<ImageSpec>& out) {
    std::vector<int> collect;
    for (int i = 13; i <= 33; ++i) collect.push_back(i);
    out.push_back({.name = "items.png",
                   .tileW = 32,
                   .tileH = 32,
                   .sequences = {{"gem idle", {0, 1, 2, 3}},
                                 {"box idle", {4, 5, 6, 7, 8, 9, 10, 11, 12}},
                                 {"treasure collect", collect}},
                   .draw = Items});
    out.push_back({.name = "item_icons.png",
                   .tileW = 32,
                   .tileH = 32,
                   .sequences = {{"none + 8 items", {0, 1, 2, 3, 4, 5, 6, 7, 8}}},
                   .draw = ItemIcons});
}

}  // namespace art
