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
