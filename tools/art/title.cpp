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
    // An island with palms on either side, a ship on the horizon between.
    const Rgba shade = Rgb(40, 34, 62), rim = Rgb(96, 62, 82);
    for (int side = 0; side < 2; ++side) {
        const float cx = side ? 568.f : 72.f, dir = side ? -1.f : 1.f;
        std::vector<Pt> hill;
        for (int k = 0; k <= 24; ++k) {
            float t = static_cast<float>(k) / 24.0f;  // 0..1 across the island
            float hump = std::sin(t * kPi);
            float y = 222 - 30 * hump * hump * (0.7f + 0.3f * std::sin(t * 7.0f + cx));
            hill.push_back({cx - 84 + 168 * t, y});
        }
        hill.push_back({cx + 84, 226});
        hill.push_back({cx - 84, 226});
        c.FillPolygon(hill, shade);
        for (const Pt& p : hill)  // the sunset catches the sea-facing slope
            if (p.y < 222 && (p.x - cx) * dir > 0) c.FillRect(int(p.x), int(p.y), 7, 1, rim);
        c.FillRect(static_cast<int>(cx) - 84, 222, 168, 2, WithAlpha(kSand2, 180));  // beach
        // Palms: curved trunks, drooping fronds.
        for (int p = 0; p < 2; ++p) {
            const float bx = cx + dir * (p ? 24.f : -10.f), by = 206.f - p * 6.f;
            const float lean = dir * (p ? 14.f : 22.f), tall = p ? 40.f : 52.f;
            Pt top{bx + lean, by - tall};
            for (int i = 0; i <= 30; ++i) {
                float t = static_cast<float>(i) / 30.0f;
                float x = bx + lean * t * t, y = by - tall * t;
                c.FillRect(static_cast<int>(x) - 2, static_cast<int>(y), 4 - (t > 0.6f), 2, shade);
            }
            for (int f = 0; f < 6; ++f) {
                float a = -kPi + f * kPi / 5.0f - 0.1f;
                float len = 22 + (f % 2) * 6;
                for (int i = 0; i <= 20; ++i) {
                    float t = static_cast<float>(i) / 20.0f;
                    float x = top.x + len * t * std::cos(a);
                    float y = top.y + len * t * std::sin(a) * 0.6f + 14 * t * t;
                    float r = 2.6f * (1 - t) + 0.6f;
                    c.FillEllipse(x, y, r + 0.5f, r * 0.7f, shade);
                }
            }
            c.FillEllipse(top.x, top.y + 2, 3, 2.5f, shade);  // coconuts
        }
    }
    // A galleon far out, sails set.
    {
        const float sx = 482, sy = 218;
        c.FillPolygon({{sx - 20, sy - 6}, {sx + 18, sy - 6}, {sx + 13, sy}, {sx - 15, sy}}, shade);
        c.FillPolygon(
            {{sx - 22, sy - 10}, {sx - 14, sy - 10}, {sx - 14, sy - 6}, {sx - 20, sy - 6}}, shade);
        for (int m = 0; m < 3; ++m) {
            const int mx = static_cast<int>(sx) - 10 + m * 10, h = m == 1 ? 30 : 24;
            c.FillRect(mx, static_cast<int>(sy) - 6 - h, 1, h, shade);
            c.FillRect(mx - 5, static_cast<int>(sy) - 4 - h, 11, 7, shade);
            c.FillRect(mx - 6, static_cast<int>(sy) + 5 - h, 13, 8, shade);
        }
        c.FillRect(static_cast<int>(sx) - 1, static_cast<int>(sy) - 39, 5, 3, shade);  // pennant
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
    // Gold trim, stitching and three stars so the band carries the emblem's gold.
    c.FillRect(14, 156, 222, 1, kGold2);
    c.FillRect(20, 182, 210, 1, kGold2);
    for (int x = 24; x < 228; x += 6) {
        c.Put(x, 159, kGold3);
        c.Put(x, 179, kGold3);
    }
    for (int k = 0; k < 3; ++k) Sparkle(c, 45 + k * 80, 169, 4, kGold1, kGold2);
    c.FillRect(20, 183, 210, 2, kRed3);  // the fold's shade
    c.Outline(kInk);
    return c;
}

// The word mark's own letters: 8 x 9 cells with rounded corners (Q's tail
// drops into the ninth row), drawn 5 px to the cell.
const char* const kMarkGlyphs[5][9] = {
    {".######.", "###..###", "##....##", "##....##", "##....##", "##...###", "###..###", ".######.",
     ".....###"},
    {"##....##", "##....##", "##....##", "##....##", "##....##", "##....##", "###..###", ".######.",
     "........"},
    {"..####..", ".##..##.", "##....##", "##....##", "########", "##....##", "##....##", "##....##",
     "........"},
    {"#######.", "##....##", "##....##", "#######.", "##.###..", "##..###.", "##...###", "##....##",
     "........"},
    {"##....##", "###...##", "####..##", "##.##.##", "##..####", "##...###", "##....##", "##....##",
     "........"},
};

void CastGold(Canvas& t, int midY);

// The word mark, about 220 wide so it fits between the portraits too: cast
// gold letters on a dark extruded base.
Canvas Quarn() {
    constexpr int kCell = 5, kGap = 4, kW = 8 * kCell;
    Canvas shape(220, 60);
    const int x0 = (220 - (5 * kW + 4 * kGap)) / 2, y0 = 5;
    for (int g = 0; g < 5; ++g)
        for (int row = 0; row < 9; ++row)
            for (int col = 0; col < 8; ++col)
                if (kMarkGlyphs[g][row][col] == '#')
                    shape.FillRect(x0 + g * (kW + kGap) + col * kCell, y0 + row * kCell, kCell,
                                   kCell, kGold1);
    // Knock the outer corner off every letter cell that has two open sides, so
    // the blocks read as rounded letters.
    Canvas src = shape;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 220; ++x) {
            if (!src.At(x, y).a) continue;
            const bool openL = !src.At(x - 2, y).a, openR = !src.At(x + 2, y).a;
            const bool openU = !src.At(x, y - 2).a, openD = !src.At(x, y + 2).a;
            if ((openL || openR) && (openU || openD) && !src.At(x + (openL ? -1 : 1), y).a &&
                !src.At(x, y + (openU ? -1 : 1)).a)
                shape.Put(x, y, kClear);
        }
    Canvas depth = shape;
    depth.Colourise(kGold3);
    Canvas deeper = shape;
    deeper.Colourise(kBrown3);
    CastGold(shape, y0 + 4 * kCell);
    // A bright band across the top of the letters, like polished metal.
    for (int x = 0; x < 220; ++x)
        for (int y = y0 + 3; y < y0 + 5; ++y)
            if (shape.At(x, y).a && shape.At(x, y - 1).a)
                shape.Put(x, y, Mix(kGold1, kWhite, 0.55f));
    Canvas t(220, 60);
    t.Blit(deeper, 0, 3);
    t.Blit(depth, 0, 2);
    t.Blit(shape, 0, 0);
    t.Outline(kInk);
    t.Outline(WithAlpha(kInk, 140));
    // Glints on the Q and the N.
    Sparkle(t, x0 + 9, y0 + 4, 4, kWhite, Mix(kGold1, kWhite, 0.6f));
    Sparkle(t, x0 + 4 * (kW + kGap) + 34, y0 + 33, 3, kWhite, Mix(kGold1, kWhite, 0.6f));
    return t;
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
    // A treasure chest on each side, lid open on its gold.
    for (int side = 0; side < 2; ++side) {
        const int x = side ? 556 : 44, y = 44;
        c.FillEllipse(x + 22, y + 26, 30, 5, WithAlpha(kInk, 120));  // its shadow
        // The lid, tipped back: an arched panel above the box.
        c.FillRect(x + 1, y - 17, 42, 14, kInk);  // its outline
        c.FillEllipse(x + 22, y - 16, 21, 6, kInk);
        c.FillRect(x + 2, y - 16, 40, 12, kBrown1);
        c.FillEllipse(x + 22, y - 16, 20, 5, kBrown1);
        c.FillRect(x + 2, y - 16, 40, 2, Mix(kBrown1, kWhite, 0.3f));
        c.FillRect(x + 6, y - 13, 32, 8, kRed2);  // the lining inside the lid
        c.FillRect(x + 6, y - 7, 32, 2, kRed3);
        c.StrokeRect(x + 5, y - 14, 34, 10, kBrown3);
        for (int bx : {x + 8, x + 34}) c.FillRect(bx, y - 20, 2, 16, kGold2);  // bands
        // The heap of gold inside, catching the light.
        c.FillEllipse(x + 22, y - 1, 19, 7, kGold2);
        for (int i = 0; i < 9; ++i) {
            const int gx = x + 6 + static_cast<int>(Scatter(i + 40 + side * 9) % 32);
            const int gy = y - 5 + static_cast<int>(Scatter(i + 80 + side * 9) % 5);
            c.FillEllipse(gx, gy, 2.5f, 1.5f, kGold1);
            c.Put(gx - 1, gy - 1, kPaper);
        }
        c.FillRect(x + 14, y - 7, 4, 3, kRed1);  // a ruby on top
        c.Put(x + 14, y - 7, Mix(kRed1, kWhite, 0.5f));
        // The box: planks, iron bands, a gold lock.
        c.FillRect(x, y, 44, 24, kBrown2);
        for (int py = y + 7; py < y + 24; py += 8) c.FillRect(x, py, 44, 1, kBrown3);
        c.FillRect(x, y, 44, 3, kBrown1);
        for (int bx : {x + 5, x + 35}) {
            c.FillRect(bx, y - 1, 4, 25, kGold3);
            c.FillRect(bx + 1, y - 1, 1, 25, kGold2);
        }
        c.FillRect(x + 19, y + 4, 6, 8, kGold2);
        c.FillRect(x + 19, y + 4, 6, 1, kGold1);
        c.FillRect(x + 21, y + 7, 2, 3, kInk);
        c.StrokeRect(x, y, 44, 24, kInk);
        Sparkle(c, x + 30, y - 8, 4, kWhite, kGold1);
    }
    // Tufts of beach grass along the ridge.
    for (int i = 0; i < 22; ++i) {
        const int gx = static_cast<int>(Scatter(static_cast<std::uint32_t>(i) + 900) % 640);
        if (gx > 190 && gx < 450) continue;
        const int gy = 34 + static_cast<int>(14 * std::sin(gx * 0.03f)) + 8;
        for (int b = -2; b <= 2; ++b) c.Line(gx, gy, gx + b * 2, gy - 4 - (b & 1) * 2, kOlive);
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
    out.push_back({.name = "title_bg.png", .draw = TitleBg});
    out.push_back({.name = "logo.png", .draw = Logo});
    out.push_back({.name = "quarn.png", .draw = Quarn});
    out.push_back({.name = "logo_light.png", .draw = LogoLight});
    out.push_back({.name = "shine1.png", .draw = [] { return Shine(16, false); }});
    out.push_back({.name = "shine2.png", .draw = [] { return Shine(12, false); }});
    out.push_back({.name = "shine3.png", .draw = [] { return Shine(20, true); }});
    out.push_back({.name = "title_over.png", .draw = TitleOver});
    out.push_back({.name = "cursor.png", .draw = Cursor});
    out.push_back({.name = "cursor2.png", .draw = Cursor2});
}

}  // namespace art
