// The studio's intro: our own studio, ZULWORKS, and its monster mascot.
#include "tools/art/art_util.h"
#include "tools/art/glyphs.h"
#include "tools/art/inventory.h"
#include "tools/art/palette.h"

namespace art {

using namespace pal;

namespace {

Canvas Base() {
    Canvas c(240, 80);
    Panel(c, 0, 16, 240, 64, kStone2, kStone1, kInk);
    c.FillRect(3, 70, 234, 7, kStone3);
    const std::string name = "ZULWORKS";
    int w = TextWidth(name, 4, 1);
    Canvas t(240, 80);
    DrawText(t, name, (240 - w) / 2, 28, 4, kGold1, 1);
    for (int y = 42; y < 56; ++y)
        for (int x = 0; x < 240; ++x)
            if (t.At(x, y).a) t.Put(x, y, kGold2);
    t.Outline(kInk);
    c.Blit(t, 0, 0);
    return c;
}

// A round, friendly one-eyed monster with little horns, peeking over the base.
Canvas Monster() {
    Canvas c(128, 128);
    Rgba body = Rgb(140, 90, 200), shade = Rgb(96, 60, 150);
    c.FillPolygon({{30, 30}, {22, 4}, {44, 22}}, kPaper);  // horns
    c.FillPolygon({{98, 30}, {106, 4}, {84, 22}}, kPaper);
    c.FillEllipse(64, 72, 52, 56, shade);
    c.FillEllipse(60, 68, 48, 52, body);
    c.FillEllipse(64, 54, 22, 22, kWhite);  // the eye
    c.FillEllipse(68, 56, 11, 12, kSea2);
    c.FillEllipse(69, 57, 6, 7, kInk);
    c.FillRect(62, 48, 4, 4, kWhite);
    c.FillPolygon({{36, 90}, {92, 90}, {64, 112}}, kRed3);  // grin
    for (int x = 42; x < 88; x += 10)
        c.FillPolygon({{float(x), 90}, {float(x + 8), 90}, {float(x + 4), 97}}, kWhite);
    for (int x : {14, 108}) c.FillEllipse(x, 86, 9, 12, body);  // little arms
    c.Outline(kInk);
    return c;
}

}  // namespace

void AddIntroImages(std::vector<ImageSpec>& out) {
    out.push_back({"zulbase.png", 0, 0, 0, {}, Base});
    out.push_back({"zulmonster.png", 0, 0, 0, {}, Monster});
}

}  // namespace art
