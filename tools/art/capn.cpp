// The ghost captain: pale sea-green skin, a grey-green beard, an eye patch,
// a long red coat with gold trim, a black tricorn and a peg leg; a misty
// moonlit sea behind him.
#include <vector>

#include "tools/art/bust.h"
#include "tools/art/looks.h"
#include "tools/art/palette.h"

namespace art {

using namespace pal;

namespace {

// Walk frames.

void Tricorn(Canvas& c, const Look& l, int hx, int hy, View view) {
    const Palette& p = l.colour;
    if (view == View::kSide) {
        // In profile: a boat-shaped brim, high at the back and pointing
        // forward, the crown showing above its middle.
        c.FillEllipse(hx - 0.5f, hy - 11.0f, 5.5f, 3.5f, p.hatShade);
        std::vector<Pt> brim = {{hx - 11.f, hy - 15.f}, {hx - 7.f, hy - 11.f},
                                {hx - 1.f, hy - 9.f},   {hx + 6.f, hy - 10.f},
                                {hx + 11.f, hy - 12.f}, {hx + 13.f, hy - 7.f},
                                {hx + 8.f, hy - 5.f},   {hx - 7.f, hy - 5.f}};
        c.FillPolygon(brim, p.hat);
        c.Line(hx - 11, hy - 15, hx - 7, hy - 11, p.band);
        c.Line(hx - 7, hy - 11, hx - 1, hy - 9, p.band);
        c.Line(hx - 1, hy - 9, hx + 6, hy - 10, p.band);
        c.Line(hx + 6, hy - 10, hx + 11, hy - 12, p.band);
        c.FillRect(hx + 1, hy - 8, 2, 2, kPaper);  // the skull badge, side on
        c.Put(hx + 1, hy - 7, p.hat);
        return;
    }
    // A wide dark wedge, gold trim, a skull badge on the front.
    std::vector<Pt> brim = {{hx - 12.f, hy - 5.f}, {hx - 7.f, hy - 15.f}, {hx + 0.5f, hy - 12.f},
                            {hx + 8.f, hy - 15.f}, {hx + 13.f, hy - 5.f}, {hx + 0.5f, hy - 7.f}};
    c.FillPolygon(brim, p.hat);
    c.FillRect(hx - 7, hy - 13, 15, 7, p.hat);
    c.Line(hx - 12, hy - 5, hx + 0, hy - 7, p.band);
    c.Line(hx + 1, hy - 7, hx + 13, hy - 5, p.band);
    if (view == View::kFront) {
        c.FillRect(hx - 1, hy - 12, 3, 3, kPaper);
        c.Put(hx - 1, hy - 11, p.hat);
        c.Put(hx + 1, hy - 11, p.hat);
    }
}

void HairFront(Canvas& c, const Look& l, int hx, int hy) {
    c.FillRect(hx - 7, hy - 5, 15, 2, l.colour.hair);
    // Beard hangs below the chin.
    c.FillEllipse(hx + 0.5f, hy + 6.5f, 6.5f, 4.5f, l.colour.hair);
    c.FillRect(hx - 2, hy + 4, 5, 1, kInk);  // mouth in the beard
}

void FaceFront(Canvas& c, const Look& l, int hx, int hy) {
    // The eye patch, its strap slanting across the brow.
    c.FillRect(hx + 2, hy - 1, 4, 4, kInk);
    c.Put(hx + 3, hy, kGrey3);
    c.Line(hx - 7, hy - 4, hx + 2, hy - 1, kInk);
    c.Line(hx + 5, hy - 1, hx + 7, hy - 2, kInk);
    // The beard again, over the collar.
    c.FillEllipse(hx + 0.5f, hy + 7.5f, 5.5f, 3.5f, l.colour.hair);
    c.FillRect(hx - 2, hy + 4, 5, 1, kInk);
}

void HeadBack(Canvas& c, const Look&, int hx, int hy) {
    c.Line(hx - 7, hy + 1, hx + 7, hy - 1, kInk);  // patch strap
}

// Long ghostly locks down the back, clear of the face.
void HairSide(Canvas& c, const Look& l, int hx, int hy) {
    const Palette& p = l.colour;
    c.FillEllipse(hx - 4.0f, hy + 0.5f, 3.6f, 6.5f, p.hair);
    c.FillRect(hx - 5, hy - 6, 9, 2, p.hair);
    c.Put(hx - 6, hy + 2, p.hairShade);
    c.Put(hx - 5, hy + 4, p.hairShade);
}

void FaceSide(Canvas& c, const Look& l, int hx, int hy) {
    const Palette& p = l.colour;
    c.FillEllipse(hx + 3.0f, hy + 7.0f, 4.5f, 3.5f, p.hair);  // beard
    c.FillRect(hx + 3, hy + 4, 4, 1, p.hairShade);            // its moustache
    // The eye patch over the eye we see, its strap running back over the ear.
    c.FillRect(hx + 2, hy - 1, 4, 4, kInk);
    c.Put(hx + 3, hy, kGrey3);
    c.Line(hx + 2, hy - 1, hx - 6, hy - 4, kInk);
    c.FillRect(hx + 7, hy + 1, 1, 2, p.skin);  // a long nose
}

// Gold trim and buttons down the coat's front, its vent at the back, its
// tail in profile.
void Outfit(Canvas& c, const Look& l, const Torso& t, View view) {
    const Palette& p = l.colour;
    switch (view) {
        case View::kFront:
            c.FillRect(15, t.top, 2, t.hem - t.top, p.trim);
            for (int y = t.top + 2; y < t.hem - 2; y += 3) {
                c.Put(13, y, p.trim);
                c.Put(18, y, p.trim);
            }
            break;
        case View::kBack:
            c.FillRect(15, t.top + 6, 2, t.hem - t.top - 6, p.topShade);
            break;
        case View::kSide:
            c.FillRect(19, t.top, 2, t.hem - t.top, p.trim);
            c.FillRect(10, t.hem - 5, 4, 6, p.top);  // coat tail
            c.FillRect(10, t.hem - 5, 1, 6, p.topShade);
            break;
    }
}

// Larger pictures.

void BustHair(Canvas& f, const Look& l, const Bust& b) {
    const float cx = b.cx, cy = b.cy, r = b.r;
    f.FillPolygon({{cx + 0.2f * r, cy - 0.6f * r},
                   {cx + 1.2f * r, cy},
                   {cx + 1.3f * r, cy + 1.3f * r},
                   {cx + 0.4f * r, cy + 0.9f * r}},
                  l.colour.hair);
}

void BustFace(Canvas& f, const Look& l, const Bust& b, Mood mood) {
    const Palette& p = l.colour;
    const float cx = b.cx, cy = b.cy, r = b.r;
    Eye(f, b.eye1, b.eyeY, r, mood, p.iris);
    // Eye patch and its strap.
    f.Line(static_cast<int>(cx - r), static_cast<int>(cy - 0.5f * r), static_cast<int>(cx + r),
           static_cast<int>(cy + 0.1f * r), kInk);
    f.FillEllipse(b.eye2, b.eyeY, 0.24f * r, 0.22f * r, kInk);
    // A big grey-green beard and moustache.
    f.FillPolygon({{cx - 0.95f * r, cy + 0.35f * r},
                   {cx + 0.75f * r, cy + 0.3f * r},
                   {cx + 0.55f * r, cy + 1.3f * r},
                   {cx - 0.15f * r, cy + 1.85f * r},
                   {cx - 0.85f * r, cy + 1.2f * r}},
                  p.hair);
    f.FillEllipse(cx - 0.15f * r, cy + 1.1f * r, 0.35f * r, 0.5f * r, p.hairShade);
    if (mood == Mood::kHappy)
        f.FillEllipse(cx - 0.25f * r, cy + 0.62f * r, 0.3f * r, 0.15f * r, kRed3);
    else if (mood == Mood::kSad)
        f.FillRect(static_cast<int>(cx - 0.5f * r), static_cast<int>(cy + 0.66f * r),
                   static_cast<int>(0.5f * r), 1, kInk);
    f.FillEllipse(cx - 0.25f * r, cy + 0.42f * r, 0.55f * r, 0.13f * r, p.hairShade);
}

void BustTricorn(Canvas& f, const Look& l, const Bust& b) {
    const Palette& p = l.colour;
    const float cx = b.cx, cy = b.cy, r = b.r;
    f.FillPolygon({{cx - 1.6f * r, cy - 0.55f * r},
                   {cx - 0.9f * r, cy - 1.55f * r},
                   {cx, cy - 1.2f * r},
                   {cx + 1.0f * r, cy - 1.6f * r},
                   {cx + 1.55f * r, cy - 0.5f * r},
                   {cx, cy - 0.75f * r}},
                  p.hat);
    f.Line(static_cast<int>(cx - 1.6f * r), static_cast<int>(cy - 0.55f * r), static_cast<int>(cx),
           static_cast<int>(cy - 0.75f * r), p.band);
    f.Line(static_cast<int>(cx), static_cast<int>(cy - 0.75f * r), static_cast<int>(cx + 1.55f * r),
           static_cast<int>(cy - 0.5f * r), p.band);
    // The skull badge.
    f.FillEllipse(cx - 0.1f * r, cy - 1.1f * r, 0.22f * r + 0.5f, 0.2f * r + 0.5f, kPaper);
    f.Put(static_cast<int>(cx - 0.2f * r), static_cast<int>(cy - 1.1f * r), kInk);
    f.Put(static_cast<int>(cx + 0.02f * r), static_cast<int>(cy - 1.1f * r), kInk);
}

// Gold lapels, a white jabot, epaulettes, buttons.
void BustOutfit(Canvas& c, const Look& l, const Bust& b) {
    const Palette& p = l.colour;
    const float cx = b.cx, r = b.r, sy = b.shoulderY, bottom = b.bottom;
    c.FillPolygon({{cx - 0.6f * r, sy},
                   {cx + 0.6f * r, sy},
                   {cx + 0.2f * r, bottom},
                   {cx - 0.3f * r, bottom}},
                  p.trim);
    c.FillPolygon({{cx - 0.45f * r, sy},
                   {cx + 0.45f * r, sy},
                   {cx + 0.1f * r, bottom},
                   {cx - 0.2f * r, bottom}},
                  p.topShade);
    c.FillEllipse(cx - 0.05f * r, sy + 0.6f * r, 0.35f * r, 0.5f * r, kPaper);
    for (float y = sy + 1.3f * r; y < bottom - 2; y += 0.55f * r) {
        c.FillEllipse(cx - 0.7f * r, y, 0.1f * r + 0.5f, 0.1f * r + 0.5f, kGold1);
        c.FillEllipse(cx + 0.6f * r, y, 0.1f * r + 0.5f, 0.1f * r + 0.5f, kGold1);
    }
    c.FillEllipse(b.shoulderL + 0.2f * r, sy + 0.2f * r, 0.45f * r, 0.18f * r, kGold2);
    c.FillEllipse(b.shoulderR - 0.2f * r, sy + 0.25f * r, 0.45f * r, 0.18f * r, kGold3);
}

// A pale moon and waves over a misty sea.
void Sea(Canvas& c, const Look&) {
    const int w = c.Width(), h = c.Height();
    c.FillEllipse(w * 0.7f, h * 0.18f, 9, 9, WithAlpha(kPaper, 200));
    for (int y = h / 2; y < h; y += 10)
        for (int x = (y / 10) % 2 * 6; x < w; x += 12) {
            c.Line(x, y, x + 3, y - 2, WithAlpha(kSea1, 160));
            c.Line(x + 3, y - 2, x + 6, y, WithAlpha(kSea1, 160));
        }
}

}  // namespace

const Look& Capn() {
    static const Look look{
        .key = "capn",
        .frameH = 44,
        .colour = {.skin = kGhost,
                   .skinShade = kGhostShade,
                   .hair = Rgb(74, 104, 100),
                   .hairShade = Rgb(44, 70, 70),
                   .hat = Rgb(40, 36, 48),
                   .hatShade = Rgb(24, 20, 30),
                   .band = kGold2,
                   .top = kRed2,
                   .topShade = kRed3,
                   .trim = kGold1,
                   .sleeve = kRed2,
                   .hand = kGhost,
                   .legs = kNavy,
                   .boots = Rgb(30, 26, 34),
                   .iris = Rgb(60, 220, 200),
                   .backdropTop = Rgb(60, 130, 130),
                   .backdropBottom = Rgb(16, 40, 56)},
        .longCoat = true,
        .pegLeg = true,
        .prize = {.coin = true},  // a gold doubloon
        // Side views: the two contact poses; front and back: a foot up,
        // standing, the other foot up, played there and back.
        .walk = {{.facing = Facing::kRight, .phases = {0.0f, 0.5f}},
                 {.facing = Facing::kLeft, .phases = {0.0f, 0.5f}},
                 {.facing = Facing::kUp, .phases = {0.25f, -1.0f, 0.75f}, .pingPong = true},
                 {.facing = Facing::kDown, .phases = {0.25f, -1.0f, 0.75f}, .pingPong = true}},
        .draw = {.hat = Tricorn,
                 .hairFront = HairFront,
                 .faceFront = FaceFront,
                 .headBack = HeadBack,
                 .hairSide = HairSide,
                 .faceSide = FaceSide,
                 .outfit = Outfit,
                 .bustHair = BustHair,
                 .bustFace = BustFace,
                 .bustHat = BustTricorn,
                 .bustOutfit = BustOutfit,
                 .backdrop = Sea}};
    return look;
}

}  // namespace art
