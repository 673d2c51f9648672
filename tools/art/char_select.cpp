// The character select: the frame over the screen, the players' cursors, the
// stone masks, TV static, chains and padlock.
#include <algorithm>
#include <cmath>

#include "tools/art/art_util.h"
#include "tools/art/inventory.h"
#include "tools/art/palette.h"

namespace art {

using namespace pal;

namespace {

// Stone in the middle band; the portraits (x 0..200, 440..640) and the two
// roulette columns stay open. Blocks are lit on their upper left edges.
void StoneWall(Canvas& c, int x0, int x1) {
    for (int y = 0; y < 360; ++y)
        for (int x = x0; x < x1; ++x) {
            int row = y / 20, bx = (x - x0 + row % 2 * 12) % 24, by = y % 20;
            std::uint32_t v = Scatter(static_cast<std::uint32_t>(y * 640 + x));
            std::uint32_t blk =
                Scatter(static_cast<std::uint32_t>(row * 97 + (x - x0 + row % 2 * 12) / 24));
            Rgba base = blk % 3 == 0 ? Mix(kStone3, kStone2, 0.35f) : kStone3;
            Rgba p = v % 9 == 0 ? Mix(base, kStone2, 0.7f) : base;
            if (by == 19 || bx == 0)
                p = kStone4;
            else if (by == 0 || bx == 1)
                p = Mix(base, kStone1, 0.45f);
            else if (by == 18 || bx == 23)
                p = Mix(base, kStone4, 0.5f);
            c.Put(x, y, p);
        }
}

// A gold bevelled bar, lit on its upper left.
void GoldBar(Canvas& c, int x, int y, int w, int h) {
    c.FillRect(x, y, w, h, kGold2);
    c.FillRect(x, y, w, 1, kGold1);
    c.FillRect(x, y, 1, h, kGold1);
    c.FillRect(x, y + h - 1, w, 1, kGold3);
    c.FillRect(x + w - 1, y, 1, h, kGold3);
}

void Stud(Canvas& c, int cx, int cy) {
    c.FillEllipse(cx + 0.5f, cy + 0.5f, 3, 3, kInk);
    c.FillEllipse(cx + 0.5f, cy + 0.5f, 2.2f, 2.2f, kGold2);
    c.Put(cx - 1, cy - 1, kWhite);
}

Canvas Overlay() {
    Canvas c(640, 360);
    StoneWall(c, 200, 440);
    // A carved lintel across the top, behind the word mark.
    c.FillRect(206, 10, 228, 62, kStone4);
    c.FillRect(208, 12, 224, 58, Mix(kStone4, kInk, 0.35f));
    GoldBar(c, 206, 8, 228, 3);
    GoldBar(c, 206, 70, 228, 3);
    for (int x : {212, 428}) Stud(c, x, 40);
    for (int rx : {265, 375}) {
        for (int y = 84; y < 360; ++y)
            for (int x = rx - 36; x < rx + 36; ++x) c.Put(x, y, {});
        // A deep stone reveal round each column.
        c.FillRect(rx - 42, 80, 4, 280, kStone4);
        c.FillRect(rx + 38, 80, 4, 280, Mix(kStone2, kStone1, 0.3f));
        GoldBar(c, rx - 38, 84, 2, 276);
        GoldBar(c, rx + 36, 84, 2, 276);
        GoldBar(c, rx - 42, 78, 84, 4);
        // Darken the slots away from the current one so it stands out.
        for (int y = 84; y < 360; ++y) {
            int d = std::abs(y - 240);
            if (d > 36) c.FillRect(rx - 36, y, 72, 1, WithAlpha(kInk, std::min(170, (d - 36) * 2)));
        }
        // The current slot: a gold frame with studs and arrows pointing at it.
        c.StrokeRect(rx - 37, 203, 74, 74, kInk);
        c.StrokeRect(rx - 36, 204, 72, 72, kGold1);
        c.StrokeRect(rx - 35, 205, 70, 70, WithAlpha(kGold3, 200));
        for (int side : {-1, 1}) {
            int tip = rx + side * 37, back = rx + side * 45;
            c.FillPolygon({{static_cast<float>(back), 232},
                           {static_cast<float>(tip), 240},
                           {static_cast<float>(back), 248}},
                          kInk);
            c.FillPolygon({{static_cast<float>(back - side), 234.5f},
                           {static_cast<float>(tip + side), 240},
                           {static_cast<float>(back - side), 245.5f}},
                          kGold1);
        }
        for (int sx : {rx - 40, rx + 39})
            for (int sy : {200, 279}) Stud(c, sx, sy);
    }
    // A carved band of diamonds down the pillar between the columns.
    for (int y = 96; y < 352; y += 16) {
        c.FillPolygon(
            {{320, static_cast<float>(y)}, {326, y + 6.0f}, {320, y + 12.0f}, {314, y + 6.0f}},
            kStone4);
        c.FillPolygon({{320, y + 2.0f}, {324, y + 6.0f}, {320, y + 10.0f}, {316, y + 6.0f}},
                      y == 232 ? kGold1 : Mix(kStone2, kStone1, 0.4f));
    }
    // Gold trim along the portrait edges.
    GoldBar(c, 200, 0, 4, 360);
    GoldBar(c, 436, 0, 4, 360);
    c.FillRect(204, 0, 1, 360, kInk);
    c.FillRect(435, 0, 1, 360, kInk);
    for (int y : {4, 356}) {
        Stud(c, 202, y);
        Stud(c, 437, y);
    }
    return c;
}

// Corner brackets, each with a gem stud and an inward tooth at the middle of
// every side: symmetric under the half turn the cursor makes when locked.
Canvas CharCursor(Rgba colour) {
    Canvas c(80, 80);
    Rgba light = Mix(colour, kWhite, 0.5f);
    Rgba dark = Mix(colour, kInk, 0.35f);
    for (int sx : {0, 1})
        for (int sy : {0, 1}) {
            int x = sx ? 80 - 24 : 0, y = sy ? 80 - 24 : 0;
            int hx = sx ? 80 - 7 : 0, vy = sy ? 80 - 7 : 0;
            c.FillRect(x, vy, 24, 7, colour);
            c.FillRect(hx, y, 7, 24, colour);
            c.FillRect(x + 1, vy + 1, 22, 2, light);
            c.FillRect(hx + 1, y + 1, 2, 22, light);
            c.FillRect(x + 1, vy + 5, 22, 1, dark);
            c.FillRect(hx + 5, y + 1, 1, 22, dark);
            float gx = sx ? 76.5f : 3.5f, gy = sy ? 76.5f : 3.5f;
            c.FillEllipse(gx, gy, 3.5f, 3.5f, kGold2);
            c.FillEllipse(gx, gy, 2, 2, kGold1);
            c.Put(static_cast<int>(gx) - 1, static_cast<int>(gy) - 1, kWhite);
        }
    // Teeth pointing in at the face.
    c.FillPolygon({{36, 0}, {44, 0}, {40, 6}}, colour);
    c.FillPolygon({{36, 80}, {44, 80}, {40, 74}}, colour);
    c.FillPolygon({{0, 36}, {0, 44}, {6, 40}}, colour);
    c.FillPolygon({{80, 36}, {80, 44}, {74, 40}}, colour);
    c.Outline(kInk);
    return c;
}

// An idol's carved stone face under a stepped crown, lit from the upper left;
// over frames 0..5 its eyes kindle and its jaw drops open.
Canvas StoneMask(int variant) {
    Canvas sheet(432, 56);
    Rgba stone = variant == 0 ? Rgb(170, 120, 100) : Rgb(110, 140, 150);
    Rgba lit = Mix(stone, kWhite, 0.3f);
    Rgba shade = Mix(stone, kInk, 0.25f);
    Rgba dark = Mix(stone, kInk, 0.5f);
    Rgba glow = variant == 0 ? kGold1 : kBlue1;
    for (int f = 0; f < 6; ++f) {
        Canvas t(72, 56);
        float open = f / 5.0f;
        // Crown steps, then the face; the right half falls in shade.
        t.FillRect(22, 1, 28, 4, stone);
        t.FillRect(14, 4, 44, 4, stone);
        t.FillPolygon({{6, 8}, {66, 8}, {68, 30}, {58, 48}, {14, 48}, {4, 30}}, stone);
        t.FillPolygon({{36, 8}, {66, 8}, {68, 30}, {58, 48}, {36, 48}}, Mix(stone, shade, 0.5f));
        t.FillRect(22, 1, 28, 1, lit);
        t.FillRect(14, 4, 8, 1, lit);
        t.FillRect(7, 8, 29, 2, lit);
        for (int x = 26; x < 48; x += 6) t.FillRect(x, 2, 2, 2, dark);  // crown carving
        // Speckled grain.
        for (int y = 2; y < 48; ++y)
            for (int x = 4; x < 68; ++x)
                if (t.At(x, y).a &&
                    Scatter(static_cast<std::uint32_t>(y * 72 + x + variant * 7)) % 9 == 0)
                    t.Put(x, y, Mix(t.At(x, y), dark, 0.4f));
        // A heavy brow, deep eye hollows with a glow kindling inside.
        t.FillRect(12, 13, 48, 3, dark);
        t.FillRect(12, 12, 48, 1, lit);
        for (int ex : {24, 48}) {
            t.FillRect(ex - 9, 17, 18, 9, dark);
            t.FillRect(ex - 9, 17, 18, 1, kInk);
            if (open > 0) {
                Glow(t, ex, 21.5f, 4 + 6 * open, glow, static_cast<int>(120 * open));
                int h = static_cast<int>(1 + 5 * open);
                t.FillRect(ex - 6, 22 - h / 2, 12, h, glow);
                t.FillRect(ex - 2, 22 - h / 2, 4, h, Mix(glow, kWhite, 0.6f));
            }
        }
        // Nose, cheek grooves.
        t.FillRect(33, 18, 6, 12, stone);
        t.FillRect(33, 18, 2, 12, lit);
        t.FillRect(37, 18, 2, 12, shade);
        t.FillRect(32, 30, 8, 2, dark);
        t.Line(12, 28, 18, 40, dark);
        t.Line(60, 28, 54, 40, dark);
        // The mouth: the jaw drops as it opens; teeth top and bottom.
        int mh = static_cast<int>(2 + 8 * open);
        t.FillRect(20, 36, 32, 2, dark);
        t.FillRect(21, 38, 30, mh, kInk);
        for (int x = 22; x < 50; x += 5) {
            t.FillRect(x, 38, 3, 2, lit);
            if (mh > 5) t.FillRect(x + 1, 36 + mh, 3, 2, shade);
        }
        t.FillRect(16, 38 + mh, 40, 54 - 38 - mh - (mh > 5 ? 0 : 0), stone);  // jaw
        t.FillRect(16, 38 + mh, 40, 1, lit);
        t.FillRect(36, 39 + mh, 20, 54 - 39 - mh, Mix(stone, shade, 0.5f));
        t.FillRect(20, 52, 32, 2, shade);
        if (variant == 1) {  // cracked and mossy
            t.Line(10, 10, 14, 18, kInk);
            t.Line(14, 18, 12, 24, kInk);
            t.Line(58, 44, 62, 34, kInk);
            for (int x = 6; x < 66; x += 3)
                if (Scatter(static_cast<std::uint32_t>(x * 13)) % 3) t.Put(x, 8 + x % 2, kGreen2);
            t.FillRect(16, 4, 5, 1, kGreen1);
            t.FillRect(50, 4, 6, 1, kGreen2);
        } else {
            t.Line(56, 9, 60, 17, kInk);
            t.Line(60, 17, 58, 21, kInk);
        }
        t.Outline(kInk);
        sheet.Blit(t, f * 72, 0);
    }
    return sheet;
}

// TV static: grains smeared along the lines as a worn set draws them, a few
// torn bright lines and a cool tint; every tile differs.
Canvas Noise() {
    Canvas c(400, 180);
    for (int y = 0; y < 180; ++y) {
        float prev = 128;
        for (int x = 0; x < 400; ++x) {
            int tile = x / 100;
            std::uint32_t h = Scatter(static_cast<std::uint32_t>(y * 400 + x) * 2654435761U);
            float grain = static_cast<float>(h & 255);
            prev = prev * 0.45f + grain * 0.55f;
            std::uint32_t line = Scatter(static_cast<std::uint32_t>(y * 7 + tile * 1031));
            float v = prev;
            if (line % 23 == 0) v = v * 0.4f + 150;  // a torn bright line
            if (line % 17 == 1) v *= 0.55f;          // a dropped-out line
            int k = std::clamp(static_cast<int>((v - 128) * 1.6f + 128), 0, 255);
            c.Put(x, y, Rgb(k * 9 / 10, k * 19 / 20, k, 215));
        }
    }
    return c;
}

// Two chains crossed over the face: overlapping rings, alternately lit and
// shaded, each with a highlight on its upper left.
Canvas Chains() {
    Canvas c(64, 64);
    for (int dir : {0, 1})
        for (int i = 0; i < 13; ++i) {
            float t = i / 12.0f;
            float x = 4 + 56 * t, y = dir ? 60 - 56 * t : 4 + 56 * t;
            Canvas link(64, 64);
            Rgba metal = i % 2 ? kGrey1 : kGrey2;
            for (int yy = 0; yy < 64; ++yy)
                for (int xx = 0; xx < 64; ++xx) {
                    float d = std::hypot(xx + 0.5f - x, yy + 0.5f - y);
                    if (d < 4.0f && d >= 1.8f)
                        link.Put(xx, yy, xx + yy < x + y - 2 ? Mix(metal, kWhite, 0.4f) : metal);
                }
            link.Outline(kInk);
            c.Blit(link, 0, 0);
        }
    return c;
}

Canvas Padlock() {
    Canvas c(24, 28);
    // The steel shackle, lit on its left.
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 24; ++x) {
            float d = std::hypot((x + 0.5f - 12) / 7.5f, (y + 0.5f - 10) / 8.5f);
            float inner = std::hypot((x + 0.5f - 12) / 4.5f, (y + 0.5f - 10) / 5.5f);
            if (d < 1 && inner >= 1) c.Put(x, y, x < 12 ? kGrey1 : kGrey2);
        }
    c.FillRect(5, 9, 3, 4, kGrey1);
    c.FillRect(16, 9, 3, 4, kGrey2);
    // The gold body: lit top and left, shaded right and bottom, two rivets.
    c.FillRect(2, 12, 20, 14, kGold2);
    c.FillRect(2, 12, 20, 2, kGold1);
    c.FillRect(2, 12, 2, 14, kGold1);
    c.FillRect(19, 14, 3, 12, kGold3);
    c.FillRect(2, 24, 20, 2, kGold3);
    c.Put(3, 12, kWhite);
    for (int x : {5, 18}) c.Put(x, 16, kGold3);
    c.FillEllipse(12, 18, 2.5f, 2.5f, kInk);  // keyhole
    c.FillRect(11, 19, 2, 4, kInk);
    c.Outline(kInk);
    return c;
}

}  // namespace

void AddCharSelectImages(std::vector<ImageSpec>& out) {
    out.push_back({.name = "charselover.png", .draw = Overlay});
    out.push_back({.name = "charcursor_p1.png", .draw = [] { return CharCursor(kPlayer1); }});
    out.push_back({.name = "charcursor_p2.png", .draw = [] { return CharCursor(kPlayer2); }});
    out.push_back({.name = "stonemask1.png",
                   .tileW = 72,
                   .tileH = 56,
                   .sequences = {{"open", {0, 1, 2, 3, 4, 5, 0}}},
                   .draw = [] { return StoneMask(0); }});
    out.push_back({.name = "stonemask2.png",
                   .tileW = 72,
                   .tileH = 56,
                   .sequences = {{"open", {0, 1, 2, 3, 4, 5, 0}}},
                   .draw = [] { return StoneMask(1); }});
    out.push_back({.name = "noise.png",
                   .tileW = 100,
                   .tileH = 180,
                   .sequences = {{"noise-y", {0, 1, 2, 3}}},
                   .draw = Noise});
    out.push_back({.name = "chains.png", .draw = Chains});
    out.push_back({.name = "padlock.png", .draw = Padlock});
}

}  // namespace art
