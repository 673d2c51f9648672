// The results screen: background (wider than the screen: it scrolls), the
// portrait divider and the winner's speech bubble.
#include <algorithm>
#include <cmath>

#include "tools/art/art_util.h"
#include "tools/art/inventory.h"
#include "tools/art/palette.h"

namespace art {

using namespace pal;

namespace {

// A treasure vault: rays from the middle, heaps of gold along the floor.
Canvas ResultsBg() {
    Canvas c(840, 360);
    c.VGradient(0, 0, 840, 360, Rgb(70, 40, 70), Rgb(30, 18, 36), 10);
    for (int k = 0; k < 24; ++k) {
        if (k % 2) continue;
        float a0 = k * 2 * kPi / 24, a1 = (k + 1) * 2 * kPi / 24;
        c.FillPolygon({{420, 170},
                       {420 + 700 * std::cos(a0), 170 + 700 * std::sin(a0)},
                       {420 + 700 * std::cos(a1), 170 + 700 * std::sin(a1)}},
                      WithAlpha(kGold1, 22));
    }
    // Stone pillars of the vault, faint behind the rays.
    for (int px : {150, 300, 540, 690}) {
        c.FillRect(px - 16, 0, 32, 360, WithAlpha(kInk, 70));
        c.FillRect(px - 14, 0, 4, 360, WithAlpha(kViolet, 40));
        for (int y = 24; y < 360; y += 48) c.FillRect(px - 16, y, 32, 2, WithAlpha(kInk, 60));
    }
    // Heaps of coins along the floor, built from single coins so they read
    // as treasure: each row of coins sits a little higher where the heap is deep.
    auto heap = [](int x) {
        float h = 26 + 12 * std::sin(static_cast<float>(x) * 0.018f) +
                  8 * std::sin(static_cast<float>(x) * 0.047f + 1.0f);
        return h;
    };
    for (int x = 0; x < 840; ++x) {
        const int top = 360 - static_cast<int>(heap(x));
        c.FillRect(x, top + 4, 1, 360 - top, kGold3);
    }
    for (int row = 0; row < 12; ++row)
        for (int x = -6 + (row % 2) * 5; x < 850; x += 10) {
            const int hx = std::min(std::max(x, 0), 839);
            const int top = 360 - static_cast<int>(heap(hx));
            const int y = 360 - row * 4 + static_cast<int>(Scatter(x * 31 + row) % 3);
            if (y < top + 2) continue;
            const float cx = x + static_cast<float>(Scatter(x + row * 977) % 4);
            c.FillEllipse(cx, y, 5.0f, 2.5f, kGold3);
            c.FillEllipse(cx, y - 0.5f, 4.0f, 1.8f, kGold2);
            c.FillRect(static_cast<int>(cx) - 2, y - 2, 3, 1, kGold1);
        }
    // Gems and goblets here and there on the heap.
    const Rgba gems[3] = {kRed1, kBlue1, kGreen1};
    for (int i = 0; i < 14; ++i) {
        const int gx = 20 + static_cast<int>(Scatter(static_cast<std::uint32_t>(i) + 4100) % 800);
        const int gy = 360 - static_cast<int>(heap(gx)) + 6;
        const Rgba g = gems[i % 3];
        c.FillPolygon({{gx - 3.f, gy + 0.f},
                       {gx + 0.f, gy - 4.f},
                       {gx + 3.f, gy + 0.f},
                       {gx + 0.f, gy + 4.f}},
                      g);
        c.Put(gx - 1, gy - 1, Mix(g, kWhite, 0.6f));
    }
    for (int gx : {120, 410, 720}) {  // goblets
        const int gy = 360 - static_cast<int>(heap(gx)) - 2;
        c.FillRect(gx - 5, gy - 10, 11, 6, kGold2);
        c.FillRect(gx - 4, gy - 4, 9, 2, kGold3);
        c.FillRect(gx - 1, gy - 2, 3, 5, kGold3);
        c.FillRect(gx - 4, gy + 3, 9, 2, kGold2);
        c.FillRect(gx - 4, gy - 10, 2, 4, kGold1);
    }
    for (int i = 0; i < 40; ++i) {  // glints
        std::uint32_t v = Scatter(static_cast<std::uint32_t>(i) + 3000);
        int x = static_cast<int>(v % 840);
        int y = 360 - static_cast<int>(heap(x)) + 4 + static_cast<int>((v >> 12) % 24);
        c.Put(x, y, kPaper);
        if (i % 5 == 0) Sparkle(c, x, y, 3, kWhite, kGold1);
    }
    return c;
}

Canvas VertBar() {
    Canvas c(12, 360);
    c.FillRect(0, 0, 12, 360, kInk);
    c.FillRect(1, 0, 10, 360, kGold3);
    c.FillRect(3, 0, 6, 360, kGold2);
    c.FillRect(4, 0, 2, 360, kGold1);
    for (int y = 20; y < 360; y += 40) {
        c.FillRect(1, y, 10, 4, kGold1);
        c.FillRect(1, y + 4, 10, 1, kInk);
    }
    return c;
}

// A paper speech bubble, its tail pointing right (to the winner's portrait).
// The quote box (380 x 70) sits centred on it, so the body spans nearly the
// whole picture and the tail hangs from its lower right.
Canvas Dialog() {
    Canvas b(400, 90);
    const int x0 = 3, y0 = 2, x1 = 390, y1 = 76, r = 12;
    auto body = [&](int dx, int dy, Rgba c) {
        b.FillRect(x0 + r + dx, y0 + dy, x1 - x0 - 2 * r, y1 - y0, c);
        b.FillRect(x0 + dx, y0 + r + dy, x1 - x0, y1 - y0 - 2 * r, c);
        for (int cx : {x0 + r, x1 - r})
            for (int cy : {y0 + r, y1 - r})
                b.FillEllipse(cx + dx + 0.0f, cy + dy + 0.0f, r + 0.0f, r + 0.0f, c);
    };
    // A broad tail whose near edge bows out, so it reads at a glance.
    std::vector<Pt> tail = {{334, 70}, {352, 80}, {372, 85}, {397, 88}, {384, 76}, {378, 70}};
    std::vector<Pt> tailShadow;
    for (Pt p : tail) tailShadow.push_back({p.x, std::min(89.0f, p.y + 2)});
    // The shadow side: a warm grey copy a few pixels down.
    body(0, 3, Rgb(196, 180, 150));
    b.FillPolygon(tailShadow, Rgb(196, 180, 150));
    body(0, 0, kPaper);
    b.FillPolygon(tail, kPaper);
    // A lighter inner field and a faint rule, like good paper.
    b.FillRect(x0 + r, y0 + 4, x1 - x0 - 2 * r, 3, kWhite);
    b.FillRect(x0 + 6, y0 + 10, 2, y1 - y0 - 20, WithAlpha(kWhite, 200));
    for (int x = x0 + 16; x < x1 - 16; x += 6) b.Put(x, y1 - 5, Rgb(226, 214, 186));
    b.Outline(kInk);
    return b;
}

}  // namespace

void AddResultsImages(std::vector<ImageSpec>& out) {
    out.push_back({.name = "results_bg.png", .draw = ResultsBg});
    out.push_back({.name = "vertbar.png", .draw = VertBar});
    out.push_back({.name = "chardialog.png", .draw = Dialog});
}

}  // namespace art
