// Match effects: digging cloud, teleport beam, status icons, player markers,
// dust, READY / GO, and the title's flame puff.
#include <cmath>

#include "tools/art/art_util.h"
#include "tools/art/glyphs.h"
#include "tools/art/inventory.h"
#include "tools/art/palette.h"

namespace art {

using namespace pal;

namespace {

constexpr float kPi = 3.14159265f;

Canvas Dig() {
    // A cloud of earth that bursts out and settles over seven frames.
    Canvas c(224, 32);
    for (int f = 0; f < 7; ++f) {
        Canvas t(32, 32);
        float grow = std::sin((f + 1) * kPi / 8);
        for (int k = 0; k < 7; ++k) {
            float a = k * 2 * kPi / 7 + f * 0.3f;
            float d = 3 + 8 * f / 6.0f;
            float r = 2 + 4 * grow * (k % 2 ? 0.8f : 1.0f);
            t.FillEllipse(16 + d * std::cos(a), 18 + d * 0.6f * std::sin(a), r, r * 0.8f,
                          k % 2 ? kBrown1 : kSand2);
        }
        for (int k = 0; k < 4; ++k) {  // pebbles
            float a = k * kPi / 2 + 0.7f;
            float d = 4 + f * 2.2f;
            t.FillRect(static_cast<int>(16 + d * std::cos(a)),
                       static_cast<int>(16 + d * 0.7f * std::sin(a) - f), 2, 2, kStone3);
        }
        t.Outline(WithAlpha(kBrown3, 220));
        if (f >= 4) FadeAlpha(t, 1.0f - (f - 3) * 0.22f);
        c.Blit(t, f * 32, 0);
    }
    return c;
}

Canvas Beam() {
    // Brightest in the middle column, fading to the sides and to the top.
    Canvas c(32, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 32; ++x) {
            float dx = std::fabs(x + 0.5f - 16) / 16;
            float a = (1 - dx * dx) * (0.35f + 0.65f * y / 63.0f);
            Rgba col = dx < 0.25f ? kWhite : Mix(kBlue1, kWhite, 0.4f);
            c.Put(x, y, WithAlpha(col, static_cast<int>(230 * a)));
        }
    for (int i = 0; i < 10; ++i) {
        std::uint32_t v = Scatter(static_cast<std::uint32_t>(i) + 11);
        c.Put(4 + static_cast<int>(v % 24), static_cast<int>((v >> 8) % 64), kWhite);
    }
    return c;
}

Canvas StatusFx() {
    Canvas c(128, 16);
    // 0, 1: confusion — stars circling; 2, 3: slowness — a snail.
    for (int f = 0; f < 2; ++f) {
        // Stars orbit the head: the near ones (lower on the ring) are larger.
        Canvas t(32, 16);
        Canvas ring(32, 16);
        ring.StrokeEllipse(16, 8, 12, 4.5f, WithAlpha(kPaper, 110));
        for (int k = 0; k < 3; ++k) {
            float a = k * 2 * kPi / 3 + f * kPi / 3;
            int r = std::sin(a) > 0.2f ? 3 : 2;
            Sparkle(t, static_cast<int>(16 + 11 * std::cos(a)),
                    static_cast<int>(8 + 4 * std::sin(a)), r, kGold1, kGold2);
        }
        t.Outline(kInk);
        ring.Blit(t, 0, 0);
        t = ring;
        c.Blit(t, f * 32, 0);
    }
    for (int f = 0; f < 2; ++f) {
        Canvas t(32, 16);
        int stretch = f;
        t.FillRect(8, 11, 17 + stretch, 3, kGreen1);        // foot
        t.FillRect(22 + stretch, 7, 3, 5, kGreen1);         // head
        t.Line(23 + stretch, 7, 22 + stretch, 4, kGreen2);  // feelers
        t.Line(25 + stretch, 7, 26 + stretch, 4, kGreen2);
        t.FillEllipse(14.5f, 8.5f, 6.5f, 5.5f, kBrown1);  // shell
        t.StrokeEllipse(14.5f, 8.5f, 3.5f, 3.0f, kBrown3);
        t.Outline(kInk);
        c.Blit(t, 64 + f * 32, 0);
    }
    return c;
}

Canvas Pointer(Rgba colour) {
    // A down-pointing marker; frames 1..3 sweep a glint across it.
    Canvas c(128, 32);
    for (int f = 0; f < 4; ++f) {
        Canvas t(32, 32);
        t.FillPolygon({{6, 6}, {26, 6}, {16, 26}}, colour);
        t.FillPolygon({{9, 8}, {23, 8}, {16, 21}}, Mix(colour, kWhite, 0.35f));
        t.FillRect(10, 8, 12, 2, Mix(colour, kWhite, 0.7f));
        if (f > 0) {
            int gx = 6 + f * 5;
            for (int y = 6; y < 26; ++y)
                for (int x = gx; x < gx + 3; ++x)
                    if (t.At(x + (y - 6) / 3, y).a) t.Put(x + (y - 6) / 3, y, kWhite);
        }
        t.Outline(kInk);
        c.Blit(t, f * 32, 0);
    }
    return c;
}

Canvas Dust() {
    Canvas c(12, 12);
    c.FillEllipse(6, 6.5f, 5, 4.5f, WithAlpha(kSand1, 200));
    c.FillEllipse(5, 5.5f, 3, 2.5f, WithAlpha(kPaper, 220));
    return c;
}

// READY travels at 10x, so it stays under 64 wide and 36 high.
Canvas Ready() {
    Canvas c(40, 12);
    DrawText(c, "READY", 3, 2, 1, kGold1, 2);
    for (int x = 0; x < 40; ++x)  // lower half a shade darker, like cast metal
        for (int y = 6; y < 10; ++y)
            if (c.At(x, y).a) c.Put(x, y, kGold2);
    c.Outline(kInk);
    return c;
}

Canvas Go() {
    Canvas c(16, 10);
    DrawText(c, "GO", 2, 1, 1, kGreen1, 1);
    for (int x = 0; x < 16; ++x)
        for (int y = 5; y < 9; ++y)
            if (c.At(x, y).a) c.Put(x, y, kGreen2);
    c.Outline(kInk);
    return c;
}

// The flame puff is tinted by the game, so it is white fading to grey.
Canvas Fire() {
    Canvas c(16, 16);
    Glow(c, 8, 9, 8, Rgb(200, 200, 200), 200);
    c.FillEllipse(8, 9, 4.5f, 5.5f, WithAlpha(kWhite, 230));
    c.FillPolygon({{4, 9}, {8, 1}, {12, 9}}, WithAlpha(kWhite, 230));
    return c;
}

}  // namespace

void AddEffectImages(std::vector<ImageSpec>& out) {
    out.push_back({"dig2.png", 32, 32, 0, {{"dig", {0, 1, 2, 3, 4, 5, 6}}}, Dig});
    out.push_back({"teleport.png", 0, 0, 0, {}, Beam});
    out.push_back({"status_fx.png", 32, 16, 0, {{"confused", {0, 1}}, {"slow", {2, 3}}}, StatusFx});
    std::vector<int> idle(14, 0);
    idle.insert(idle.end(), {1, 2, 3});
    out.push_back(
        {"p1_pointer.png", 32, 32, 0, {{"idle", idle}}, [] { return Pointer(kPlayer1); }});
    out.push_back(
        {"p2_pointer.png", 32, 32, 0, {{"idle", idle}}, [] { return Pointer(kPlayer2); }});
    out.push_back({"dust.png", 0, 0, 0, {}, Dust});
    out.push_back({"ready.png", 0, 0, 0, {}, Ready});
    out.push_back({"go.png", 0, 0, 0, {}, Go});
    out.push_back({"fire.png", 0, 0, 0, {}, Fire});
}

}  // namespace art
