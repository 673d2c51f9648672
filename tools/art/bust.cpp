/*
 * Draws a character's larger pictures from shared shapes sized in multiples of the head radius r.
 * MakeBust works out the anchor points once, and the head and body painters both read them, so the
 * parts line up at any size. Between the shared shapes, DrawIf hands over to the character's own
 * hooks in its Look. Later shapes cover earlier ones, so the order of the calls is the layering:
 * backdrop first, then body, then head.
 */
#include "tools/art/bust.h"

#include <cmath>
#include <cstdint>

#include "tools/art/art_util.h"
#include "tools/art/palette.h"

namespace art {

using namespace pal;

// Both half-sizes have a floor of two pixels so the eye survives on a small head: r = 5 would give
// w = 1 and gets 2.
void Eye(Canvas& c, float x, float y, float r, Mood mood, Rgba iris) {
    float w = std::max(2.0f, 0.2f * r), h = std::max(2.0f, 0.32f * r);
    if (mood == Mood::kHappy) {  // closed, smiling eyes: a thick arch
        // One stroke per ten pixels of radius, each a row lower: r = 25 draws two, anything under
        // 20 still draws one.
        for (int t = 0; t < std::max(1, static_cast<int>(0.1f * r)); ++t) {
            c.Line(static_cast<int>(x - w), static_cast<int>(y + h * 0.3f) + t, static_cast<int>(x),
                   static_cast<int>(y - h * 0.3f) + t, kInk);
            c.Line(static_cast<int>(x), static_cast<int>(y - h * 0.3f) + t, static_cast<int>(x + w),
                   static_cast<int>(y + h * 0.3f) + t, kInk);
        }
        return;
    }
    // A sad eye sinks by a quarter of h, while the brow below is still placed from y, so the gap
    // between them widens.
    float yy = mood == Mood::kSad ? y + h * 0.25f : y;
    c.FillEllipse(x, yy, w * 0.55f, h * 0.5f, kWhite);
    // The iris sits left of the white's centre, which turns the gaze the way the head faces.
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

// The added 1 keeps the mouth's half-width at least one pixel: r = 20 gives 4 + 1 = 5.
void Mouth(Canvas& c, float x, float y, float r, Mood mood) {
    int mx = static_cast<int>(x), my = static_cast<int>(y), w = static_cast<int>(0.22f * r) + 1;
    switch (mood) {
        case Mood::kHappy: {
            // An open grin: the lower half of an ellipse with a row of teeth.
            std::vector<Pt> pts;
            float rx = w + 1.0f, ry = 0.22f * r + 1;
            // y grows downwards, so angles from 0 to pi trace the lower half; FillPolygon closes
            // the flat top from the last point to the first.
            for (int i = 0; i <= 8; ++i) {
                float a = kPi * i / 8;
                pts.push_back({x + rx * std::cos(a), y + ry * std::sin(a)});
            }
            c.FillPolygon(pts, kRed3);
            // The teeth stop inside the grin's corners: with w = 5 they run from mx - 4 to mx + 4,
            // against an rx of 6.
            c.FillRect(mx - w + 1, my, 2 * w - 1, 1, kWhite);
            break;
        }
        case Mood::kSad:
            c.Line(mx - w, my + 1, mx, my - 1, kInk);
            c.Line(mx, my - 1, mx + w, my + 1, kInk);
            break;
        default:
            // The line ends one pixel short so that the raised pixel after it continues as a
            // slight upturn at the right corner.
            c.Line(mx - w, my, mx + w - 1, my, kInk);
            c.Put(mx + w, my - 1, kInk);
            break;
    }
}

// The eyes lie unevenly about cx for a head turned left: with cx = 50 and r = 20 they fall at 39
// and 52.4.
Bust MakeBust(float cx, float cy, float r, float bottom, bool slump) {
    return {.cx = cx,
            .cy = cy,
            .r = r,
            .eyeY = cy + 0.05f * r,
            .eye1 = cx - 0.55f * r,
            .eye2 = cx + 0.12f * r,
            .shoulderY = cy + (slump ? 1.0f : 1.15f) * r,
            .shoulderL = cx - 1.35f * r,
            .shoulderR = cx + 1.45f * r,
            .bottom = bottom};
}

void DrawBustHead(Canvas& c, const Look& l, const Bust& b, Mood mood) {
    const float cx = b.cx, cy = b.cy, r = b.r;
    const Palette& p = l.colour;
    // The happy mouth and eyes punch holes with transparent rectangles, so the
    // face is drawn on its own layer first.
    Canvas f(c.Width(), c.Height());
    // Hair goes down before the skull, so only what sticks out past the head remains visible.
    DrawIf(l.draw.bustHair, f, l, b);
    // Head: skin with a shaded crescent on the far (right) side, and the ear.
    f.FillEllipse(cx, cy, r, r * 1.05f, p.skinShade);
    // The lit skin ends at cx + 0.78r while the shade beneath reaches cx + r; the difference is
    // the crescent, and the ear is centred on that border.
    f.FillEllipse(cx - 0.12f * r, cy - 0.04f * r, 0.9f * r, r, p.skin);
    f.FillEllipse(cx + 0.78f * r, cy + 0.12f * r, 0.17f * r, 0.26f * r, p.skinShade);
    DrawIf(l.draw.bustFace, f, l, b, mood);
    // Nose, pointing left.
    f.FillRect(static_cast<int>(cx - 0.42f * r), static_cast<int>(cy + 0.22f * r),
               std::max(1, static_cast<int>(0.12f * r)), std::max(1, static_cast<int>(0.14f * r)),
               p.skinShade);
    if (mood == Mood::kSad)  // a drop of sweat
        f.FillEllipse(cx + 0.75f * r, cy - 0.4f * r, 0.1f * r + 0.5f, 0.16f * r + 0.5f, kBlue1);
    // The hat comes last so its brim can overlap the hair, face and sweat drop.
    DrawIf(l.draw.bustHat, f, l, b);
    // The layer matches c in size, so positions carry over unchanged, and its transparent pixels
    // leave c's picture showing around the head.
    c.Blit(f, 0, 0);
}

namespace {

// The prize held up in the win picture, centred at (px, py).
void DrawPrize(Canvas& c, const Prize& prize, float px, float py, float r) {
    // A coin returns before size, dark and light are read, so a coin prize needs none of them.
    if (prize.coin) {
        c.FillEllipse(px, py, 0.45f * r, 0.45f * r, kGold3);
        c.FillEllipse(px - 0.05f * r, py - 0.05f * r, 0.38f * r, 0.38f * r, kGold1);
        c.FillRect(static_cast<int>(px - 0.1f * r), static_cast<int>(py - 0.2f * r),
                   std::max(1, static_cast<int>(0.15f * r)), static_cast<int>(0.4f * r), kGold2);
        return;
    }
    // s scales the gem against the head: with s = 1 and r = 20 it spans 40 pixels across, from py
    // - 11 to the tip at py + 20.
    const float s = prize.size;
    c.FillPolygon({{px - s * r, py},
                   {px - 0.5f * s * r, py - 0.55f * s * r},
                   {px + 0.5f * s * r, py - 0.55f * s * r},
                   {px + s * r, py},
                   {px, py + s * r}},
                  prize.dark);
    c.FillPolygon({{px - 0.5f * s * r, py},
                   {px - 0.25f * s * r, py - 0.4f * s * r},
                   {px + 0.3f * s * r, py - 0.4f * s * r},
                   {px + 0.2f * s * r, py}},
                  prize.light);
    c.Put(static_cast<int>(px - 0.2f * s * r), static_cast<int>(py - 0.3f * s * r), kWhite);
}

}  // namespace

// Draw this before the head: the neck starts at cy + 0.7r, inside the skull, which reaches cy +
// 1.05r and hides its top.
void DrawBustBody(Canvas& c, const Look& l, const Bust& b, bool raiseArm, bool slump) {
    const float cx = b.cx, cy = b.cy, r = b.r, bottom = b.bottom;
    const float sy = b.shoulderY, shoulderL = b.shoulderL, shoulderR = b.shoulderR;
    const Palette& p = l.colour;
    DrawIf(l.draw.bustBehind, c, l, b);
    // Neck and torso.
    c.FillRect(static_cast<int>(cx - 0.35f * r), static_cast<int>(cy + 0.7f * r),
               static_cast<int>(0.75f * r), static_cast<int>(0.6f * r), p.skinShade);
    std::vector<Pt> torso = {{shoulderL, sy + 0.3f * r}, {cx - 0.9f * r, sy},
                             {cx + 1.0f * r, sy},        {shoulderR, sy + 0.35f * r},
                             {cx + 1.75f * r, bottom},   {cx - 1.65f * r, bottom}};
    c.FillPolygon(torso, p.topShade);
    // This moves the points themselves, so it must follow the shade fill. The lit shape reuses the
    // shifted left corners but takes a narrower right edge, leaving a shaded strip on the far
    // side.
    for (Pt& pt : torso) pt.x -= 0.18f * r;
    c.FillPolygon({torso[0], torso[1], {cx + 0.7f * r, sy}, {cx + 1.1f * r, bottom}, torso[5]},
                  p.top);
    // The outfit lies over the torso but under the near arm, which is drawn afterwards.
    DrawIf(l.draw.bustOutfit, c, l, b);
    // The near arm: down at the side, or raised with a prize.
    if (raiseArm) {
        float hx = cx - 1.7f * r, hy = cy - 1.3f * r;
        // The sleeve is built from parallel lines, each one pixel further left: r = 10 gives five.
        for (int w = 0; w < static_cast<int>(0.55f * r); ++w)
            c.Line(static_cast<int>(shoulderL + 0.4f * r) - w, static_cast<int>(sy + 0.5f * r),
                   static_cast<int>(hx + 0.25f * r) - w, static_cast<int>(hy + 0.5f * r), p.sleeve);
        c.FillEllipse(hx, hy + 0.3f * r, 0.33f * r, 0.33f * r, p.hand);
        // The prize is drawn over the hand; a coin's lower edge, at hy + 0.1r, overlaps the hand's
        // top at hy - 0.03r.
        DrawPrize(c, l.prize, hx, hy - 0.35f * r, r);
    } else {
        // Only the lower end drops, so the sleeve lengthens. With the shoulders 0.15r higher, a
        // slumped hand still hangs lower, at cy + 4.1r instead of cy + 3.95r.
        float drop = slump ? 0.3f * r : 0.0f;
        c.FillPolygon({{shoulderL - 0.2f * r, sy + 0.3f * r},
                       {shoulderL + 0.5f * r, sy + 0.2f * r},
                       {shoulderL + 0.45f * r, sy + 2.6f * r + drop},
                       {shoulderL - 0.3f * r, sy + 2.6f * r + drop}},
                      p.sleeve);
        c.FillEllipse(shoulderL + 0.08f * r, sy + 2.8f * r + drop, 0.36f * r, 0.36f * r, p.hand);
    }
}

// The gloomy pass changes every pixel already on c, so the figure must be added afterwards to keep
// its colours. Rain follows the darkening for the same reason.
void DrawBackdrop(Canvas& c, const Look& l, bool gloomy) {
    const int w = c.Width(), h = c.Height();
    c.VGradient(0, 0, w, h, l.colour.backdropTop, l.colour.backdropBottom, 10);
    DrawIf(l.draw.backdrop, c, l);
    if (gloomy) {
        c.Desaturate(0.6f);
        c.Shade(0.6f);
        for (int i = 0; i < 60; ++i) {  // rain
            // Hashing the index gives the same rain on every run. x and y draw on different bits
            // of v, and both canvas sides must be non-zero for the remainders.
            std::uint32_t v = Scatter(static_cast<std::uint32_t>(i) * 104729U);
            int x = static_cast<int>(v % w), y = static_cast<int>((v >> 10) % h);
            c.Line(x, y, x - 2, y + 6, WithAlpha(kGrey1, 90));
        }
    }
}

}  // namespace art
