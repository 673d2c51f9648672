// The title screen: background, emblem, word mark, glow, sparkles,
// foreground band and the menu cursors.
#include <cmath>

#include "tools/art/art_util.h"
#include "tools/art/glyphs.h"
#include "tools/art/inventory.h"
#include "tools/art/palette.h"

namespace art {

using namespace pal;

namespace {

constexpr float kPi = 3.14159265f;

// Sunset over the sea, a treasure island on the horizon.
Canvas TitleBg() {
    Canvas c(640, 360);
    c.VGradient(0, 0, 640, 220, Rgb(40, 30, 86), Rgb(236, 128, 92), 12);
    c.VGradient(0, 220, 640, 140, kSea2, kSea3, 6);
    Glow(c, 320, 220, 120, kGold1, 140);
    c.FillEllipse(320, 220, 34, 34, WithAlpha(kGold1, 235));
    c.FillRect(0, 220, 640, 140, WithAlpha(kSea2, 200));
    for (int y = 224; y < 360; y += 7)  // glints on the water
        for (int x = (y * 13) % 24; x < 640; x += 24) {
            int len = 3 + static_cast<int>(Scatter(x * 7 + y) % 6);
            Rgba g =
                std::abs(x - 320) < 60 + (y - 220) ? WithAlpha(kGold1, 150) : WithAlpha(kSea1, 140);
            c.FillRect(x, y, len, 1, g);
        }
    // Island with palms on either side.
    for (float cx : {90.f, 560.f}) {
        c.FillEllipse(cx, 224, 80, 16, Rgb(40, 40, 60));
        c.FillRect(static_cast<int>(cx) - 3, 170, 5, 50, Rgb(40, 40, 60));
        for (int k = 0; k < 5; ++k) {
            float a = kPi + k * kPi / 4;
            c.FillPolygon({{cx, 170},
                           {cx + 36 * std::cos(a), 172 + 16 * std::sin(a) + 10},
                           {cx + 30 * std::cos(a + 0.2f), 176 + 14 * std::sin(a + 0.2f) + 10}},
                          Rgb(40, 40, 60));
        }
    }
    for (int i = 0; i < 60; ++i) {  // stars
        std::uint32_t v = Scatter(static_cast<std::uint32_t>(i) + 99);
        c.Put(static_cast<int>(v % 640), static_cast<int>((v >> 10) % 110), WithAlpha(kWhite, 160));
    }
    return c;
}

// The emblem: a golden medallion with a compass rose, two torches on top
// (the game's flames rise from them), a banner below.
Canvas Logo() {
    Canvas c(250, 190);
    float cx = 125, cy = 92;
    // Torches: their tips at (67, 35) and (193, 35).
    for (int tx : {67, 193}) {
        c.FillRect(tx - 3, 38, 6, 40, kBrown2);
        c.FillRect(tx - 6, 34, 12, 6, kGold3);
        c.FillPolygon({{float(tx - 5), 34}, {float(tx), 22}, {float(tx + 5), 34}}, kGold1);
    }
    c.FillEllipse(cx, cy, 70, 70, kGold3);
    c.FillEllipse(cx, cy, 64, 64, kGold2);
    c.FillEllipse(cx, cy, 54, 54, Rgb(60, 40, 30));
    c.StrokeEllipse(cx, cy, 54, 54, kGold1);
    for (int k = 0; k < 8; ++k) {  // compass rose
        float a = k * kPi / 4 - kPi / 2;
        float len = k % 2 ? 30 : 48;
        Pt tip{cx + len * std::cos(a), cy + len * std::sin(a)};
        Pt l{cx + 8 * std::cos(a - kPi / 2), cy + 8 * std::sin(a - kPi / 2)};
        Pt r{cx + 8 * std::cos(a + kPi / 2), cy + 8 * std::sin(a + kPi / 2)};
        c.FillPolygon({tip, l, {cx, cy}}, k % 2 ? kGold3 : kGold1);
        c.FillPolygon({tip, {cx, cy}, r}, k % 2 ? kBrown2 : kGold2);
    }
    c.FillEllipse(cx, cy, 8, 8, kRed1);
    c.FillEllipse(cx - 2, cy - 2, 3, 3, Mix(kRed1, kWhite, 0.5f));
    for (int k = 0; k < 12; ++k) {  // rivets on the rim
        float a = k * kPi / 6;
        c.FillRect(static_cast<int>(cx + 60 * std::cos(a)) - 1,
                   static_cast<int>(cy + 60 * std::sin(a)) - 1, 3, 3, kGold1);
    }
    // Banner behind the word mark.
    c.FillPolygon({{10, 150}, {240, 150}, {230, 186}, {20, 186}}, kRed2);
    c.FillPolygon({{10, 150}, {0, 170}, {20, 186}}, kRed3);
    c.FillPolygon({{240, 150}, {250, 170}, {230, 186}}, kRed3);
    c.FillRect(20, 152, 210, 3, kRed1);
    c.Outline(kInk);
    return c;
}

// The word mark, about 220 wide so it fits between the portraits too.
Canvas Quarn() {
    Canvas c(220, 60);
    const std::string word = "QUARN";
    int w = TextWidth(word, 7, 1);
    Canvas t(220, 60);
    int x0 = (220 - w) / 2, y0 = 6;
    DrawText(t, word, x0 + 2, y0 + 3, 7, kGold3, 1);  // extruded depth
    DrawText(t, word, x0, y0, 7, kGold1, 1);
    for (int y = y0 + 28; y < y0 + 49; ++y)
        for (int x = 0; x < 220; ++x)
            if (t.At(x, y).r == kGold1.r && t.At(x, y).a) t.Put(x, y, kGold2);
    for (int x = 0; x < 220; ++x)  // a shine line
        if (t.At(x, y0 + 3).r == kGold1.r && t.At(x, y0 + 3).a) t.Put(x, y0 + 3, kPaper);
    t.Outline(kInk);
    t.Outline(WithAlpha(kInk, 150));
    c.Blit(t, 0, 0);
    return c;
}

// Drawn over the emblem, so it is a translucent warm glow.
Canvas LogoLight() {
    Canvas c(250, 190);
    Glow(c, 125, 92, 95, kGold1, 90);
    for (int k = 0; k < 12; ++k) {
        float a = k * kPi / 6;
        for (int d = 70; d < 94; ++d)
            c.Plot(static_cast<int>(125 + d * std::cos(a)), static_cast<int>(92 + d * std::sin(a)),
                   WithAlpha(kPaper, 60));
    }
    return c;
}

Canvas Shine(int size, bool eight) {
    Canvas c(size, size);
    int m = size / 2;
    Glow(c, m, m, m, kWhite, 120);
    Sparkle(c, m, m, m - 1, kWhite, Mix(kGold1, kWhite, 0.5f));
    if (eight)
        for (int i = -m / 2; i <= m / 2; ++i) {
            c.Plot(m + i, m + i, WithAlpha(kWhite, 200));
            c.Plot(m + i, m - i, WithAlpha(kWhite, 200));
        }
    return c;
}

// The band under the menu: rocks and sand, dark enough for the menu text.
Canvas TitleOver() {
    Canvas c(640, 138);
    std::vector<Pt> ridge = {{0, 138}, {0, 40}};
    for (int x = 0; x <= 640; x += 20)
        ridge.push_back(
            {float(x), 30 + 14 * std::sin(x * 0.03f) + static_cast<float>(Scatter(x) % 8)});
    ridge.push_back({640, 138});
    c.FillPolygon(ridge, Rgb(52, 36, 40));
    c.VGradient(0, 60, 640, 78, Rgb(60, 40, 44), Rgb(20, 14, 22), 6);
    for (int i = 0; i < 14; ++i) {  // scattered coins in the sand
        std::uint32_t v = Scatter(static_cast<std::uint32_t>(i) + 500);
        int x = static_cast<int>(v % 640), y = 50 + static_cast<int>((v >> 12) % 20);
        if (x > 200 && x < 440) continue;  // keep the menu area clear
        c.FillEllipse(x, y, 3, 2, kGold2);
        c.Put(x - 1, y - 1, kGold1);
    }
    // A treasure chest on each side.
    for (int x : {40, 560}) {
        c.FillRect(x, 44, 40, 24, kBrown2);
        c.FillRect(x, 36, 40, 10, kBrown1);
        c.FillRect(x + 18, 44, 4, 6, kGold1);
        c.StrokeRect(x, 36, 40, 32, kInk);
        c.FillRect(x + 4, 36, 3, 32, kGold3);
        c.FillRect(x + 33, 36, 3, 32, kGold3);
    }
    return c;
}

// Lights the upper half of a gold shape and shades the lower, with a pale
// rim along its top edges, like the word mark's cast metal.
void CastGold(Canvas& t, int midY) {
    Canvas src = t;
    for (int y = 0; y < t.Height(); ++y)
        for (int x = 0; x < t.Width(); ++x) {
            if (!src.At(x, y).a) continue;
            Rgba c = y < midY ? kGold1 : kGold2;
            if (!src.At(x, y - 1).a || !src.At(x - 1, y).a) c = y < midY ? kPaper : kGold1;
            if (!src.At(x, y + 1).a) c = kGold3;
            t.Put(x, y, c);
        }
}

// Adds a dark drop shadow one pixel down and right, under an outline.
Canvas WithShadow(Canvas t) {
    t.Outline(kInk);
    Canvas out(t.Width(), t.Height());
    Canvas shadow = t;
    shadow.Colourise(WithAlpha(kInk, 110));
    out.Blit(shadow, 1, 1);
    out.Blit(t, 0, 0);
    return out;
}

// Menu arrows: cursor.png points left, cursor2.png points up.
Canvas Cursor() {
    Canvas t(16, 16);
    t.FillPolygon({{1.5f, 7.5f}, {10, 1}, {10, 5}, {14, 5}, {14, 11}, {10, 11}, {10, 15}}, kGold1);
    CastGold(t, 8);
    t.FillRect(11, 6, 2, 1, kPaper);  // glint on the shaft
    return WithShadow(t);
}
Canvas Cursor2() {
    Canvas t(14, 10);
    t.FillPolygon({{1, 8}, {7, 1}, {13, 8}}, kGold1);
    CastGold(t, 5);
    return WithShadow(t);
}

}  // namespace

void AddTitleImages(std::vector<ImageSpec>& out) {
    out.push_back({"title_bg.png", 0, 0, 0, {}, TitleBg});
    out.push_back({"logo.png", 0, 0, 0, {}, Logo});
    out.push_back({"quarn.png", 0, 0, 0, {}, Quarn});
    out.push_back({"logo_light.png", 0, 0, 0, {}, LogoLight});
    out.push_back({"shine1.png", 0, 0, 0, {}, [] { return Shine(16, false); }});
    out.push_back({"shine2.png", 0, 0, 0, {}, [] { return Shine(12, false); }});
    out.push_back({"shine3.png", 0, 0, 0, {}, [] { return Shine(20, true); }});
    out.push_back({"title_over.png", 0, 0, 0, {}, TitleOver});
    out.push_back({"cursor.png", 0, 0, 0, {}, Cursor});
    out.push_back({"cursor2.png", 0, 0, 0, {}, Cursor2});
}

}  // namespace art
