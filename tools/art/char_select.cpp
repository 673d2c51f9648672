// The character select: the frame over the screen, the players' cursors, the
// stone masks, TV static, chains and padlock.
#include <cmath>

#include "tools/art/art_util.h"
#include "tools/art/inventory.h"
#include "tools/art/palette.h"

namespace art {

using namespace pal;

namespace {

// Stone in the middle band; the portraits (x 0..200, 440..640) and the two
// roulette columns stay open.
Canvas Overlay() {
    Canvas c(640, 360);
    for (int y = 0; y < 360; ++y)
        for (int x = 200; x < 440; ++x) {
            std::uint32_t v = Scatter(static_cast<std::uint32_t>(y * 640 + x));
            bool joint = y % 20 == 19 || (x + (y / 20) % 2 * 12) % 24 == 0;
            c.Put(x, y, joint ? kStone4 : (v % 9 == 0 ? kStone2 : kStone3));
        }
    for (int rx : {265, 375}) {
        for (int y = 84; y < 360; ++y)
            for (int x = rx - 36; x < rx + 36; ++x) c.Put(x, y, {});
        c.FillRect(rx - 38, 84, 2, 276, kGold3);
        c.FillRect(rx + 36, 84, 2, 276, kGold3);
        c.FillRect(rx - 38, 82, 76, 2, kGold3);
        // Darken the slots away from the current one so it stands out.
        for (int y = 84; y < 360; ++y) {
            int d = std::abs(y - 240);
            if (d > 36) c.FillRect(rx - 36, y, 72, 1, WithAlpha(kInk, std::min(170, (d - 36) * 2)));
        }
        c.StrokeRect(rx - 36, 204, 72, 72, kGold1);
    }
    // Gold trim along the portrait edges.
    c.FillRect(200, 0, 3, 360, kGold2);
    c.FillRect(437, 0, 3, 360, kGold2);
    c.FillRect(203, 0, 1, 360, kInk);
    c.FillRect(436, 0, 1, 360, kInk);
    return c;
}

// Corner brackets: symmetric under the half turn the cursor makes when locked.
Canvas CharCursor(Rgba colour) {
    Canvas c(80, 80);
    Rgba light = Mix(colour, kWhite, 0.45f);
    for (int sx : {0, 1})
        for (int sy : {0, 1}) {
            int x = sx ? 80 - 22 : 0, y = sy ? 80 - 22 : 0;
            int hx = sx ? 80 - 6 : 0, vy = sy ? 80 - 6 : 0;
            c.FillRect(x, vy, 22, 6, colour);
            c.FillRect(hx, y, 6, 22, colour);
            c.FillRect(x + 1, vy + 1, 20, 2, light);
            c.FillRect(hx + 1, y + 1, 2, 20, light);
        }
    c.Outline(kInk);
    return c;
}

// An idol's stone face whose eyes and mouth open over frames 0..5.
Canvas StoneMask(int variant) {
    Canvas sheet(432, 56);
    Rgba stone = variant == 0 ? Rgb(170, 120, 100) : Rgb(110, 140, 150);
    Rgba dark = Mix(stone, kInk, 0.45f);
    Rgba glow = variant == 0 ? kGold1 : kBlue1;
    for (int f = 0; f < 6; ++f) {
        Canvas t(72, 56);
        float open = f / 5.0f;
        t.FillPolygon({{8, 4}, {64, 4}, {68, 30}, {56, 54}, {16, 54}, {4, 30}}, stone);
        t.FillRect(10, 8, 52, 3, Mix(stone, kWhite, 0.3f));
        t.FillRect(14, 14, 44, 3, dark);  // brow
        for (int ex : {24, 48}) {
            t.FillRect(ex - 8, 20, 16, 8, dark);
            int h = static_cast<int>(1 + 5 * open);
            t.FillRect(ex - 6, 24 - h / 2, 12, h, open > 0 ? glow : dark);
        }
        t.FillRect(34, 26, 4, 10, dark);  // nose
        int mh = static_cast<int>(2 + 10 * open);
        t.FillRect(20, 40, 32, mh < 12 ? mh : 12, kInk);
        t.FillRect(20, 38, 32, 2, dark);
        for (int x = 22; x < 52; x += 6) t.FillRect(x, 40, 3, 2, Mix(stone, kWhite, 0.2f));
        if (variant == 1)
            for (int y = 6; y < 52; y += 8) t.Put(6 + (y * 3) % 5, y, dark);  // cracks
        t.Outline(kInk);
        sheet.Blit(t, f * 72, 0);
    }
    return sheet;
}

Canvas Noise() {
    Canvas c(400, 180);
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 400; ++x) {
            int v = static_cast<int>(
                Scatter(static_cast<std::uint32_t>(y * 400 + x) * 2654435761U) & 255);
            if (y % 2) v = v * 3 / 4;  // scan lines
            c.Put(x, y, Rgb(v, v, v, 200));
        }
    return c;
}

Canvas Chains() {
    Canvas c(64, 64);
    for (int dir : {0, 1})
        for (int i = 0; i < 9; ++i) {
            float t = i / 8.0f;
            float x = 4 + 56 * t, y = dir ? 60 - 56 * t : 4 + 56 * t;
            if (i % 2)
                c.StrokeEllipse(x, y, 4, 4, kGrey1);
            else
                c.StrokeEllipse(x, y, 3, 5, kGrey2);
        }
    c.Outline(kInk);
    return c;
}

Canvas Padlock() {
    Canvas c(24, 28);
    c.StrokeEllipse(12, 10, 7, 8, kGrey1);
    c.StrokeEllipse(12, 10, 6, 7, kGrey2);
    c.FillRect(2, 11, 20, 15, kGold2);
    c.FillRect(2, 11, 20, 3, kGold1);
    c.FillRect(11, 16, 3, 6, kInk);
    c.FillEllipse(12.5f, 16.5f, 2.5f, 2.5f, kInk);
    c.Outline(kInk);
    return c;
}

}  // namespace

void AddCharSelectImages(std::vector<ImageSpec>& out) {
    out.push_back({"charselover.png", 0, 0, 0, {}, Overlay});
    out.push_back({"charcursor_p1.png", 0, 0, 0, {}, [] { return CharCursor(kPlayer1); }});
    out.push_back({"charcursor_p2.png", 0, 0, 0, {}, [] { return CharCursor(kPlayer2); }});
    out.push_back({"stonemask1.png", 72, 56, 0, {{"open", {0, 1, 2, 3, 4, 5, 0}}}, [] {
                       return StoneMask(0);
                   }});
    out.push_back({"stonemask2.png", 72, 56, 0, {{"open", {0, 1, 2, 3, 4, 5, 0}}}, [] {
                       return StoneMask(1);
                   }});
    out.push_back({"noise.png", 100, 180, 0, {{"noise-y", {0, 1, 2, 3}}}, Noise});
    out.push_back({"chains.png", 0, 0, 0, {}, Chains});
    out.push_back({"padlock.png", 0, 0, 0, {}, Padlock});
}

}  // namespace art
