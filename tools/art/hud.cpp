// The match's top bar, the message box, the device icons, the item frames.
#include "tools/art/art_util.h"
#include "tools/art/inventory.h"
#include "tools/art/palette.h"

namespace art {

using namespace pal;

namespace {

// A recessed well in the bar: dark inside, shadowed top-left, lit bottom-right.
void Recess(Canvas& c, int x, int y, int w, int h, Rgba rim) {
    c.FillRect(x, y, w, h, Rgb(30, 20, 24));
    c.FillRect(x + 1, y + 1, w - 2, 2, Rgb(18, 12, 16));
    c.FillRect(x, y, w, 1, kInk);
    c.FillRect(x, y, 1, h, kInk);
    c.FillRect(x, y + h - 1, w, 1, rim);
    c.FillRect(x + w - 1, y, 1, h, rim);
}

void Rivet(Canvas& c, int x, int y) {
    c.FillRect(x, y, 2, 2, kGold1);
    c.Put(x + 1, y + 1, kGold3);
}

// 640 x 76 bar centred at screen (320, 38); the faces (64 x 64 at the two top
// corners) show through its windows. Name plates, item trays, the clock and
// the score plates sit where the HUD puts its labels and items.
Canvas TopBar() {
    Canvas c(640, 76);
    // Weathered deck planks, 8 px each, with grain streaks.
    for (int y = 0; y < 62; ++y)
        for (int x = 0; x < 640; ++x) {
            int plank = y / 8;
            std::uint32_t v =
                Scatter(static_cast<std::uint32_t>(plank * 977 + (x + plank * 37) / 23));
            Rgba wood = Mix(Rgb(112, 70, 44), Rgb(84, 52, 34), (v % 5) / 5.0f);
            if (y % 8 == 7)
                wood = Rgb(46, 28, 22);
            else if (y % 8 == 0)
                wood = Mix(wood, kBrown1, 0.35f);
            else if ((Scatter(static_cast<std::uint32_t>(y * 640 + x)) & 63) == 0)
                wood = Mix(wood, Rgb(46, 28, 22), 0.5f);
            c.Put(x, y, wood);
        }
    // Gold trim and a soft shadow over the views below.
    c.FillRect(0, 62, 640, 1, kInk);
    c.FillRect(0, 63, 640, 2, kGold1);
    c.FillRect(0, 65, 640, 2, kGold2);
    c.FillRect(0, 67, 640, 1, kGold3);
    c.FillRect(0, 68, 640, 1, kInk);
    for (int y = 69; y < 76; ++y) c.FillRect(0, y, 640, 1, WithAlpha(kInk, 150 - (y - 69) * 20));
    for (int x = 80; x < 620; x += 40) Rivet(c, x, 65);
    // Name plates (text at y 2..14) and item trays with four slot wells.
    for (int side = 0; side < 2; ++side) {
        int x0 = side == 0 ? 76 : 396;
        Recess(c, x0, 1, 168, 15, kGold3);
        Recess(c, x0 - 4, 18, 176, 44, kGold3);
        for (int k = 0; k < 4; ++k) {
            int sx = x0 - 2 + 42 * k;  // slot centres at x0 + 16 + 42k
            c.FillRect(sx, 22, 36, 36, Rgb(44, 30, 30));
            c.StrokeRect(sx, 22, 36, 36, Rgb(70, 48, 40));
        }
    }
    // The clock (y 0..32) and the two score plates (y 40..64).
    Recess(c, 262, 2, 116, 32, kGold2);
    c.StrokeRect(261, 1, 118, 34, kGold3);
    for (int x : {264, 374})
        for (int y : {4, 30}) Rivet(c, x, y);
    Recess(c, 264, 37, 50, 25, kPlayer1);
    Recess(c, 326, 37, 50, 25, kPlayer2);
    // A little skull-and-gem crest between the score plates.
    c.FillRect(316, 44, 8, 8, kGold2);
    c.FillRect(318, 46, 4, 4, kRed1);
    c.Put(318, 46, Mix(kRed1, kWhite, 0.6f));
    // Windows for the faces with gold frames.
    for (int x : {0, 576}) {
        for (int y = 0; y < 64; ++y)
            for (int i = 0; i < 64; ++i) c.Put(x + i, y, {});
        c.StrokeRect(x, 0, 64, 64, kGold2);
        c.StrokeRect(x + 1, 1, 62, 62, kInk);
        c.FillRect(x, 63, 64, 5, kGold2);
        c.FillRect(x, 63, 64, 1, kGold1);
        c.FillRect(x, 68, 64, 1, kInk);
        for (int y : {2, 60}) {
            Rivet(c, x + 2, y);
            Rivet(c, x + 60, y);
        }
    }
    for (int x : {66, 570}) {  // posts beside the windows
        c.FillRect(x, 0, 4, 62, kGold3);
        c.FillRect(x + 1, 0, 1, 62, kGold2);
    }
    return c;
}

Canvas MsgBox() {
    // A dark panel with a gold rim and corner studs: quiet enough for the text.
    Canvas c(300, 64);
    Panel(c, 0, 0, 300, 64, Rgb(38, 30, 52), kGold2, kInk);
    c.VGradient(3, 3, 294, 58, Rgb(56, 44, 76), Rgb(30, 24, 44), 6);
    c.FillRect(3, 3, 294, 1, Rgb(90, 76, 116));
    c.FillRect(5, 5, 290, 1, WithAlpha(kGold3, 160));
    c.FillRect(5, 58, 290, 1, WithAlpha(kGold3, 160));
    for (int x : {7, 289})  // corner studs
        for (int y : {7, 53}) {
            c.FillRect(x, y, 4, 4, kGold2);
            c.Put(x, y, kGold1);
            c.Put(x + 3, y + 3, kGold3);
        }
    return c;
}

// Keys are light caps with a darker front edge, so the board reads as 3-D.
void Key(Canvas& t, int x, int y, int w) {
    t.FillRect(x, y, w, 4, kGrey1);
    t.FillRect(x, y, w, 1, kWhite);
    t.FillRect(x, y + 4, w, 1, kGrey2);
}

// A mouse seen from above: two buttons, a wheel and a cable.
void Mouse(Canvas& t, float cx, float cy) {
    t.FillEllipse(cx, cy, 6, 9, kGrey2);
    t.FillEllipse(cx - 0.5f, cy - 0.5f, 5, 8, kGrey1);
    t.FillRect(static_cast<int>(cx) - 5, static_cast<int>(cy) - 2, 10, 1, kGrey2);
    t.FillRect(static_cast<int>(cx), static_cast<int>(cy) - 8, 1, 6, kGrey2);
    t.FillRect(static_cast<int>(cx) - 1, static_cast<int>(cy) - 6, 2, 3, kRed1);  // the wheel
    t.FillEllipse(cx - 3, cy - 5, 1.5f, 2, kWhite);
}

// A game pad: two grips, a cross pad, four coloured buttons and two sticks.
void Pad(Canvas& t) {
    Rgba body = Rgb(92, 90, 112), shade = kGrey4;
    t.FillEllipse(18, 19, 13, 11, shade);
    t.FillEllipse(46, 19, 13, 11, shade);
    t.FillRect(18, 9, 28, 17, shade);
    t.FillEllipse(18, 18, 12, 10, body);
    t.FillEllipse(46, 18, 12, 10, body);
    t.FillRect(18, 8, 28, 16, body);
    t.FillRect(20, 8, 24, 1, kGrey2);  // a highlight along the top
    t.FillRect(12, 16, 11, 3, kInk);   // cross pad
    t.FillRect(16, 12, 3, 11, kInk);
    t.FillRect(13, 16, 9, 2, kGrey1);
    t.FillRect(16, 13, 2, 9, kGrey1);
    const struct {
        float x, y;
        Rgba c;
    } buttons[4] = {{46, 12.5f, kRed1}, {51, 17, kBlue1}, {41, 17, kGreen1}, {46, 21.5f, kGold1}};
    for (const auto& b : buttons) {
        t.FillEllipse(b.x, b.y + 0.5f, 2.2f, 2.2f, kInk);
        t.FillEllipse(b.x, b.y, 2, 2, b.c);
    }
    for (float x : {26.0f, 38.0f}) {  // sticks
        t.FillEllipse(x, 24, 3.5f, 3, kInk);
        t.FillEllipse(x, 23.5f, 2.5f, 2, kGrey3);
    }
    t.FillRect(29, 13, 2, 1, kGrey1);  // select / start
    t.FillRect(33, 13, 2, 1, kGrey1);
}

Canvas InputIcons() {
    Canvas c(256, 32);
    // 0: a single key, 1: a mouse (spare pictures), 2: keyboard + mouse, 3: game pad.
    {
        Canvas t(64, 32);
        t.FillRect(22, 6, 20, 20, kGrey2);
        t.FillRect(24, 7, 16, 15, kGrey1);
        t.FillRect(24, 7, 16, 1, kWhite);
        t.Outline(kInk);
        c.Blit(t, 0, 0);
    }
    {
        Canvas t(64, 32);
        Mouse(t, 32, 16);
        t.Outline(kInk);
        c.Blit(t, 64, 0);
    }
    {
        Canvas t(64, 32);
        t.FillRect(1, 9, 46, 20, kGrey4);
        t.FillRect(1, 8, 46, 19, kGrey3);
        t.FillRect(1, 8, 46, 1, kGrey2);
        for (int row = 0; row < 3; ++row)
            for (int k = 0; k < 6; ++k) Key(t, 3 + k * 7 + (row % 2) * 2, 10 + row * 5, 5);
        Key(t, 11, 25 - 0, 24);  // space bar
        t.FillRect(11, 25, 24, 1, kWhite);
        t.FillRect(11, 26, 24, 1, kGrey1);
        // The cable runs from the mouse up over the board's corner.
        t.Line(55, 11, 55, 6, kGrey2);
        t.Line(55, 6, 50, 3, kGrey2);
        t.Line(50, 3, 44, 6, kGrey2);
        Mouse(t, 55.5f, 20);
        t.Outline(kInk);
        c.Blit(t, 128, 0);
    }
    {
        Canvas t(64, 32);
        Pad(t);
        t.Outline(kInk);
        c.Blit(t, 192, 0);
    }
    return c;
}

Canvas ItemFrame(Rgba colour) {
    Canvas c(40, 40);
    c.StrokeRect(0, 0, 40, 40, kInk);
    c.StrokeRect(1, 1, 38, 38, colour);
    c.StrokeRect(2, 2, 36, 36, Mix(colour, kWhite, 0.5f));
    c.StrokeRect(3, 3, 34, 34, kInk);
    for (int x : {0, 34})  // corner studs
        for (int y : {0, 34}) c.FillRect(x, y, 6, 6, Mix(colour, kWhite, 0.3f));
    return c;
}

}  // namespace

void AddHudImages(std::vector<ImageSpec>& out) {
    out.push_back({.name = "topbar.png", .draw = TopBar});
    out.push_back({.name = "msgbox.png", .draw = MsgBox});
    out.push_back({.name = "inputicons.png",
                   .tileW = 64,
                   .tileH = 32,
                   .sequences = {{"tiles", {0, 1, 2, 3}}},
                   .draw = InputIcons});
    out.push_back({.name = "itframe_p1.png", .draw = [] { return ItemFrame(kPlayer1); }});
    out.push_back({.name = "itframe_p2.png", .draw = [] { return ItemFrame(kPlayer2); }});
}

}  // namespace art
