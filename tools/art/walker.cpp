#include "tools/art/walker.h"

#include <algorithm>
#include <cmath>

#include "tools/art/art_util.h"
#include "tools/art/palette.h"

namespace art {

using namespace pal;

namespace {

void DrawFaceFront(Canvas& c, const Look& l, int hx, int hy) {
    c.FillEllipse(hx + 0.5f, hy + 0.5f, 7.5f, 7.0f, l.colour.skin);
    c.FillRect(hx - 6, hy + 4, 13, 2, l.colour.skinShade);
    c.FillEllipse(hx + 0.5f, hy + 0.5f, 7.5f, 6.0f, l.colour.skin);
    DrawIf(l.draw.hairFront, c, l, hx, hy);
    // Eyes: two dark columns with a light glint.
    c.FillRect(hx - 4, hy, 2, 3, kInk);
    c.FillRect(hx + 3, hy, 2, 3, kInk);
    c.Put(hx - 4, hy, kWhite);
    c.Put(hx + 3, hy, kWhite);
    DrawIf(l.draw.faceFront, c, l, hx, hy);
}

void DrawHeadBack(Canvas& c, const Look& l, int hx, int hy) {
    c.FillEllipse(hx + 0.5f, hy + 0.5f, 7.5f, 7.0f, l.colour.hair);
    c.FillRect(hx - 7, hy + 3, 15, 2, l.colour.hairShade);
    c.FillEllipse(hx + 0.5f, hy, 7.0f, 6.0f, l.colour.hair);
    DrawIf(l.draw.headBack, c, l, hx, hy);
}

void DrawHeadSide(Canvas& c, const Look& l, int hx, int hy) {
    c.FillEllipse(hx + 0.5f, hy + 0.5f, 7.0f, 7.0f, l.colour.skin);
    DrawIf(l.draw.hairSide, c, l, hx, hy);  // at the back of the head (left, facing right)
    c.FillRect(hx + 6, hy + 1, 2, 2, l.colour.skin);  // nose
    c.FillRect(hx + 3, hy, 2, 3, kInk);               // eye
    c.Put(hx + 3, hy, kWhite);
    c.FillRect(hx + l.earX, hy + 1, 2, 3, l.colour.skinShade);
    DrawIf(l.draw.faceSide, c, l, hx, hy);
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

Torso TorsoOf(const Look& l, int b, int bob) {
    const int hip = b - 8;
    return {b - 17 + bob, hip, l.longCoat ? b - 4 : hip, b};
}

// Body in front or back view; b = bottom row. Leg A is the figure's right.
void DrawBodyFront(Canvas& c, const Look& l, int b, float phase, int bob, View view) {
    const Palette& p = l.colour;
    LegPose a = LegAt(phase), o = LegAt(phase < 0 ? phase : phase + 0.5f);
    const Torso t = TorsoOf(l, b, bob);
    const int hip = t.hip, top = t.top;
    // Legs with boots, or a peg for the right one. A raised foot is also drawn
    // a little shorter, as it swings towards or away from us.
    for (int side = 0; side < 2; ++side) {
        int x = side == 0 ? 12 : 17;
        int lift = Round(3.0f * (side == 0 ? a : o).lift);
        int foot = b - lift;
        if (l.pegLeg && side == 0) {
            c.FillRect(x + 1, hip, 2, foot - hip + 1, kBrown2);
            c.Put(x + 1, foot, kBrown3);
            c.Put(x + 2, foot, kBrown3);
        } else {
            c.FillRect(x, hip, 3, foot - hip - 1, p.legs);
            c.FillRect(x, hip, 1, foot - hip - 1, Mix(p.legs, kInk, 0.3f));
            c.FillRect(x - (side == 0 ? 1 : 0), foot - 2, 4, 3, p.boots);
            c.FillRect(x - (side == 0 ? 1 : 0), foot - 2, 4, 1, Mix(p.boots, kWhite, 0.25f));
        }
    }
    DrawIf(l.draw.behind, c, l, t, view);
    // Torso; a long coat flares at its hem and covers the trousers' top.
    c.FillRect(10, top, 12, t.hem - top + 1, p.top);
    c.FillRect(10, top, 2, t.hem - top + 1, p.topShade);
    c.FillRect(20, top, 2, t.hem - top + 1, p.topShade);
    if (l.longCoat)
        c.FillRect(9, t.hem - 4, 14, 5, p.top);
    else
        c.FillRect(11, hip - 2, 10, 3, p.legs);
    DrawIf(l.draw.outfit, c, l, t, view);
    // Arms swing against the legs.
    int swing = Round(1.5f * a.x);
    c.FillRect(7, top + 1 + swing, 3, 6, p.sleeve);
    c.FillRect(7, top + 7 + swing, 3, 2, p.hand);
    c.FillRect(22, top + 1 - swing, 3, 6, p.sleeve);
    c.FillRect(22, top + 7 - swing, 3, 2, p.hand);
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
        c.Line(hx, hip, kx, ky, l.colour.legs);
        c.Line(hx + 1, hip, kx + 1, ky, l.colour.legs);
        c.Line(kx, ky, fx, b - lift, kBrown2);
        c.Line(kx + 1, ky, fx + 1, b - lift, kBrown3);
        return;
    }
    for (int w = 0; w < 3; ++w) {
        c.Line(hx - 1 + w, hip, kx - 1 + w, ky, shade);
        c.Line(kx - 1 + w, ky, fx - 1 + w, ankle, shade);
    }
    c.FillRect(fx - 1, ankle, 5, 3, l.colour.boots);
    c.FillRect(fx - 1, ankle, 3, 1, Mix(l.colour.boots, kWhite, 0.25f));
}

void DrawBodySide(Canvas& c, const Look& l, int b, float phase, int bob) {
    const Palette& p = l.colour;
    const Torso t = TorsoOf(l, b, bob);
    const int hip = t.hip, top = t.top;
    LegPose near = LegAt(phase), far = LegAt(phase < 0 ? phase : phase + 0.5f);
    // Far leg first, darker.
    SideLeg(c, l, 16, hip, b, far, Mix(p.legs, kInk, 0.35f), false);
    DrawIf(l.draw.behind, c, l, t, View::kSide);
    // Far arm swings with the near leg.
    c.FillRect(15 + Round(2.5f * near.x), top + 2, 3, 7, Mix(p.top, kInk, 0.3f));
    c.FillRect(12, top, 9, t.hem - top + 1, p.top);
    c.FillRect(12, top, 2, t.hem - top + 1, p.topShade);
    if (!l.longCoat) c.FillRect(12, hip - 2, 9, 3, p.legs);
    SideLeg(c, l, 16, hip, b, near, p.legs, l.pegLeg);
    DrawIf(l.draw.outfit, c, l, t, View::kSide);
    // Near arm swings against the near leg.
    int ax = 15 - Round(2.5f * near.x);
    c.FillRect(ax, top + 2, 3, 6, p.sleeve);
    c.FillRect(ax, top + 8, 3, 2, p.hand);
}

}  // namespace

Canvas DrawWalkFrame(const Look& look, Facing facing, float phase) {
    const int h = look.frameH;
    const int b = h - 1;
    // The body rises as a foot passes under it.
    int bob = LegAt(phase).lift > 0.9f || LegAt(phase + 0.5f).lift > 0.9f ? -1 : 0;
    Canvas c(32, h);
    const View view = facing == Facing::kRight || facing == Facing::kLeft ? View::kSide
                      : facing == Facing::kUp                             ? View::kBack
                                                                          : View::kFront;
    int hx = view == View::kSide ? 16 : 15, hy = b - 24 + bob;
    if (view == View::kSide) {
        DrawBodySide(c, look, b, phase, bob);
        DrawHeadSide(c, look, hx, hy);
    } else {
        DrawBodyFront(c, look, b, phase, bob, view);
        if (view == View::kBack)
            DrawHeadBack(c, look, hx, hy);
        else
            DrawFaceFront(c, look, hx, hy);
    }
    DrawIf(look.draw.hat, c, look, hx, hy, view);
    c.Outline(kInk);
    return facing == Facing::kLeft ? c.Mirrored() : c;
}

}  // namespace art
