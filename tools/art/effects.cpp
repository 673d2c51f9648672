// Match effects: digging cloud, teleport beam, status icons, player markers,
// dust, READY / GO, and the title's flame puff.
#include <algorithm>
#include <cmath>
#include <string>

#include "tools/art/art_util.h"
#include "tools/art/glyphs.h"
#include "tools/art/inventory.h"
#include "tools/art/palette.h"

namespace art {

using namespace pal;

namespace {

// One shaded puff of dust: dark underside, lit top-left.
void Puff(Canvas& t, float x, float y, float r, float alpha) {
    auto a = [&](Rgba c) { return WithAlpha(c, static_cast<int>(255 * alpha)); };
    t.FillEllipse(x, y + r * 0.25f, r, r * 0.8f, a(kBrown2));
    t.FillEllipse(x, y, r * 0.92f, r * 0.72f, a(kSand2));
    t.FillEllipse(x - r * 0.3f, y - r * 0.25f, r * 0.5f, r * 0.38f, a(kSand1));
}

Canvas Dig() {
    // Earth bursts out from the feet, clods fly off in arcs, and the cloud
    // spreads, rises and thins away over seven frames.
    static const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    Canvas c(224, 32);
    for (int f = 0; f < 7; ++f) {
        Canvas t(32, 32);
        const float time = static_cast<float>(f) / 6.0f;  // 0..1
        const float fade = f < 4 ? 1.0f : 1.0f - (f - 3) * 0.18f;
        // Puffs in a flattened ring that widens and drifts upwards.
        const float spread = 2.0f + 8.5f * std::sqrt(time);
        const float size = 2.5f + 4.0f * std::sin(std::min(1.0f, time * 1.6f + 0.15f) * kPi / 2);
        const float rise = 5.0f * time;
        for (int k = 0; k < 7; ++k) {
            const float a = k * 2 * kPi / 7 + 0.4f;
            const float r = size * (k % 2 ? 0.8f : 1.0f) * (f >= 5 ? 0.9f : 1.0f);
            Puff(t, 16 + spread * std::cos(a), 22 - rise + spread * 0.45f * std::sin(a), r, fade);
        }
        Puff(t, 16, 21 - rise - size * 0.3f, size * 0.9f, fade);
        if (f >= 4) {  // the settling cloud breaks up
            const int cut = f == 4 ? 3 : f == 5 ? 7 : 11;
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x)
                    if (kBayer[y & 3][x & 3] < cut) t.Put(x, y, kClear);
        }
        t.Outline(WithAlpha(kBrown3, static_cast<int>(190 * fade)));
        // Clods of earth thrown out over the cloud.
        for (int k = 0; k < 6 && f > 0; ++k) {
            const float vx = (k % 2 ? -1.f : 1.f) * (6.f + 4.f * static_cast<float>(k / 2));
            const float vy = 30.f - 4.f * static_cast<float>(k / 2);
            const float tt = time * 0.9f;
            const int x = static_cast<int>(16 + vx * tt);
            const int y = static_cast<int>(20 - vy * tt + 36 * tt * tt);
            if (y > 29 || x < 0 || x > 30) continue;
            t.FillRect(x, y, 2, 2, kBrown3);
            t.Put(x, y, kBrown1);
        }
        c.Blit(t, f * 32, 0);
    }
    return c;
}

Canvas Beam() {
    // Drawn 32 x 64 and stretched to 360 px tall over the character, so its
    // detail runs vertically: a white core, a cyan glow with light streaks,
    // and motes that stretch into falling sparks. Brightest at the bottom.
    Canvas c(32, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 32; ++x) {
            const float dx = std::fabs(x + 0.5f - 16) / 16;
            const float along = 0.3f + 0.7f * y / 63.0f;
            const float pulse = 0.85f + 0.15f * std::sin(y * 0.6f);
            float a = (1 - dx * dx) * along * pulse;
            Rgba col = Mix(kSea1, kBlue1, 0.5f);
            if (dx < 0.45f) col = Mix(kBlue1, kWhite, 0.5f);
            if (dx < 0.2f) col = kWhite, a = std::min(1.0f, a + 0.25f);
            if (x == 4 || x == 27) a *= 1.4f;  // the beam's bright rims
            if ((x == 9 || x == 22) && ((y / 6) % 2 == 0))
                a = std::min(1.0f, a + 0.3f), col = kWhite;
            c.Put(x, y, WithAlpha(col, std::min(255, static_cast<int>(235 * a))));
        }
    for (int i = 0; i < 16; ++i) {
        std::uint32_t v = Scatter(static_cast<std::uint32_t>(i) + 11);
        c.Put(2 + static_cast<int>(v % 28), static_cast<int>((v >> 8) % 64), kWhite);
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
// A word cast in metal: the lower three of its glyphs' seven rows a shade darker.
Canvas CastWord(int w, int h, const std::string& word, int x, int y, int gap, Rgba light,
                Rgba dark) {
    Canvas c(w, h);
    DrawText(c, word, x, y, 1, light, gap);
    for (int row = y + 4; row < y + 7; ++row)
        for (int col = 0; col < w; ++col)
            if (c.At(col, row).a) c.Put(col, row, dark);
    c.Outline(kInk);
    return c;
}

Canvas Ready() {
    return CastWord(40, 12, "READY", 3, 2, 2, kGold1, kGold2);
}

Canvas Go() {
    return CastWord(16, 10, "GO", 2, 1, 1, kGreen1, kGreen2);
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
    out.push_back({.name = "dig2.png",
                   .tileW = 32,
                   .tileH = 32,
                   .sequences = {{"dig", {0, 1, 2, 3, 4, 5, 6}}},
                   .draw = Dig});
    out.push_back({.name = "teleport.png", .draw = Beam});
    out.push_back({.name = "status_fx.png",
                   .tileW = 32,
                   .tileH = 16,
                   .sequences = {{"confused", {0, 1}}, {"slow", {2, 3}}},
                   .draw = StatusFx});
    std::vector<int> idle(14, 0);
    idle.insert(idle.end(), {1, 2, 3});
    out.push_back(
        {"p1_pointer.png", 32, 32, 0, {{"idle", idle}}, [] { return Pointer(kPlayer1); }});
    out.push_back(
        {"p2_pointer.png", 32, 32, 0, {{"idle", idle}}, [] { return Pointer(kPlayer2); }});
    out.push_back({.name = "dust.png", .draw = Dust});
    out.push_back({.name = "ready.png", .draw = Ready});
    out.push_back({.name = "go.png", .draw = Go});
    out.push_back({.name = "fire.png", .draw = Fire});
}

}  // namespace art
