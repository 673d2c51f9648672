// The match's top bar, the message box, the device icons, the item frames.
#include "tools/art/art_util.h"
#include "tools/art/inventory.h"
#include "tools/art/palette.h"

namespace art {

using namespace pal;

namespace {

// 640 x 76 bar centred at screen (320, 38); the faces (64 x 64 at the two top
// corners) show through its windows.
Canvas TopBar() {
    Canvas c(640, 76);
    c.VGradient(0, 0, 640, 64, Rgb(92, 58, 38), Rgb(58, 34, 26), 6);
    // Planks.
    for (int x = 0; x < 640; x += 40) c.FillRect(x, 0, 1, 64, Rgb(46, 28, 22));
    c.FillRect(0, 62, 640, 2, kGold3);
    c.FillRect(0, 64, 640, 4, kGold2);
    c.FillRect(0, 68, 640, 2, kGold3);
    c.FillRect(0, 70, 640, 6, WithAlpha(kInk, 140));  // shadow over the views
    // Recessed panels behind the names, scores, time and item stacks.
    for (int x : {72, 392}) c.FillRect(x, 16, 176, 46, WithAlpha(kInk, 150));
    c.FillRect(262, 2, 116, 60, WithAlpha(kInk, 170));
    c.StrokeRect(262, 2, 116, 60, kGold3);
    // Windows for the faces with gold frames.
    for (int x : {0, 576}) {
        for (int y = 0; y < 64; ++y)
            for (int i = 0; i < 64; ++i) c.Put(x + i, y, {});
        c.StrokeRect(x, 0, 64, 64, kGold2);
        c.StrokeRect(x + 1, 1, 62, 62, kInk);
        c.FillRect(x, 63, 64, 4, kGold2);
    }
    for (int x : {66, 570}) c.FillRect(x, 4, 4, 56, kGold3);  // rivets column
    return c;
}

Canvas MsgBox() {
    Canvas c(300, 64);
    Panel(c, 0, 0, 300, 64, Rgb(38, 30, 52), kGold2, kInk);
    c.FillRect(3, 3, 294, 2, Rgb(62, 52, 84));
    for (int x : {8, 288})
        for (int y : {8, 52}) c.FillRect(x, y, 4, 4, kGold1);
    return c;
}

Canvas InputIcons() {
    Canvas c(256, 32);
    auto key = [&](Canvas& t, int x, int y, int w) {
        t.FillRect(x, y, w, 5, kGrey1);
        t.FillRect(x, y + 4, w, 1, kGrey2);
    };
    // 0: a single key, 1: a mouse (spare pictures), 2: keyboard + mouse, 3: game pad.
    {
        Canvas t(64, 32);
        t.FillRect(22, 6, 20, 20, kGrey2);
        t.FillRect(24, 7, 16, 15, kGrey1);
        t.Outline(kInk);
        c.Blit(t, 0, 0);
    }
    {
        Canvas t(64, 32);
        t.FillEllipse(32, 16, 8, 11, kGrey1);
        t.FillRect(31, 5, 2, 8, kGrey3);
        t.Outline(kInk);
        c.Blit(t, 64, 0);
    }
    {
        Canvas t(64, 32);
        t.FillRect(2, 8, 44, 20, kGrey3);
        for (int row = 0; row < 3; ++row)
            for (int k = 0; k < 6; ++k) key(t, 4 + k * 7 + (row % 2) * 2, 10 + row * 6, 5);
        t.FillRect(12, 22, 20, 4, kGrey1);  // space bar
        t.FillEllipse(55, 19, 6, 9, kGrey1);
        t.FillRect(54, 10, 2, 7, kGrey3);
        t.Line(55, 10, 52, 4, kGrey2);
        t.Outline(kInk);
        c.Blit(t, 128, 0);
    }
    {
        Canvas t(64, 32);
        t.FillEllipse(20, 18, 12, 10, kGrey3);
        t.FillEllipse(44, 18, 12, 10, kGrey3);
        t.FillRect(20, 9, 24, 16, kGrey3);
        t.FillRect(14, 16, 10, 3, kGrey1);  // d-pad
        t.FillRect(17, 13, 3, 9, kGrey1);
        t.FillEllipse(44, 14, 2, 2, kRed1);
        t.FillEllipse(49, 18, 2, 2, kBlue1);
        t.FillEllipse(39, 18, 2, 2, kGreen1);
        t.FillEllipse(44, 22, 2, 2, kGold1);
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
    out.push_back({"topbar.png", 0, 0, 0, {}, TopBar});
    out.push_back({"msgbox.png", 0, 0, 0, {}, MsgBox});
    out.push_back({"inputicons.png", 64, 32, 0, {{"tiles", {0, 1, 2, 3}}}, InputIcons});
    out.push_back({"itframe_p1.png", 0, 0, 0, {}, [] { return ItemFrame(kPlayer1); }});
    out.push_back({"itframe_p2.png", 0, 0, 0, {}, [] { return ItemFrame(kPlayer2); }});
}

}  // namespace art
