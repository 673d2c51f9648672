// The three characters' looks: one record per character holding everything
// that sets it apart (colours, build, walk sheet, and the few drawing steps
// only it has: hat, hair, face and outfit details, backdrop). The shared
// figure code in walker.cpp and bust.cpp draws every character from its
// record, so every image of one character matches.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "tools/art/canvas.h"

namespace art {

enum class Facing { kDown, kUp, kRight, kLeft };
// Which way a walk frame's figure is seen: from the front, the back or the side
// (left-facing frames are right-facing ones mirrored).
enum class View { kFront, kBack, kSide };
enum class Mood { kNeutral, kHappy, kSad };

struct Palette {
    Rgba skin, skinShade;
    Rgba hair, hairShade;
    Rgba hat, hatShade, band;
    Rgba top, topShade, trim;
    Rgba sleeve, hand;
    Rgba legs, boots;
    Rgba iris;
    Rgba backdropTop, backdropBottom;
};

// One row of a walk sheet: the poses of one facing, six to a sheet row.
// pingPong plays the frames there and back (0, 1, 2, 1).
struct WalkRow {
    Facing facing;
    std::vector<float> phases;
    bool pingPong = false;
};

// The prize raised in the win picture: a gold coin, or a cut gem of the
// given colours and size (a share of the head's radius).
struct Prize {
    bool coin = false;
    Rgba light{}, dark{};
    float size = 0.45f;
};

// Where a walk frame's body parts sit: the shoulders' row, the hip's row, the
// hem of the top (the hip, or lower for a long coat) and the bottom row.
struct Torso {
    int top, hip, hem, bottom;
};

// A larger picture's head centre and radius (half-size pixels), its eyes'
// row and columns, and the shoulders below it down to the canvas bottom.
struct Bust {
    float cx, cy, r;
    float eyeY, eye1, eye2;
    float shoulderY, shoulderL, shoulderR, bottom;
};

struct Look;

// The drawing steps that only some characters have. The shared code calls
// each at a fixed point of its drawing order; a null step draws nothing.
struct Features {
    // Walk frames; (hx, hy) is the head's centre.
    void (*hat)(Canvas& c, const Look& l, int hx, int hy, View view) = nullptr;
    void (*hairFront)(Canvas& c, const Look& l, int hx, int hy) = nullptr;  // under the eyes
    void (*faceFront)(Canvas& c, const Look& l, int hx, int hy) = nullptr;  // over the eyes
    void (*headBack)(Canvas& c, const Look& l, int hx, int hy) = nullptr;
    void (*hairSide)(Canvas& c, const Look& l, int hx, int hy) = nullptr;  // under the eye
    void (*faceSide)(Canvas& c, const Look& l, int hx, int hy) = nullptr;  // over the eye
    // Behind the torso (after the legs; in profile, between the far leg and arm).
    void (*behind)(Canvas& c, const Look& l, const Torso& t, View view) = nullptr;
    // Over the torso, before the arms.
    void (*outfit)(Canvas& c, const Look& l, const Torso& t, View view) = nullptr;
    // Larger pictures.
    void (*bustHair)(Canvas& c, const Look& l, const Bust& b) = nullptr;  // behind the head
    void (*bustFace)(Canvas& c, const Look& l, const Bust& b, Mood mood) = nullptr;
    void (*bustHat)(Canvas& c, const Look& l, const Bust& b) = nullptr;
    void (*bustBehind)(Canvas& c, const Look& l, const Bust& b) = nullptr;  // behind the neck
    void (*bustOutfit)(Canvas& c, const Look& l, const Bust& b) = nullptr;  // over the torso
    // The themed backdrop of the character's panels, before any gloom.
    void (*backdrop)(Canvas& c, const Look& l) = nullptr;
};

// Runs a character's own drawing step when it has one.
template <typename Step, typename... Args>
void DrawIf(Step step, Args&&... args) {
    if (step != nullptr) step(std::forward<Args>(args)...);
}

struct Look {
    std::string key;  // the character's folder below the assets folder
    int frameH = 40;  // walk frames are 32 x frameH
    Palette colour;
    // A long coat reaches below the hip and hides the trousers' top; a peg
    // replaces the figure's right leg.
    bool longCoat = false;
    bool pegLeg = false;
    int earX = -3;        // the ear's column in profile, from the head's centre
    float faceY = 18.5f;  // the head's centre in the small face picture
    Prize prize;
    std::vector<WalkRow> walk;
    Features draw;
};

// The characters in their order of play.
const Look& Jill();
const Look& Capn();
const Look& Thief();

// One full row of six walking frames for each facing, in this order; each
// frame sits in the middle of its sixth of the stride.
std::vector<WalkRow> StrideRows(std::initializer_list<Facing> facings);

}  // namespace art
