// The phantom thief: slicked black hair, a top hat, a tailcoat over a white
// shirt, a purple cape with a red lining, a white domino mask and a gold
// monocle; stars and rooftops behind him.
#include <algorithm>
#include <cstdint>

#include "tools/art/art_util.h"
#include "tools/art/bust.h"
#include "tools/art/looks.h"
#include "tools/art/palette.h"

namespace art {

using namespace pal;

namespace {

// Highlights on the hat's crown, kept outside the palette: recolouring the hat leaves them as they
// are.
constexpr Rgba kSheen = Rgb(70, 66, 90);
constexpr Rgba kBustSheen = Rgb(80, 76, 100);

// Walk frames.

void TopHat(Canvas& c, const Look& l, int hx, int hy, View) {
    const Palette& p = l.colour;
    // The crown covers columns hx - 5 to hx + 5, so its middle lies at hx + 0.5, and the brim is
    // centred there. The brim goes first because the crown overlaps its upper rows.
    c.FillEllipse(hx + 0.5f, hy - 5.5f, 9.5f, 1.8f, p.hatShade);
    c.FillRect(hx - 5, hy - 13, 11, 8, p.hat);
    c.FillRect(hx - 5, hy - 8, 11, 2, p.band);
    c.FillRect(hx - 4, hy - 12, 1, 3, kSheen);
}

void HairFront(Canvas& c, const Look& l, int hx, int hy) {
    c.FillRect(hx - 7, hy - 5, 15, 3, l.colour.hair);
    c.FillRect(hx - 7, hy - 2, 2, 3, l.colour.hair);
    c.FillRect(hx + 6, hy - 2, 2, 3, l.colour.hair);
    // Painted after the side locks, whose inner columns it covers. In the rows they share, one
    // column of hair stays visible on each side, at hx - 7 and hx + 7.
    c.FillRect(hx - 6, hy - 1, 13, 4, kWhite);  // the white domino mask
}

void FaceFront(Canvas& c, const Look& l, int hx, int hy) {
    c.StrokeEllipse(hx + 4, hy + 1.5f, 2.0f, 2.0f, kGold1);  // monocle
    c.FillRect(hx - 1, hy + 5, 3, 1, l.colour.skinShade);
}

// The mask's ribbon, knotted at the back.
void HeadBack(Canvas& c, const Look&, int hx, int hy) {
    c.FillRect(hx - 1, hy + 1, 3, 2, kWhite);
    // The ribbon's two ends splay out by one column per row, from hx ± 1 to hx ± 2.
    c.Put(hx - 1, hy + 3, kWhite);
    c.Put(hx + 1, hy + 3, kWhite);
    c.Put(hx - 2, hy + 4, kWhite);
    c.Put(hx + 2, hy + 4, kWhite);
}

// Worn slicked close, so more of his face shows.
void HairSide(Canvas& c, const Look& l, int hx, int hy) {
    // Side frames look to the right: the bulk of the hair sits left of hx, and the mask, eye and
    // moustache of FaceSide sit right of it.
    c.FillEllipse(hx - 4.0f, hy - 1.5f, 3.2f, 4.6f, l.colour.hair);
    c.FillRect(hx - 5, hy - 6, 9, 2, l.colour.hair);
    c.FillRect(hx - 1, hy - 4, 1, 3, l.colour.hair);  // sideburn
}

void FaceSide(Canvas& c, const Look& l, int hx, int hy) {
    const Palette& p = l.colour;
    // A narrow domino mask round the eye, its ribbon running back.
    c.FillRect(hx + 2, hy - 1, 5, 3, kWhite);
    c.FillRect(hx, hy, 2, 1, kWhite);
    c.FillRect(hx + 4, hy, 1, 2, kInk);  // eye
    c.Put(hx + 6, hy, kGold1);           // the monocle's glint
    // The chain skips row hy + 3, which the moustache fills, and shows again one row below.
    c.Put(hx + 6, hy + 2, kGold3);       // and its chain
    c.Put(hx + 5, hy + 4, kGold3);
    c.FillRect(hx + 4, hy + 3, 3, 1, p.hair);  // a trim moustache
    c.Put(hx + 7, hy + 2, p.hair);
    c.Put(hx + 4, hy + 5, p.skinShade);  // mouth
}

// The cape behind his shoulders; from behind it shows its outside and a
// fold, from the front its lining at the hem.
void Cape(Canvas& c, const Look& l, const Torso& t, View view) {
    const Palette& p = l.colour;
    // Only the height follows the torso. The columns are fixed, and the front and back shapes are
    // symmetric about x = 16, so a body centred elsewhere would need new numbers.
    const float top = static_cast<float>(t.top), b = static_cast<float>(t.bottom);
    if (view == View::kSide) {  // flowing behind
        c.FillPolygon({{14.f, top}, {19.f, top}, {13.f, b - 4}, {6.f, b - 5}}, p.band);
        c.FillRect(7, t.bottom - 6, 4, 1, kRed2);
        return;
    }
    const bool back = view == View::kBack;
    c.FillPolygon({{9.f, top}, {23.f, top}, {26.f, b - 3}, {6.f, b - 3}},
                  back ? p.band : p.topShade);
    if (back) {
        // Starts one row below the top and ends level with the hem at bottom - 3: with top 20 and
        // bottom 36 it fills 12 rows, 21 to 32.
        c.FillRect(15, t.top + 1, 2, t.bottom - 4 - t.top, Mix(p.band, kInk, 0.3f));  // a fold
    } else {
        c.FillRect(7, t.bottom - 5, 3, 2, kRed2);
        c.FillRect(22, t.bottom - 5, 3, 2, kRed2);
    }
}

// White shirt front and red bow tie.
void Outfit(Canvas& c, const Look&, const Torso& t, View view) {
    // The back view matches neither branch and gets no shirt. The shirt stops two rows above the
    // hip, and the tie is painted over its first row.
    if (view == View::kFront) {
        c.FillRect(14, t.top, 4, t.hip - t.top - 2, kWhite);
        c.FillRect(14, t.top, 4, 1, kRed1);
    } else if (view == View::kSide) {
        c.FillRect(18, t.top, 3, t.hip - t.top - 2, kWhite);
        c.Put(20, t.top, kRed1);
    }
}

// Larger pictures.

// Slick black hair, the white domino mask, the monocle.
void BustFace(Canvas& f, const Look& l, const Bust& b, Mood mood) {
    const Palette& p = l.colour;
    // Everything on the bust is a multiple of r measured from the head's centre, so one set of
    // numbers serves any picture size.
    const float cx = b.cx, cy = b.cy, r = b.r;
    f.FillPolygon({{cx - 1.0f * r, cy - 0.25f * r},
                   {cx - 0.8f * r, cy - 0.9f * r},
                   {cx + 0.8f * r, cy - 0.9f * r},
                   {cx + 1.0f * r, cy + 0.2f * r},
                   {cx + 0.7f * r, cy - 0.4f * r}},
                  p.hair);
    // The mask is lopsided, reaching 1.02 r left of centre but only 0.7 r right. Its lower edge
    // rises to 0.18 r at x = -0.3 r, a notch between the two lobes. The fill is opaque, so the
    // eyes have to come after it.
    f.FillPolygon({{cx - 1.02f * r, cy - 0.2f * r},
                   {cx + 0.7f * r, cy - 0.25f * r},
                   {cx + 0.62f * r, cy + 0.35f * r},
                   {cx - 0.2f * r, cy + 0.3f * r},
                   {cx - 0.3f * r, cy + 0.18f * r},
                   {cx - 0.9f * r, cy + 0.35f * r}},
                  kWhite);
    // Eyes a little smaller behind the mask.
    Eye(f, b.eye1, b.eyeY, r * 0.85f, mood, p.iris);
    Eye(f, b.eye2, b.eyeY, r * 0.85f, mood, p.iris);
    // The extra pixel keeps the ring open on small busts: r = 20 gives a radius of 6.2, r = 5
    // gives 2.3.
    f.StrokeEllipse(b.eye2, b.eyeY, 0.26f * r + 1, 0.26f * r + 1, kGold1);
    // The chain begins by the ring's lower right but ends relative to cy, so moving the eyes
    // changes its length and not where it stops.
    f.Line(static_cast<int>(b.eye2 + 0.2f * r), static_cast<int>(b.eyeY + 0.3f * r),
           static_cast<int>(b.eye2 + 0.35f * r), static_cast<int>(cy + 1.2f * r), kGold2);
    // Mood reaches only the eyes and the mouth; hair, mask and monocle are the same in each
    // expression.
    Mouth(f, cx - 0.2f * r, cy + 0.62f * r, r, mood);
}

void BustTopHat(Canvas& f, const Look& l, const Bust& b) {
    const Palette& p = l.colour;
    const float cx = b.cx, cy = b.cy, r = b.r;
    f.FillEllipse(cx + 0.05f * r, cy - 0.72f * r, 1.25f * r, 0.22f * r, p.hatShade);
    // The crown's foot lands near the brim's centre line: with r = 20 it is 30 wide and 24 high,
    // starts at cy - 38 and ends at cy - 14, against a brim centred at cy - 14.4.
    f.FillRect(static_cast<int>(cx - 0.72f * r), static_cast<int>(cy - 1.9f * r),
               static_cast<int>(1.5f * r), static_cast<int>(1.2f * r), p.hat);
    // Truncation would thin the band and the sheen on small busts. At r = 8 the band comes to 1
    // and is raised to 2; the sheen comes to 0 and is raised to 1.
    f.FillRect(static_cast<int>(cx - 0.72f * r), static_cast<int>(cy - 1.05f * r),
               static_cast<int>(1.5f * r), std::max(2, static_cast<int>(0.22f * r)), p.band);
    f.FillRect(static_cast<int>(cx - 0.55f * r), static_cast<int>(cy - 1.8f * r),
               std::max(1, static_cast<int>(0.12f * r)), static_cast<int>(0.6f * r), kBustSheen);
}

// The cape and its high collar.
void BustCape(Canvas& c, const Look& l, const Bust& b) {
    const float cx = b.cx, cy = b.cy, r = b.r, bottom = b.bottom;
    c.FillPolygon({{cx - 1.5f * r, cy + 0.2f * r},
                   {cx + 1.7f * r, cy - 0.1f * r},
                   {cx + 2.4f * r, bottom},
                   {cx - 2.2f * r, bottom}},
                  l.colour.band);
    // The lining lies inside the cape's outline, so a border of band colour stays visible, 0.3 r
    // wide at the collar and 0.4 r at the bottom. Swapping the two fills would hide the red.
    c.FillPolygon({{cx - 1.2f * r, cy + 0.5f * r},
                   {cx + 1.4f * r, cy + 0.3f * r},
                   {cx + 2.0f * r, bottom},
                   {cx - 1.8f * r, bottom}},
                  kRed2);
}

// White shirt front, red bow tie, tail-coat lapels.
void BustOutfit(Canvas& c, const Look&, const Bust& b) {
    const float cx = b.cx, r = b.r, sy = b.shoulderY;
    c.FillPolygon({{cx - 0.5f * r, sy}, {cx + 0.5f * r, sy}, {cx, sy + 1.8f * r}}, kWhite);
    // The bow narrows from 0.35 r at its ends to 0.05 r in the middle: 7 pixels and 1 pixel at r =
    // 20.
    c.FillPolygon({{cx - 0.4f * r, sy + 0.05f * r},
                   {cx, sy + 0.2f * r},
                   {cx + 0.4f * r, sy + 0.05f * r},
                   {cx + 0.4f * r, sy + 0.4f * r},
                   {cx, sy + 0.25f * r},
                   {cx - 0.4f * r, sy + 0.4f * r}},
                  kRed1);
    c.FillRect(static_cast<int>(cx - 0.05f * r), static_cast<int>(sy + 0.7f * r), 1, 1, kInk);
    c.FillRect(static_cast<int>(cx - 0.05f * r), static_cast<int>(sy + 1.1f * r), 1, 1, kInk);
}

// Stars, a crescent moon and rooftops.
void Rooftops(Canvas& c, const Look& l) {
    const int w = c.Width(), h = c.Height();
    for (std::uint32_t i = 0; i < 40; ++i) {
        std::uint32_t v = Scatter(i * 7919U + static_cast<std::uint32_t>(w));
        // One hash supplies all three values: the remainder by w gives the column, the bits from
        // 12 up give a row in the upper half, and the top four bits give an alpha from 120 to 240.
        // Both divisors must be nonzero, so the canvas needs a height of at least 2.
        c.Put(static_cast<int>(v % w), static_cast<int>((v >> 12) % (h / 2)),
              WithAlpha(kWhite, 120 + static_cast<int>(v >> 28) * 8));
    }
    c.FillEllipse(w * 0.72f, h * 0.16f, 8, 8, kGold1);
    // A second disc in the sky's top colour, shifted right and up, bites the full moon into a
    // crescent. It reads backdropTop, so the bite follows a change of that colour.
    c.FillEllipse(w * 0.72f + 4, h * 0.16f - 2, 7, 7, l.colour.backdropTop);
    int y0 = h * 3 / 4;
    for (int x = 0; x < w; x += 16) {
        // Each 16-pixel block rises 0 to 17 pixels above the three-quarter line: with h = 120 the
        // roofs lie between rows 73 and 90. The window hangs from top, so it moves with its roof.
        int top = y0 - static_cast<int>(Scatter(x) % 18);
        c.FillRect(x, top, 16, h - top, Rgb(18, 14, 34));
        c.FillRect(x + 5, top + 6, 2, 3, WithAlpha(kGold1, 180));
    }
}

}  // namespace

// The table is built on the first call and shared afterwards, so the reference stays valid until
// the program ends. Some colours serve twice: band paints both the hat's ribbon and the cape, and
// hair also paints the moustache. Designated initialisers must keep the order in which the members
// are declared.
const Look& Thief() {
    static const Look look{
        .key = "thief",
        .frameH = 40,
        .colour = {.skin = kSkin,
                   .skinShade = kSkinShade,
                   .hair = Rgb(40, 36, 56),
                   .hairShade = Rgb(24, 20, 36),
                   .hat = Rgb(34, 30, 44),
                   .hatShade = Rgb(18, 16, 26),
                   .band = kViolet,
                   .top = Rgb(48, 44, 64),
                   .topShade = Rgb(30, 28, 42),
                   .trim = kWhite,
                   .sleeve = Rgb(48, 44, 64),
                   .hand = kWhite,  // gloved
                   .legs = Rgb(96, 92, 112),
                   .boots = Rgb(20, 18, 26),
                   .iris = kDusk,
                   .backdropTop = Rgb(90, 70, 150),
                   .backdropBottom = Rgb(26, 22, 52)},
        .faceY = 19.5f,                                             // under the tall hat
        .prize = {.light = kBlue1, .dark = kBlue2, .size = 0.55f},  // a large diamond
        .walk = StrideRows({Facing::kDown, Facing::kRight, Facing::kUp, Facing::kLeft}),
        .draw = {.hat = TopHat,
                 .hairFront = HairFront,
                 .faceFront = FaceFront,
                 .headBack = HeadBack,
                 .hairSide = HairSide,
                 .faceSide = FaceSide,
                 .behind = Cape,
                 .outfit = Outfit,
                 .bustFace = BustFace,
                 .bustHat = BustTopHat,
                 .bustBehind = BustCape,
                 .bustOutfit = BustOutfit,
                 .backdrop = Rooftops}};
    return look;
}

}  // namespace art
