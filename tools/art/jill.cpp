// The adventurer: khaki shirt, olive shorts, a brown fedora and a ponytail,
// a satchel on a strap; warm temple sandstone behind her.
#include <algorithm>

#include "tools/art/bust.h"
#include "tools/art/looks.h"
#include "tools/art/palette.h"

namespace art {

using namespace pal;

namespace {

// Walk frames.

void Fedora(Canvas& c, const Look& l, int hx, int hy, View) {
    // The view is ignored, so one shape serves front, back and side; the parameter is there to fit
    // the hat pointer in Features. Order matters: the crown covers the middle of the brim, then
    // crease and band go over the crown. The band takes rows hy - 7 and hy - 6, the crown's last
    // two.
    const Palette& p = l.colour;
    c.FillEllipse(hx + 0.5f, hy - 4.5f, 10.5f, 2.2f, p.hatShade);  // brim
    c.FillRect(hx - 6, hy - 11, 13, 6, p.hat);                     // crown
    // One pixel narrower at each end than the crown below it, which rounds the top corners.
    c.FillRect(hx - 5, hy - 12, 11, 1, p.hat);
    c.FillRect(hx - 1, hy - 12, 2, 2, p.hatShade);  // the crease
    c.FillRect(hx - 6, hy - 7, 13, 2, p.band);
}

void HairFront(Canvas& c, const Look& l, int hx, int hy) {
    const Palette& p = l.colour;
    // The fringe ends on row hy - 3, where both side locks begin, so they join without a gap.
    // Together they span hx - 8 to hx + 8, even about the head's centre.
    c.FillRect(hx - 7, hy - 5, 15, 3, p.hair);
    c.FillRect(hx - 8, hy - 3, 2, 8, p.hair);
    c.FillRect(hx + 7, hy - 3, 2, 8, p.hair);
}

void FaceFront(Canvas& c, const Look& l, int hx, int hy) {
    c.Put(hx - 5, hy + 4, kRed1);  // rosy cheeks
    c.Put(hx + 6, hy + 4, kRed1);
    c.FillRect(hx - 1, hy + 4, 3, 1, l.colour.skinShade);
}

void HeadBack(Canvas& c, const Look& l, int hx, int hy) {
    c.FillRect(hx - 1, hy + 5, 3, 5, l.colour.hair);  // ponytail
    // Painted after the tail because it replaces the tail's top row; four of the five rows stay
    // hair.
    c.FillRect(hx - 1, hy + 5, 3, 1, l.colour.band);
}

// Profile frames are drawn facing right, so the back of the head is on the left and the hair's
// ellipse sits 2.5 pixels that way.
void HairSide(Canvas& c, const Look& l, int hx, int hy) {
    c.FillEllipse(hx - 2.5f, hy - 0.5f, 5.0f, 6.0f, l.colour.hair);
    c.FillRect(hx - 5, hy - 6, 11, 3, l.colour.hair);
}

void FaceSide(Canvas& c, const Look& l, int hx, int hy) {
    c.FillRect(hx - 8, hy + 1, 3, 6, l.colour.hair);  // ponytail
    c.FillRect(hx - 7, hy + 1, 2, 1, l.colour.band);
    c.Put(hx + 5, hy + 4, kRed1);
}

// Neckerchief, belt and buckle in front; the satchel hangs behind.
void Outfit(Canvas& c, const Look& l, const Torso& t, View view) {
    const Palette& p = l.colour;
    // Columns are fixed within the 32-pixel frame, while rows are measured from the torso, so the
    // outfit follows the body up and down but not sideways.
    switch (view) {
        case View::kFront:
            // The strap goes first so the neckerchief can lie over its upper part. Its lower end
            // lands on the belt's row in the same colour, and the buckle must follow the belt to
            // stay visible.
            c.Line(11, t.top, 20, t.hip - 3, p.boots);  // satchel strap
            c.FillRect(12, t.top, 8, 2, p.trim);        // neckerchief
            c.FillRect(11, t.hip - 3, 10, 1, p.boots);
            c.Put(16, t.hip - 3, kGold1);  // buckle
            break;
        case View::kBack:
            c.FillRect(18, t.top + 3, 5, 5, p.boots);
            c.FillRect(18, t.top + 3, 5, 1, Mix(p.boots, kWhite, 0.25f));
            break;
        case View::kSide:
            c.FillRect(16, t.top, 5, 2, p.trim);
            c.FillRect(10, t.top + 5, 4, 5, p.boots);  // satchel
            c.FillRect(12, t.hip - 3, 9, 1, p.boots);  // belt
            break;
    }
}

// Larger pictures.

void BustHair(Canvas& f, const Look& l, const Bust& b) {
    // Offsets are shares of the head's radius, so the hair scales with the picture. At r = 20 the
    // ellipse is centred 11 pixels right of the head's centre and reaches 25, leaving about 5
    // showing past the head that is drawn over it.
    const float cx = b.cx, cy = b.cy, r = b.r;
    f.FillEllipse(cx + 0.55f * r, cy + 0.1f * r, 0.7f * r, 0.95f * r, l.colour.hair);
    f.FillPolygon({{cx + 0.7f * r, cy},
                   {cx + 1.35f * r, cy + 0.6f * r},
                   {cx + 1.1f * r, cy + 1.7f * r},
                   {cx + 0.6f * r, cy + 0.8f * r}},
                  l.colour.hair);  // ponytail
}

void BustFace(Canvas& f, const Look& l, const Bust& b, Mood mood) {
    const float cx = b.cx, cy = b.cy, r = b.r;
    // The eyes come before the bangs, so hair falls over them wherever the two meet.
    Eye(f, b.eye1, b.eyeY, r, mood, l.colour.iris);
    Eye(f, b.eye2, b.eyeY, r, mood, l.colour.iris);
    f.FillEllipse(b.eye1 - 0.05f * r, cy + 0.45f * r, 0.14f * r, 0.08f * r, WithAlpha(kRed1, 150));
    f.FillEllipse(b.eye2 + 0.1f * r, cy + 0.45f * r, 0.14f * r, 0.08f * r, WithAlpha(kRed1, 150));
    // Bangs sweeping to the right.
    f.FillPolygon({{cx - 1.0f * r, cy - 0.3f * r},
                   {cx - 0.7f * r, cy - 0.95f * r},
                   {cx + 0.6f * r, cy - 0.95f * r},
                   {cx + 1.0f * r, cy - 0.1f * r},
                   {cx + 0.5f * r, cy - 0.45f * r},
                   {cx - 0.2f * r, cy - 0.4f * r}},
                  l.colour.hair);
    Mouth(f, cx - 0.25f * r, cy + 0.6f * r, r, mood);
}

void BustFedora(Canvas& f, const Look& l, const Bust& b) {
    const Palette& p = l.colour;
    const float cx = b.cx, cy = b.cy, r = b.r;
    // The crown's base, at cy - 0.65r, lies close to the brim's middle row, so the brim's lower
    // half stays visible once the crown is painted over it.
    f.FillEllipse(cx + 0.05f * r, cy - 0.62f * r, 1.45f * r, 0.3f * r, p.hatShade);
    // The middle top point is lower than its neighbours (1.3r above the centre against 1.45r),
    // which makes the pinched dent.
    f.FillPolygon({{cx - 0.75f * r, cy - 0.65f * r},
                   {cx - 0.65f * r, cy - 1.45f * r},
                   {cx + 0.05f * r, cy - 1.3f * r},
                   {cx + 0.75f * r, cy - 1.45f * r},
                   {cx + 0.85f * r, cy - 0.65f * r}},
                  p.hat);
    // The width of 1.6r matches the crown's base, from -0.75r to +0.85r. The height is cut to
    // whole pixels but kept at 2 or more: r = 20 gives 4, while r = 9 would give 1 and is raised
    // to 2.
    f.FillRect(static_cast<int>(cx - 0.75f * r), static_cast<int>(cy - 0.95f * r),
               static_cast<int>(1.6f * r), std::max(2, static_cast<int>(0.2f * r)), p.band);
}

// Open collar with a red neckerchief, satchel strap, a pocket.
void BustOutfit(Canvas& c, const Look& l, const Bust& b) {
    const Palette& p = l.colour;
    const float cx = b.cx, r = b.r, sy = b.shoulderY;
    c.FillPolygon({{cx - 0.5f * r, sy}, {cx + 0.55f * r, sy}, {cx, sy + 0.75f * r}}, p.trim);
    // The hanging ends start at 0.3r, above the triangle's tip at 0.75r, so the two shapes overlap
    // and read as one cloth.
    c.FillPolygon({{cx - 0.15f * r, sy + 0.3f * r},
                   {cx + 0.15f * r, sy + 0.3f * r},
                   {cx + 0.3f * r, sy + 1.0f * r},
                   {cx, sy + 0.9f * r}},
                  p.trim);
    // The strap's thickness comes from parallel lines, each one pixel further right: 4 of them at
    // r = 20, and at least 2 for small pictures.
    for (int w = 0; w < std::max(2, static_cast<int>(0.22f * r)); ++w)
        c.Line(static_cast<int>(cx + 1.0f * r) + w, static_cast<int>(sy),
               static_cast<int>(cx - 1.2f * r) + w, static_cast<int>(sy + 3.2f * r), p.boots);
    c.StrokeRect(static_cast<int>(cx - 1.1f * r), static_cast<int>(sy + 0.9f * r),
                 static_cast<int>(0.5f * r), static_cast<int>(0.45f * r), p.topShade);
}

// Sandstone blocks of an old temple.
void Temple(Canvas& c, const Look& l) {
    const int w = c.Width(), h = c.Height();
    // Only the joints are painted here, so whatever the canvas already holds shows through as the
    // faces of the blocks.
    Rgba joint = Mix(l.colour.backdropBottom, kInk, 0.25f);
    for (int y = 0; y < h; y += 12) {
        c.FillRect(0, y, w, 1, joint);
        // Odd courses start their upright joints at 0 and even ones at 10, half of the 20-pixel
        // block, so joints never line up between neighbouring courses: row 0 has 10, 30, 50 and
        // row 12 has 0, 20, 40.
        for (int x = (y / 12) % 2 ? 0 : 10; x < w; x += 20) c.FillRect(x, y, 1, 12, joint);
    }
}

}  // namespace

// The record is built on the first call and lives until the program ends, so callers may keep the
// reference. Members not named here keep their defaults from looks.h: no long coat or peg leg, a
// cut gem instead of a coin, and null behind and bustBehind steps. Designated initialisers must
// stay in declaration order. The order of facings given to StrideRows sets the order of the walk
// rows, which differs from the order of the Facing enum.
const Look& Jill() {
    static const Look look{
        .key = "jill",
        .frameH = 40,
        .colour = {.skin = kSkin,
                   .skinShade = kSkinShade,
                   .hair = Rgb(150, 74, 40),
                   .hairShade = kBrown3,
                   .hat = kBrown2,
                   .hatShade = kBrown3,
                   .band = kRed2,
                   .top = kKhaki,
                   .topShade = kKhakiShade,
                   .trim = kRed1,
                   .sleeve = kKhakiShade,  // rolled-up sleeves
                   .hand = kSkin,
                   .legs = kOlive,
                   .boots = kBrown3,
                   .iris = kGreen2,
                   .backdropTop = Rgb(240, 190, 110),
                   .backdropBottom = Rgb(170, 96, 60)},
        .earX = -2,
        .prize = {.light = kGreen1, .dark = kGreen2},  // an emerald
        .walk = StrideRows({Facing::kDown, Facing::kRight, Facing::kLeft, Facing::kUp}),
        .draw = {.hat = Fedora,
                 .hairFront = HairFront,
                 .faceFront = FaceFront,
                 .headBack = HeadBack,
                 .hairSide = HairSide,
                 .faceSide = FaceSide,
                 .outfit = Outfit,
                 .bustHair = BustHair,
                 .bustFace = BustFace,
                 .bustHat = BustFedora,
                 .bustOutfit = BustOutfit,
                 .backdrop = Temple}};
    return look;
}

}  // namespace art
