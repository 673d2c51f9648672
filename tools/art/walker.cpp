#include "tools/art/walker.h"

#include <algorithm>
#include <cmath>

#include "tools/art/art_util.h"
#include "tools/art/palette.h"

namespace art {

using namespace pal;

namespace {

int Round(float v) {
    return static_cast<int>(std::lround(v));
}

// Hats sit on a head whose centre is (hx, hy); side = true draws the profile.
void DrawHat(Canvas& c, const Look& l, int hx, int hy, bool side, bool back) {
    switch (l.who) {
        case Who::kJill:
            c.FillEllipse(hx + 0.5f, hy - 4.5f, 10.5f, 2.2f, l.hatShade);  // brim
            c.FillRect(hx - 6, hy - 11, 13, 6, l.hat);                     // crown
            c.FillRect(hx - 5, hy - 12, 11, 1, l.hat);
            c.FillRect(hx - 1, hy - 12, 2, 2, l.hatShade);  // the crease
            c.FillRect(hx - 6, hy - 7, 13, 2, l.band);
            break;
        case Who::kCapn: {
            if (side) {
                // Tricorn in profile: a boat-shaped brim, high at the back and
                // pointing forward, the crown showing above its middle.
                c.FillEllipse(hx - 0.5f, hy - 11.0f, 5.5f, 3.5f, l.hatShade);
                std::vector<Pt> brim = {{hx - 11.f, hy - 15.f}, {hx - 7.f, hy - 11.f},
                                        {hx - 1.f, hy - 9.f},   {hx + 6.f, hy - 10.f},
                                        {hx + 11.f, hy - 12.f}, {hx + 13.f, hy - 7.f},
                                        {hx + 8.f, hy - 5.f},   {hx - 7.f, hy - 5.f}};
                c.FillPolygon(brim, l.hat);
                c.Line(hx - 11, hy - 15, hx - 7, hy - 11, l.band);
                c.Line(hx - 7, hy - 11, hx - 1, hy - 9, l.band);
                c.Line(hx - 1, hy - 9, hx + 6, hy - 10, l.band);
                c.Line(hx + 6, hy - 10, hx + 11, hy - 12, l.band);
                c.FillRect(hx + 1, hy - 8, 2, 2, kPaper);  // the skull badge, side on
                c.Put(hx + 1, hy - 7, l.hat);
                break;
            }
            // Tricorn: a wide dark wedge, gold trim, a skull badge on the front.
            std::vector<Pt> brim = {{hx - 12.f, hy - 5.f},  {hx - 7.f, hy - 15.f},
                                    {hx + 0.5f, hy - 12.f}, {hx + 8.f, hy - 15.f},
                                    {hx + 13.f, hy - 5.f},  {hx + 0.5f, hy - 7.f}};
            c.FillPolygon(brim, l.hat);
            c.FillRect(hx - 7, hy - 13, 15, 7, l.hat);
            c.Line(hx - 12, hy - 5, hx + 0, hy - 7, l.band);
            c.Line(hx + 1, hy - 7, hx + 13, hy - 5, l.band);
            if (!back) {
                c.FillRect(hx - 1, hy - 12, 3, 3, kPaper);
                c.Put(hx - 1, hy - 11, l.hat);
                c.Put(hx + 1, hy - 11, l.hat);
            }
            break;
        }
        case Who::kThief:
            c.FillEllipse(hx + 0.5f, hy - 5.5f, 9.5f, 1.8f, l.hatShade);
            c.FillRect(hx - 5, hy - 13, 11, 8, l.hat);
            c.FillRect(hx - 5, hy - 8, 11, 2, l.band);
            c.FillRect(hx - 4, hy - 12, 1, 3, Rgb(70, 66, 90));  // sheen
            break;
    }
}

void DrawFaceFront(Canvas& c, const Look& l, int hx, int hy) {
    c.FillEllipse(hx + 0.5f, hy + 0.5f, 7.5f, 7.0f, l.skin);
    c.FillRect(hx - 6, hy + 4, 13, 2, l.skinShade);
    c.FillEllipse(hx + 0.5f, hy + 0.5f, 7.5f, 6.0f, l.skin);
    // Hair framing the face.
    switch (l.who) {
        case Who::kJill:
            c.FillRect(hx - 7, hy - 5, 15, 3, l.hair);
            c.FillRect(hx - 8, hy - 3, 2, 8, l.hair);
            c.FillRect(hx + 7, hy - 3, 2, 8, l.hair);
            break;
        case Who::kCapn:
            c.FillRect(hx - 7, hy - 5, 15, 2, l.hair);
            // Beard hangs below the chin.
            c.FillEllipse(hx + 0.5f, hy + 6.5f, 6.5f, 4.5f, l.hair);
            c.FillRect(hx - 2, hy + 4, 5, 1, kInk);  // mouth in the beard
            break;
        case Who::kThief:
            c.FillRect(hx - 7, hy - 5, 15, 3, l.hair);
            c.FillRect(hx - 7, hy - 2, 2, 3, l.hair);
            c.FillRect(hx + 6, hy - 2, 2, 3, l.hair);
            // The white domino mask.
            c.FillRect(hx - 6, hy - 1, 13, 4, kWhite);
            break;
    }
    // Eyes: two dark columns with a light glint.
    c.FillRect(hx - 4, hy, 2, 3, kInk);
    c.FillRect(hx + 3, hy, 2, 3, kInk);
    c.Put(hx - 4, hy, kWhite);
    c.Put(hx + 3, hy, kWhite);
    if (l.who == Who::kThief) c.StrokeEllipse(hx + 4, hy + 1.5f, 2.0f, 2.0f, kGold1);  // monocle
    if (l.who == Who::kCapn) {  // the eye patch, its strap slanting across the brow
        c.FillRect(hx + 2, hy - 1, 4, 4, kInk);
        c.Put(hx + 3, hy, kGrey3);
        c.Line(hx - 7, hy - 4, hx + 2, hy - 1, kInk);
        c.Line(hx + 5, hy - 1, hx + 7, hy - 2, kInk);
    }
    if (l.who == Who::kJill) {
        c.Put(hx - 5, hy + 4, kRed1);
        c.Put(hx + 6, hy + 4, kRed1);
        c.FillRect(hx - 1, hy + 4, 3, 1, l.skinShade);
    }
    if (l.who == Who::kThief) c.FillRect(hx - 1, hy + 5, 3, 1, l.skinShade);
}

void DrawHeadBack(Canvas& c, const Look& l, int hx, int hy) {
    c.FillEllipse(hx + 0.5f, hy + 0.5f, 7.5f, 7.0f, l.hair);
    c.FillRect(hx - 7, hy + 3, 15, 2, l.hairShade);
    c.FillEllipse(hx + 0.5f, hy, 7.0f, 6.0f, l.hair);
    if (l.who == Who::kJill) {  // ponytail
        c.FillRect(hx - 1, hy + 5, 3, 5, l.hair);
        c.FillRect(hx - 1, hy + 5, 3, 1, l.band);
    }
    if (l.who == Who::kCapn) c.Line(hx - 7, hy + 1, hx + 7, hy - 1, kInk);  // patch strap
    if (l.who == Who::kThief) {  // the mask's ribbon, knotted at the back
        c.FillRect(hx - 1, hy + 1, 3, 2, kWhite);
        c.Put(hx - 1, hy + 3, kWhite);
        c.Put(hx + 1, hy + 3, kWhite);
        c.Put(hx - 2, hy + 4, kWhite);
        c.Put(hx + 2, hy + 4, kWhite);
    }
}

void DrawHeadSide(Canvas& c, const Look& l, int hx, int hy) {
    c.FillEllipse(hx + 0.5f, hy + 0.5f, 7.0f, 7.0f, l.skin);
    const bool thief = l.who == Who::kThief;
    // Hair at the back of the head (left side when facing right); the thief
    // wears his slicked close, so more of his face shows.
    if (thief) {
        c.FillEllipse(hx - 4.0f, hy - 1.5f, 3.2f, 4.6f, l.hair);
        c.FillRect(hx - 5, hy - 6, 9, 2, l.hair);
        c.FillRect(hx - 1, hy - 4, 1, 3, l.hair);  // sideburn
    } else if (l.who == Who::kCapn) {
        // Long ghostly locks down the back, clear of the face.
        c.FillEllipse(hx - 4.0f, hy + 0.5f, 3.6f, 6.5f, l.hair);
        c.FillRect(hx - 5, hy - 6, 9, 2, l.hair);
        c.Put(hx - 6, hy + 2, l.hairShade);
        c.Put(hx - 5, hy + 4, l.hairShade);
    } else {
        c.FillEllipse(hx - 2.5f, hy - 0.5f, 5.0f, 6.0f, l.hair);
        c.FillRect(hx - 5, hy - 6, 11, 3, l.hair);
    }
    c.FillRect(hx + 6, hy + 1, 2, 2, l.skin);  // nose
    c.FillRect(hx + 3, hy, 2, 3, kInk);        // eye
    c.Put(hx + 3, hy, kWhite);
    c.FillRect(l.who == Who::kJill ? hx - 2 : hx - 3, hy + 1, 2, 3, l.skinShade);  // ear
    switch (l.who) {
        case Who::kJill:
            c.FillRect(hx - 8, hy + 1, 3, 6, l.hair);  // ponytail
            c.FillRect(hx - 7, hy + 1, 2, 1, l.band);
            c.Put(hx + 5, hy + 4, kRed1);
            break;
        case Who::kCapn:
            c.FillEllipse(hx + 3.0f, hy + 7.0f, 4.5f, 3.5f, l.hair);  // beard
            c.FillRect(hx + 3, hy + 4, 4, 1, l.hairShade);            // its moustache
            // The eye patch over the eye we see, its strap running back over the ear.
            c.FillRect(hx + 2, hy - 1, 4, 4, kInk);
            c.Put(hx + 3, hy, kGrey3);
            c.Line(hx + 2, hy - 1, hx - 6, hy - 4, kInk);
            c.FillRect(hx + 7, hy + 1, 1, 2, l.skin);  // a long nose
            break;
        case Who::kThief:
            // A narrow domino mask round the eye, its ribbon running back.
            c.FillRect(hx + 2, hy - 1, 5, 3, kWhite);
            c.FillRect(hx, hy, 2, 1, kWhite);
            c.FillRect(hx + 4, hy, 1, 2, kInk);  // eye
            c.Put(hx + 6, hy, kGold1);           // the monocle's glint
            c.Put(hx + 6, hy + 2, kGold3);       // and its chain
            c.Put(hx + 5, hy + 4, kGold3);
            c.FillRect(hx + 4, hy + 3, 3, 1, l.hair);  // a trim moustache
            c.Put(hx + 7, hy + 2, l.hair);
            c.Put(hx + 4, hy + 5, l.skinShade);  // mouth
            break;
    }
}

// The gait of one leg: x runs from behind (-1) to ahead (+1) while the foot
// is up (lift > 0), and back while it is planted.
struct LegPose {
    float x, lift;
};

constexpr float kTwoPi = 2 * kPi;

LegPose LegAt(float phase) {
    if (phase < 0) return {0, 0};
    float a = kTwoPi * phase;
    return {-std::cos(a), std::max(0.0f, std::sin(a))};
}

// Body in front or back view; b = bottom row. Leg A is the figure's right.
void DrawBodyFront(Canvas& c, const Look& l, int b, float phase, int bob, bool back) {
    LegPose a = LegAt(phase), o = LegAt(phase < 0 ? phase : phase + 0.5f);
    int hip = b - 8;
    bool capn = l.who == Who::kCapn;
    // Legs with boots; the captain has a peg on his left. A raised foot is
    // also drawn a little shorter, as it swings towards or away from us.
    for (int side = 0; side < 2; ++side) {
        int x = side == 0 ? 12 : 17;
        LegPose p = side == 0 ? a : o;
        int lift = Round(3.0f * p.lift);
        int foot = b - lift;
        bool peg = capn && side == 0;
        if (peg) {
            c.FillRect(x + 1, hip, 2, foot - hip + 1, kBrown2);
            c.Put(x + 1, foot, kBrown3);
            c.Put(x + 2, foot, kBrown3);
        } else {
            c.FillRect(x, hip, 3, foot - hip - 1, l.legs);
            c.FillRect(x, hip, 1, foot - hip - 1, Mix(l.legs, kInk, 0.3f));
            c.FillRect(x - (side == 0 ? 1 : 0), foot - 2, 4, 3, l.boots);
            c.FillRect(x - (side == 0 ? 1 : 0), foot - 2, 4, 1, Mix(l.boots, kWhite, 0.25f));
        }
    }
    int top = b - 17 + bob;
    // Cape behind the thief's shoulders.
    if (l.who == Who::kThief) {
        c.FillPolygon(
            {{9.f, float(top)}, {23.f, float(top)}, {26.f, float(b - 3)}, {6.f, float(b - 3)}},
            back ? l.band : l.topShade);
        if (back) {
            c.FillRect(15, top + 1, 2, b - 4 - top, Mix(l.band, kInk, 0.3f));  // a fold
        } else {
            c.FillRect(7, b - 5, 3, 2, kRed2);  // the lining shows at the hem
            c.FillRect(22, b - 5, 3, 2, kRed2);
        }
    }
    // Torso (longer coat for the captain).
    int coatBottom = capn ? b - 4 : hip;
    c.FillRect(10, top, 12, coatBottom - top + 1, l.top);
    c.FillRect(10, top, 2, coatBottom - top + 1, l.topShade);
    c.FillRect(20, top, 2, coatBottom - top + 1, l.topShade);
    if (capn) c.FillRect(9, coatBottom - 4, 14, 5, l.top);
    // Shorts / trousers top.
    if (!capn) c.FillRect(11, hip - 2, 10, 3, l.legs);
    if (!back) {
        switch (l.who) {
            case Who::kJill:
                c.Line(11, top, 20, hip - 3, l.boots);  // satchel strap
                c.FillRect(12, top, 8, 2, l.trim);      // neckerchief
                c.FillRect(11, hip - 3, 10, 1, l.boots);
                c.Put(16, hip - 3, kGold1);  // buckle
                break;
            case Who::kCapn:
                c.FillRect(15, top, 2, coatBottom - top, l.trim);
                for (int y = top + 2; y < coatBottom - 2; y += 3) {
                    c.Put(13, y, l.trim);
                    c.Put(18, y, l.trim);
                }
                break;
            case Who::kThief:
                c.FillRect(14, top, 4, hip - top - 2, kWhite);
                c.FillRect(14, top, 4, 1, kRed1);  // bow tie
                break;
        }
    } else if (l.who == Who::kJill) {
        c.FillRect(18, top + 3, 5, 5, l.boots);  // satchel from behind
        c.FillRect(18, top + 3, 5, 1, Mix(l.boots, kWhite, 0.25f));
    } else if (capn) {
        c.FillRect(15, top + 6, 2, coatBottom - top - 6, l.topShade);  // the coat's vent
    }
    // Arms swing against the legs.
    int swing = Round(1.5f * a.x);
    Rgba sleeve = l.who == Who::kJill ? l.topShade : l.top;
    Rgba hand = l.who == Who::kThief ? kWhite : l.skin;
    c.FillRect(7, top + 1 + swing, 3, 6, sleeve);
    c.FillRect(7, top + 7 + swing, 3, 2, hand);
    c.FillRect(22, top + 1 - swing, 3, 6, sleeve);
    c.FillRect(22, top + 7 - swing, 3, 2, hand);
}

// One leg in profile, hip at (hx, hip): a thigh to the knee, a shin to the
// ankle and a boot pointing ahead (right).
void SideLeg(Canvas& c, const Look& l, int hx, int hip, int b, LegPose p, Rgba shade, bool peg) {
    int fx = hx + Round(5.0f * p.x);
    int lift = Round(3.0f * p.lift);
    int ankle = b - 2 - lift;
    // A raised leg bends its knee forward.
    int kx = (hx + fx) / 2 + (lift > 0 ? 2 : 0), ky = (hip + ankle) / 2;
    if (peg) {
        c.Line(hx, hip, kx, ky, l.legs);
        c.Line(hx + 1, hip, kx + 1, ky, l.legs);
        c.Line(kx, ky, fx, b - lift, kBrown2);
        c.Line(kx + 1, ky, fx + 1, b - lift, kBrown3);
        return;
    }
    for (int w = 0; w < 3; ++w) {
        c.Line(hx - 1 + w, hip, kx - 1 + w, ky, shade);
        c.Line(kx - 1 + w, ky, fx - 1 + w, ankle, shade);
    }
    c.FillRect(fx - 1, ankle, 5, 3, l.boots);
    c.FillRect(fx - 1, ankle, 3, 1, Mix(l.boots, kWhite, 0.25f));
}

void DrawBodySide(Canvas& c, const Look& l, int b, float phase, int bob) {
    int hip = b - 8;
    int top = b - 17 + bob;
    bool capn = l.who == Who::kCapn;
    LegPose near = LegAt(phase), far = LegAt(phase < 0 ? phase : phase + 0.5f);
    // Far leg first, darker.
    Rgba dark = Mix(l.legs, kInk, 0.35f);
    SideLeg(c, l, 16, hip, b, far, dark, false);
    if (l.who == Who::kThief) {  // cape flows behind
        c.FillPolygon(
            {{14.f, float(top)}, {19.f, float(top)}, {13.f, float(b - 4)}, {6.f, float(b - 5)}},
            l.band);
        c.FillRect(7, b - 6, 4, 1, kRed2);
    }
    // Far arm swings with the near leg.
    c.FillRect(15 + Round(2.5f * near.x), top + 2, 3, 7, Mix(l.top, kInk, 0.3f));
    int coatBottom = capn ? b - 4 : hip;
    c.FillRect(12, top, 9, coatBottom - top + 1, l.top);
    c.FillRect(12, top, 2, coatBottom - top + 1, l.topShade);
    if (!capn) c.FillRect(12, hip - 2, 9, 3, l.legs);
    SideLeg(c, l, 16, hip, b, near, l.legs, capn);
    switch (l.who) {
        case Who::kJill:
            c.FillRect(16, top, 5, 2, l.trim);
            c.FillRect(10, top + 5, 4, 5, l.boots);  // satchel
            c.FillRect(12, hip - 3, 9, 1, l.boots);  // belt
            break;
        case Who::kCapn:
            c.FillRect(19, top, 2, coatBottom - top, l.trim);
            c.FillRect(10, coatBottom - 5, 4, 6, l.top);  // coat tail
            c.FillRect(10, coatBottom - 5, 1, 6, l.topShade);
            break;
        case Who::kThief:
            c.FillRect(18, top, 3, hip - top - 2, kWhite);
            c.Put(20, top, kRed1);
            break;
    }
    // Near arm swings against the near leg.
    int ax = 15 - Round(2.5f * near.x);
    Rgba hand = l.who == Who::kThief ? kWhite : l.skin;
    c.FillRect(ax, top + 2, 3, 6, l.who == Who::kJill ? l.topShade : l.top);
    c.FillRect(ax, top + 8, 3, 2, hand);
}

}  // namespace

Canvas DrawWalkFrame(const Look& look, Facing facing, float phase) {
    const int h = look.frameH;
    const int b = h - 1;
    // The body rises as a foot passes under it.
    int bob = LegAt(phase).lift > 0.9f || LegAt(phase + 0.5f).lift > 0.9f ? -1 : 0;
    Canvas c(32, h);
    bool side = facing == Facing::kRight || facing == Facing::kLeft;
    int hx = side ? 16 : 15, hy = b - 24 + bob;
    if (side) {
        DrawBodySide(c, look, b, phase, bob);
        DrawHeadSide(c, look, hx, hy);
    } else {
        bool back = facing == Facing::kUp;
        DrawBodyFront(c, look, b, phase, bob, back);
        if (back)
            DrawHeadBack(c, look, hx, hy);
        else
            DrawFaceFront(c, look, hx, hy);
        if (!back && look.who == Who::kCapn) {  // beard over the collar
            c.FillEllipse(hx + 0.5f, hy + 7.5f, 5.5f, 3.5f, look.hair);
            c.FillRect(hx - 2, hy + 4, 5, 1, kInk);
        }
    }
    DrawHat(c, look, hx, hy, side, facing == Facing::kUp);
    c.Outline(kInk);
    return facing == Facing::kLeft ? c.Mirrored() : c;
}

}  // namespace art
