#include "tools/art/bust.h"

#include <cmath>
#include <cstdint>

#include "tools/art/art_util.h"
#include "tools/art/palette.h"

namespace art {

using namespace pal;

namespace {

void Eye(Canvas& c, float x, float y, float r, Mood mood, Rgba iris) {
    float w = std::max(2.0f, 0.2f * r), h = std::max(2.0f, 0.32f * r);
    if (mood == Mood::kHappy) {  // closed, smiling eyes: a thick arch
        for (int t = 0; t < std::max(1, static_cast<int>(0.1f * r)); ++t) {
            c.Line(static_cast<int>(x - w), static_cast<int>(y + h * 0.3f) + t, static_cast<int>(x),
                   static_cast<int>(y - h * 0.3f) + t, kInk);
            c.Line(static_cast<int>(x), static_cast<int>(y - h * 0.3f) + t, static_cast<int>(x + w),
                   static_cast<int>(y + h * 0.3f) + t, kInk);
        }
        return;
    }
    float yy = mood == Mood::kSad ? y + h * 0.25f : y;
    c.FillEllipse(x, yy, w * 0.55f, h * 0.5f, kWhite);
    c.FillEllipse(x - w * 0.12f, yy + h * 0.05f, w * 0.4f, h * 0.4f, iris);
    c.Put(static_cast<int>(x - w * 0.2f), static_cast<int>(yy - h * 0.2f), kWhite);
    // Brows: level, or tilted up towards the middle when sad.
    float by = y - h * 0.75f;
    if (mood == Mood::kSad)
        c.Line(static_cast<int>(x - w), static_cast<int>(by + 1), static_cast<int>(x + w),
               static_cast<int>(by - 1), kInk);
    else
        c.Line(static_cast<int>(x - w), static_cast<int>(by), static_cast<int>(x + w),
               static_cast<int>(by), kInk);
}

void Mouth(Canvas& c, float x, float y, float r, Mood mood) {
    int mx = static_cast<int>(x), my = static_cast<int>(y), w = static_cast<int>(0.22f * r) + 1;
    switch (mood) {
        case Mood::kHappy: {
            // An open grin: the lower half of an ellipse with a row of teeth.
            std::vector<Pt> pts;
            float rx = w + 1.0f, ry = 0.22f * r + 1;
            for (int i = 0; i <= 8; ++i) {
                float a = kPi * i / 8;
                pts.push_back({x + rx * std::cos(a), y + ry * std::sin(a)});
            }
            c.FillPolygon(pts, kRed3);
            c.FillRect(mx - w + 1, my, 2 * w - 1, 1, kWhite);
            break;
        }
        case Mood::kSad:
            c.Line(mx - w, my + 1, mx, my - 1, kInk);
            c.Line(mx, my - 1, mx + w, my + 1, kInk);
            break;
        default:
            c.Line(mx - w, my, mx + w - 1, my, kInk);
            c.Put(mx + w, my - 1, kInk);
            break;
    }
}

}  // namespace

void DrawBustHead(Canvas& c, const Look& l, float cx, float cy, float r, Mood mood) {
    // The happy mouth and eyes punch holes with transparent rectangles, so the
    // face is drawn on its own layer first.
    Canvas f(c.Width(), c.Height());
    Rgba iris = l.who == Who::kCapn ? Rgb(60, 220, 200) : l.who == Who::kJill ? kGreen2 : kDusk;

    // Hair behind the head.
    if (l.who == Who::kJill) {
        f.FillEllipse(cx + 0.55f * r, cy + 0.1f * r, 0.7f * r, 0.95f * r, l.hair);
        f.FillPolygon({{cx + 0.7f * r, cy},
                       {cx + 1.35f * r, cy + 0.6f * r},
                       {cx + 1.1f * r, cy + 1.7f * r},
                       {cx + 0.6f * r, cy + 0.8f * r}},
                      l.hair);  // ponytail
    } else if (l.who == Who::kCapn) {
        f.FillPolygon({{cx + 0.2f * r, cy - 0.6f * r},
                       {cx + 1.2f * r, cy},
                       {cx + 1.3f * r, cy + 1.3f * r},
                       {cx + 0.4f * r, cy + 0.9f * r}},
                      l.hair);
    }
    // Head: skin with a shaded crescent on the far (right) side, and the ear.
    f.FillEllipse(cx, cy, r, r * 1.05f, l.skinShade);
    f.FillEllipse(cx - 0.12f * r, cy - 0.04f * r, 0.9f * r, r, l.skin);
    f.FillEllipse(cx + 0.78f * r, cy + 0.12f * r, 0.17f * r, 0.26f * r, l.skinShade);

    float ey = cy + 0.05f * r;
    float e1 = cx - 0.55f * r, e2 = cx + 0.12f * r;
    switch (l.who) {
        case Who::kJill:
            Eye(f, e1, ey, r, mood, iris);
            Eye(f, e2, ey, r, mood, iris);
            f.FillEllipse(e1 - 0.05f * r, cy + 0.45f * r, 0.14f * r, 0.08f * r,
                          WithAlpha(kRed1, 150));
            f.FillEllipse(e2 + 0.1f * r, cy + 0.45f * r, 0.14f * r, 0.08f * r,
                          WithAlpha(kRed1, 150));
            // Bangs sweeping to the right.
            f.FillPolygon({{cx - 1.0f * r, cy - 0.3f * r},
                           {cx - 0.7f * r, cy - 0.95f * r},
                           {cx + 0.6f * r, cy - 0.95f * r},
                           {cx + 1.0f * r, cy - 0.1f * r},
                           {cx + 0.5f * r, cy - 0.45f * r},
                           {cx - 0.2f * r, cy - 0.4f * r}},
                          l.hair);
            Mouth(f, cx - 0.25f * r, cy + 0.6f * r, r, mood);
            break;
        case Who::kCapn:
            Eye(f, e1, ey, r, mood, iris);
            // Eye patch and its strap.
            f.Line(static_cast<int>(cx - r), static_cast<int>(cy - 0.5f * r),
                   static_cast<int>(cx + r), static_cast<int>(cy + 0.1f * r), kInk);
            f.FillEllipse(e2, ey, 0.24f * r, 0.22f * r, kInk);
            // A big grey-green beard and moustache.
            f.FillPolygon({{cx - 0.95f * r, cy + 0.35f * r},
                           {cx + 0.75f * r, cy + 0.3f * r},
                           {cx + 0.55f * r, cy + 1.3f * r},
                           {cx - 0.15f * r, cy + 1.85f * r},
                           {cx - 0.85f * r, cy + 1.2f * r}},
                          l.hair);
            f.FillEllipse(cx - 0.15f * r, cy + 1.1f * r, 0.35f * r, 0.5f * r, l.hairShade);
            if (mood == Mood::kHappy)
                f.FillEllipse(cx - 0.25f * r, cy + 0.62f * r, 0.3f * r, 0.15f * r, kRed3);
            else if (mood == Mood::kSad)
                f.FillRect(static_cast<int>(cx - 0.5f * r), static_cast<int>(cy + 0.66f * r),
                           static_cast<int>(0.5f * r), 1, kInk);
            f.FillEllipse(cx - 0.25f * r, cy + 0.42f * r, 0.55f * r, 0.13f * r, l.hairShade);
            break;
        case Who::kThief:
            // Slick black hair, the white domino mask, the monocle.
            f.FillPolygon({{cx - 1.0f * r, cy - 0.25f * r},
                           {cx - 0.8f * r, cy - 0.9f * r},
                           {cx + 0.8f * r, cy - 0.9f * r},
                           {cx + 1.0f * r, cy + 0.2f * r},
                           {cx + 0.7f * r, cy - 0.4f * r}},
                          l.hair);
            f.FillPolygon({{cx - 1.02f * r, cy - 0.2f * r},
                           {cx + 0.7f * r, cy - 0.25f * r},
                           {cx + 0.62f * r, cy + 0.35f * r},
                           {cx - 0.2f * r, cy + 0.3f * r},
                           {cx - 0.3f * r, cy + 0.18f * r},
                           {cx - 0.9f * r, cy + 0.35f * r}},
                          kWhite);
            Eye(f, e1, ey, r * 0.85f, mood, iris);
            Eye(f, e2, ey, r * 0.85f, mood, iris);
            f.StrokeEllipse(e2, ey, 0.26f * r + 1, 0.26f * r + 1, kGold1);
            f.Line(static_cast<int>(e2 + 0.2f * r), static_cast<int>(ey + 0.3f * r),
                   static_cast<int>(e2 + 0.35f * r), static_cast<int>(cy + 1.2f * r), kGold2);
            Mouth(f, cx - 0.2f * r, cy + 0.62f * r, r,
                  mood == Mood::kNeutral ? Mood::kNeutral : mood);
            break;
    }
    // Nose, pointing left.
    f.FillRect(static_cast<int>(cx - 0.42f * r), static_cast<int>(cy + 0.22f * r),
               std::max(1, static_cast<int>(0.12f * r)), std::max(1, static_cast<int>(0.14f * r)),
               l.skinShade);
    if (mood == Mood::kSad)  // a drop of sweat
        f.FillEllipse(cx + 0.75f * r, cy - 0.4f * r, 0.1f * r + 0.5f, 0.16f * r + 0.5f, kBlue1);

    // Hats.
    switch (l.who) {
        case Who::kJill:
            f.FillEllipse(cx + 0.05f * r, cy - 0.62f * r, 1.45f * r, 0.3f * r, l.hatShade);
            f.FillPolygon({{cx - 0.75f * r, cy - 0.65f * r},
                           {cx - 0.65f * r, cy - 1.45f * r},
                           {cx + 0.05f * r, cy - 1.3f * r},
                           {cx + 0.75f * r, cy - 1.45f * r},
                           {cx + 0.85f * r, cy - 0.65f * r}},
                          l.hat);
            f.FillRect(static_cast<int>(cx - 0.75f * r), static_cast<int>(cy - 0.95f * r),
                       static_cast<int>(1.6f * r), std::max(2, static_cast<int>(0.2f * r)), l.band);
            break;
        case Who::kCapn:
            f.FillPolygon({{cx - 1.6f * r, cy - 0.55f * r},
                           {cx - 0.9f * r, cy - 1.55f * r},
                           {cx, cy - 1.2f * r},
                           {cx + 1.0f * r, cy - 1.6f * r},
                           {cx + 1.55f * r, cy - 0.5f * r},
                           {cx, cy - 0.75f * r}},
                          l.hat);
            f.Line(static_cast<int>(cx - 1.6f * r), static_cast<int>(cy - 0.55f * r),
                   static_cast<int>(cx), static_cast<int>(cy - 0.75f * r), l.band);
            f.Line(static_cast<int>(cx), static_cast<int>(cy - 0.75f * r),
                   static_cast<int>(cx + 1.55f * r), static_cast<int>(cy - 0.5f * r), l.band);
            // The skull badge.
            f.FillEllipse(cx - 0.1f * r, cy - 1.1f * r, 0.22f * r + 0.5f, 0.2f * r + 0.5f, kPaper);
            f.Put(static_cast<int>(cx - 0.2f * r), static_cast<int>(cy - 1.1f * r), kInk);
            f.Put(static_cast<int>(cx + 0.02f * r), static_cast<int>(cy - 1.1f * r), kInk);
            break;
        case Who::kThief:
            f.FillEllipse(cx + 0.05f * r, cy - 0.72f * r, 1.25f * r, 0.22f * r, l.hatShade);
            f.FillRect(static_cast<int>(cx - 0.72f * r), static_cast<int>(cy - 1.9f * r),
                       static_cast<int>(1.5f * r), static_cast<int>(1.2f * r), l.hat);
            f.FillRect(static_cast<int>(cx - 0.72f * r), static_cast<int>(cy - 1.05f * r),
                       static_cast<int>(1.5f * r), std::max(2, static_cast<int>(0.22f * r)),
                       l.band);
            f.FillRect(static_cast<int>(cx - 0.55f * r), static_cast<int>(cy - 1.8f * r),
                       std::max(1, static_cast<int>(0.12f * r)), static_cast<int>(0.6f * r),
                       Rgb(80, 76, 100));
            break;
    }
    c.Blit(f, 0, 0);
}

void DrawBustBody(Canvas& c, const Look& l, float cx, float cy, float r, bool raiseArm,
                  bool slump) {
    const float bottom = static_cast<float>(c.Height());
    const float sy = cy + (slump ? 1.0f : 1.15f) * r;
    const float shoulderL = cx - 1.35f * r, shoulderR = cx + 1.45f * r;
    Rgba hand = l.who == Who::kThief ? kWhite : l.skin;

    if (l.who == Who::kThief) {  // the cape and its high collar
        c.FillPolygon({{cx - 1.5f * r, cy + 0.2f * r},
                       {cx + 1.7f * r, cy - 0.1f * r},
                       {cx + 2.4f * r, bottom},
                       {cx - 2.2f * r, bottom}},
                      l.band);
        c.FillPolygon({{cx - 1.2f * r, cy + 0.5f * r},
                       {cx + 1.4f * r, cy + 0.3f * r},
                       {cx + 2.0f * r, bottom},
                       {cx - 1.8f * r, bottom}},
                      kRed2);
    }
    // Neck and torso.
    c.FillRect(static_cast<int>(cx - 0.35f * r), static_cast<int>(cy + 0.7f * r),
               static_cast<int>(0.75f * r), static_cast<int>(0.6f * r), l.skinShade);
    std::vector<Pt> torso = {{shoulderL, sy + 0.3f * r}, {cx - 0.9f * r, sy},
                             {cx + 1.0f * r, sy},        {shoulderR, sy + 0.35f * r},
                             {cx + 1.75f * r, bottom},   {cx - 1.65f * r, bottom}};
    c.FillPolygon(torso, l.topShade);
    for (Pt& p : torso) p.x -= 0.18f * r;
    c.FillPolygon({torso[0], torso[1], {cx + 0.7f * r, sy}, {cx + 1.1f * r, bottom}, torso[5]},
                  l.top);

    switch (l.who) {
        case Who::kJill:
            // Open collar with a red neckerchief, satchel strap, a pocket.
            c.FillPolygon({{cx - 0.5f * r, sy}, {cx + 0.55f * r, sy}, {cx, sy + 0.75f * r}},
                          l.trim);
            c.FillPolygon({{cx - 0.15f * r, sy + 0.3f * r},
                           {cx + 0.15f * r, sy + 0.3f * r},
                           {cx + 0.3f * r, sy + 1.0f * r},
                           {cx, sy + 0.9f * r}},
                          l.trim);
            for (int w = 0; w < std::max(2, static_cast<int>(0.22f * r)); ++w)
                c.Line(static_cast<int>(cx + 1.0f * r) + w, static_cast<int>(sy),
                       static_cast<int>(cx - 1.2f * r) + w, static_cast<int>(sy + 3.2f * r),
                       l.boots);
            c.StrokeRect(static_cast<int>(cx - 1.1f * r), static_cast<int>(sy + 0.9f * r),
                         static_cast<int>(0.5f * r), static_cast<int>(0.45f * r), l.topShade);
            break;
        case Who::kCapn:
            // Gold lapels, a white jabot, epaulettes, buttons.
            c.FillPolygon({{cx - 0.6f * r, sy},
                           {cx + 0.6f * r, sy},
                           {cx + 0.2f * r, bottom},
                           {cx - 0.3f * r, bottom}},
                          l.trim);
            c.FillPolygon({{cx - 0.45f * r, sy},
                           {cx + 0.45f * r, sy},
                           {cx + 0.1f * r, bottom},
                           {cx - 0.2f * r, bottom}},
                          l.topShade);
            c.FillEllipse(cx - 0.05f * r, sy + 0.6f * r, 0.35f * r, 0.5f * r, kPaper);
            for (float y = sy + 1.3f * r; y < bottom - 2; y += 0.55f * r) {
                c.FillEllipse(cx - 0.7f * r, y, 0.1f * r + 0.5f, 0.1f * r + 0.5f, kGold1);
                c.FillEllipse(cx + 0.6f * r, y, 0.1f * r + 0.5f, 0.1f * r + 0.5f, kGold1);
            }
            c.FillEllipse(shoulderL + 0.2f * r, sy + 0.2f * r, 0.45f * r, 0.18f * r, kGold2);
            c.FillEllipse(shoulderR - 0.2f * r, sy + 0.25f * r, 0.45f * r, 0.18f * r, kGold3);
            break;
        case Who::kThief:
            // White shirt front, red bow tie, tail-coat lapels.
            c.FillPolygon({{cx - 0.5f * r, sy}, {cx + 0.5f * r, sy}, {cx, sy + 1.8f * r}}, kWhite);
            c.FillPolygon({{cx - 0.4f * r, sy + 0.05f * r},
                           {cx, sy + 0.2f * r},
                           {cx + 0.4f * r, sy + 0.05f * r},
                           {cx + 0.4f * r, sy + 0.4f * r},
                           {cx, sy + 0.25f * r},
                           {cx - 0.4f * r, sy + 0.4f * r}},
                          kRed1);
            c.FillRect(static_cast<int>(cx - 0.05f * r), static_cast<int>(sy + 0.7f * r), 1, 1,
                       kInk);
            c.FillRect(static_cast<int>(cx - 0.05f * r), static_cast<int>(sy + 1.1f * r), 1, 1,
                       kInk);
            break;
    }
    // The near arm: down at the side, or raised with a prize.
    Rgba sleeve = l.who == Who::kJill ? l.topShade : l.top;
    if (raiseArm) {
        float hx = cx - 1.7f * r, hy = cy - 1.3f * r;
        for (int w = 0; w < static_cast<int>(0.55f * r); ++w)
            c.Line(static_cast<int>(shoulderL + 0.4f * r) - w, static_cast<int>(sy + 0.5f * r),
                   static_cast<int>(hx + 0.25f * r) - w, static_cast<int>(hy + 0.5f * r), sleeve);
        c.FillEllipse(hx, hy + 0.3f * r, 0.33f * r, 0.33f * r, hand);
        // The prize: a gem for the adventurer, a gold doubloon for the captain,
        // a large diamond for the thief.
        float px = hx, py = hy - 0.35f * r;
        if (l.who == Who::kCapn) {
            c.FillEllipse(px, py, 0.45f * r, 0.45f * r, kGold3);
            c.FillEllipse(px - 0.05f * r, py - 0.05f * r, 0.38f * r, 0.38f * r, kGold1);
            c.FillRect(static_cast<int>(px - 0.1f * r), static_cast<int>(py - 0.2f * r),
                       std::max(1, static_cast<int>(0.15f * r)), static_cast<int>(0.4f * r),
                       kGold2);
        } else {
            Rgba g1 = l.who == Who::kJill ? kGreen1 : kBlue1;
            Rgba g2 = l.who == Who::kJill ? kGreen2 : kBlue2;
            float s = l.who == Who::kThief ? 0.55f : 0.45f;
            c.FillPolygon({{px - s * r, py},
                           {px - 0.5f * s * r, py - 0.55f * s * r},
                           {px + 0.5f * s * r, py - 0.55f * s * r},
                           {px + s * r, py},
                           {px, py + s * r}},
                          g2);
            c.FillPolygon({{px - 0.5f * s * r, py},
                           {px - 0.25f * s * r, py - 0.4f * s * r},
                           {px + 0.3f * s * r, py - 0.4f * s * r},
                           {px + 0.2f * s * r, py}},
                          g1);
            c.Put(static_cast<int>(px - 0.2f * s * r), static_cast<int>(py - 0.3f * s * r), kWhite);
        }
    } else {
        float drop = slump ? 0.3f * r : 0.0f;
        c.FillPolygon({{shoulderL - 0.2f * r, sy + 0.3f * r},
                       {shoulderL + 0.5f * r, sy + 0.2f * r},
                       {shoulderL + 0.45f * r, sy + 2.6f * r + drop},
                       {shoulderL - 0.3f * r, sy + 2.6f * r + drop}},
                      sleeve);
        c.FillEllipse(shoulderL + 0.08f * r, sy + 2.8f * r + drop, 0.36f * r, 0.36f * r, hand);
    }
}

void DrawBackdrop(Canvas& c, const Look& l, bool gloomy) {
    const int w = c.Width(), h = c.Height();
    c.VGradient(0, 0, w, h, l.backdropTop, l.backdropBottom, 10);
    switch (l.who) {
        case Who::kJill: {
            // Sandstone blocks of an old temple.
            Rgba joint = Mix(l.backdropBottom, kInk, 0.25f);
            for (int y = 0; y < h; y += 12) {
                c.FillRect(0, y, w, 1, joint);
                for (int x = (y / 12) % 2 ? 0 : 10; x < w; x += 20) c.FillRect(x, y, 1, 12, joint);
            }
            break;
        }
        case Who::kCapn: {
            // A pale moon and waves over a misty sea.
            c.FillEllipse(w * 0.7f, h * 0.18f, 9, 9, WithAlpha(kPaper, 200));
            for (int y = h / 2; y < h; y += 10)
                for (int x = (y / 10) % 2 * 6; x < w; x += 12) {
                    c.Line(x, y, x + 3, y - 2, WithAlpha(kSea1, 160));
                    c.Line(x + 3, y - 2, x + 6, y, WithAlpha(kSea1, 160));
                }
            break;
        }
        case Who::kThief: {
            // Stars, a crescent moon and rooftops.
            for (std::uint32_t i = 0; i < 40; ++i) {
                std::uint32_t v = Scatter(i * 7919U + static_cast<std::uint32_t>(w));
                c.Put(static_cast<int>(v % w), static_cast<int>((v >> 12) % (h / 2)),
                      WithAlpha(kWhite, 120 + static_cast<int>(v >> 28) * 8));
            }
            c.FillEllipse(w * 0.72f, h * 0.16f, 8, 8, kGold1);
            c.FillEllipse(w * 0.72f + 4, h * 0.16f - 2, 7, 7, l.backdropTop);
            int y0 = h * 3 / 4;
            for (int x = 0; x < w; x += 16) {
                int top = y0 - static_cast<int>(Scatter(x) % 18);
                c.FillRect(x, top, 16, h - top, Rgb(18, 14, 34));
                c.FillRect(x + 5, top + 6, 2, 3, WithAlpha(kGold1, 180));
            }
            break;
        }
    }
    if (gloomy) {
        c.Desaturate(0.6f);
        c.Shade(0.6f);
        for (int i = 0; i < 60; ++i) {  // rain
            std::uint32_t v = Scatter(static_cast<std::uint32_t>(i) * 104729U);
            int x = static_cast<int>(v % w), y = static_cast<int>((v >> 10) % h);
            c.Line(x, y, x - 2, y + 6, WithAlpha(kGrey1, 90));
        }
    }
}

}  // namespace art
