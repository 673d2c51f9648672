// The studio's intro: our own studio, ZULWORKS, and its monster mascot.
#include <cmath>

#include "tools/art/art_util.h"
#include "tools/art/glyphs.h"
#include "tools/art/inventory.h"
#include "tools/art/palette.h"

namespace art {

using namespace pal;

namespace {

// A carved stone plaque with the studio's name in gold.
Canvas Base() {
    Canvas c(240, 80);
    Panel(c, 0, 16, 240, 64, kStone2, kStone1, kInk);
    c.FillRect(3, 19, 234, 2, Mix(kStone1, kWhite, 0.3f));  // lit top edge
    c.FillRect(3, 70, 234, 7, kStone3);
    c.StrokeRect(8, 24, 224, 44, kStone3);  // an engraved border
    c.StrokeRect(9, 25, 222, 42, Mix(kStone1, kWhite, 0.15f));
    for (int x : {14, 225})
        for (int y : {30, 61}) {
            c.FillEllipse(x + 0.5f, y + 0.5f, 2.5f, 2.5f, kGold3);
            c.Put(x, y, kGold1);
        }
    const std::string name = "ZULWORKS";
    int w = TextWidth(name, 4, 1);
    Canvas t(240, 80);
    DrawText(t, name, (240 - w) / 2, 31, 4, kGold1, 1);
    for (int y = 45; y < 60; ++y)
        for (int x = 0; x < 240; ++x)
            if (t.At(x, y).a) t.Put(x, y, kGold2);
    for (int x = 0; x < 240; ++x)
        if (t.At(x, 32).a) t.Put(x, 32, kPaper);
    Canvas shadow = t;
    shadow.Colourise(kStone4);
    c.Blit(shadow, 1, 2);
    t.Outline(kInk);
    c.Blit(t, 0, 0);
    return c;
}

// A round, friendly one-eyed monster with little horns. The plaque covers
// everything below its row 40 once it has risen, so its face and waving
// arms sit in the top rows.
Canvas Monster() {
    Canvas c(128, 128);
    const Rgba body = Rgb(140, 90, 200), shade = Rgb(96, 60, 150), light = Rgb(176, 132, 226);
    c.FillPolygon({{36, 22}, {24, 0}, {50, 12}}, kPaper);  // horns
    c.FillPolygon({{92, 22}, {104, 0}, {78, 12}}, kPaper);
    c.FillPolygon({{36, 22}, {30, 10}, {42, 16}}, kGrey1);
    c.FillPolygon({{92, 22}, {98, 10}, {86, 16}}, kGrey1);
    // Arms raised in a wave, drawn behind the body.
    for (int side = 0; side < 2; ++side) {
        const float dir = side ? 1.f : -1.f;
        for (int i = 0; i <= 12; ++i) {
            const float t = static_cast<float>(i) / 12.0f;
            c.FillEllipse(64 + dir * (40 + 14 * t), 64 - 36 * t, 7.f, 7.f, shade);
        }
        const float hx = 64 + dir * 55, hy = 24;
        c.FillEllipse(hx, hy, 9.f, 8.f, body);
        for (int f = -1; f <= 1; ++f)  // three stubby fingers
            c.FillEllipse(hx + f * 5.f, hy - 8.f + std::abs(f) * 2.f, 2.5f, 3.5f, body);
        c.FillEllipse(hx - 2, hy - 2, 3.f, 2.f, light);
    }
    c.FillEllipse(64, 64, 48, 60, shade);
    c.FillEllipse(61, 61, 45, 57, body);
    c.FillEllipse(46, 20, 12, 7, light);  // sheen on the crown
    // The eye, looking out at the player.
    c.FillEllipse(64, 26, 16, 15, kInk);
    c.FillEllipse(64, 26, 14.5f, 13.5f, kWhite);
    c.FillRect(50, 13, 29, 3, WithAlpha(shade, 160));  // a heavy lid
    c.FillEllipse(66, 28, 8, 8, kSea1);
    c.FillEllipse(66, 28, 5.5f, 5.5f, kSea2);
    c.FillEllipse(66, 29, 3.5f, 3.5f, kInk);
    c.FillRect(61, 22, 4, 4, kWhite);
    c.Put(70, 33, kWhite);
    c.FillRect(47, 7, 13, 3, kInk);  // a cheeky raised brow
    c.FillRect(69, 9, 13, 2, kInk);
    // A grin, glimpsed as it rises.
    c.FillPolygon({{36, 70}, {92, 70}, {64, 94}}, kRed3);
    for (int x = 42; x < 88; x += 10)
        c.FillPolygon({{float(x), 70}, {float(x + 8), 70}, {float(x + 4), 77}}, kWhite);
    c.Outline(kInk);
    return c;
}

}  // namespace

void AddIntroImages(std::vector<ImageSpec>& out) {
    out.push_back({.name = "zulbase.png", .draw = Base});
    out.push_back({.name = "zulmonster.png", .draw = Monster});
}

}  // namespace art
