// The characters' images: walk sheets, faces, portraits, win and lose pictures.
#include <cmath>

#include "tools/art/bust.h"
#include "tools/art/inventory.h"
#include "tools/art/palette.h"
#include "tools/art/walker.h"

namespace art {

namespace {

// Walk sheets are six frames wide. A row of six walking frames is one full
// stride; the captain's side views have two frames and his front and back
// views three (played 0, 1, 2, 1).
Canvas WalkSheet(const Look& l) {
    const int h = l.frameH;
    if (l.who == Who::kCapn) {
        Canvas sheet(192, 2 * h);
        auto put = [&](int index, Canvas frame) {
            sheet.Blit(frame, (index % 6) * 32, (index / 6) * h);
        };
        // Side views: the two contact poses; front and back: a foot up,
        // standing, the other foot up.
        put(0, DrawWalkFrame(l, Facing::kRight, 0.0f));
        put(1, DrawWalkFrame(l, Facing::kRight, 0.5f));
        put(2, DrawWalkFrame(l, Facing::kLeft, 0.0f));
        put(3, DrawWalkFrame(l, Facing::kLeft, 0.5f));
        put(4, DrawWalkFrame(l, Facing::kUp, 0.25f));
        put(5, DrawWalkFrame(l, Facing::kUp, -1.0f));
        put(6, DrawWalkFrame(l, Facing::kUp, 0.75f));
        put(7, DrawWalkFrame(l, Facing::kDown, 0.25f));
        put(8, DrawWalkFrame(l, Facing::kDown, -1.0f));
        put(9, DrawWalkFrame(l, Facing::kDown, 0.75f));
        return sheet;
    }
    // Rows: down, right, then left/up for the adventurer, up/left for the thief.
    Facing rows[4] = {Facing::kDown, Facing::kRight, Facing::kLeft, Facing::kUp};
    if (l.who == Who::kThief) rows[2] = Facing::kUp, rows[3] = Facing::kLeft;
    Canvas sheet(192, 4 * h);
    for (int row = 0; row < 4; ++row)
        for (int f = 0; f < 6; ++f)
            sheet.Blit(DrawWalkFrame(l, rows[row], (f + 0.5f) / 6), f * 32, row * h);
    return sheet;
}

// Draws the figure on its own layer so it gets one outline, then lays it
// over the backdrop, doubled.
Canvas Picture(const Look& l, int w, int h, float cx, float cy, float r, Mood mood, bool body,
               bool raise, bool gloomy) {
    Canvas back(w, h);
    DrawBackdrop(back, l, gloomy);
    Canvas fig(w, h);
    if (body) DrawBustBody(fig, l, cx, cy, r, raise, gloomy);
    DrawBustHead(fig, l, cx, cy, r, mood);
    fig.Outline(pal::kInk);
    if (gloomy) fig.Shade(0.85f);
    back.Blit(fig, 0, 0);
    back.StrokeRect(0, 0, w, h, pal::kInk);
    return back.Scaled(2);
}

std::vector<Sequence> WalkSequences(Who who) {
    if (who == Who::kCapn)
        return {{"RIGHT", {0, 1}}, {"LEFT", {2, 3}}, {"UP", {4, 5, 6, 5}}, {"DOWN", {7, 8, 9, 8}}};
    if (who == Who::kThief)
        return {{"RIGHT", {6, 7, 8, 9, 10, 11}},
                {"LEFT", {18, 19, 20, 21, 22, 23}},
                {"UP", {12, 13, 14, 15, 16, 17}},
                {"DOWN", {0, 1, 2, 3, 4, 5}}};
    return {{"RIGHT", {6, 7, 8, 9, 10, 11}},
            {"LEFT", {12, 13, 14, 15, 16, 17}},
            {"UP", {18, 19, 20, 21, 22, 23}},
            {"DOWN", {0, 1, 2, 3, 4, 5}}};
}

}  // namespace

void AddCharacterImages(std::vector<ImageSpec>& out) {
    for (Who who : {Who::kJill, Who::kCapn, Who::kThief}) {
        const Look& l = LookOf(who);
        float headY = who == Who::kThief ? 19.5f : 18.5f;
        out.push_back({l.key + "/face.png", 0, 0, 0, {}, [&l, headY] {
                           return Picture(l, 32, 32, 16.5f, headY, 8.5f, Mood::kNeutral, false,
                                          false, false);
                       }});
        out.push_back({l.key + "/portrait.png", 0, 0, 0, {}, [&l] {
                           return Picture(l, 100, 180, 52, 70, 20, Mood::kNeutral, true, false,
                                          false);
                       }});
        out.push_back({l.key + "/win.png", 0, 0, 0, {}, [&l] {
                           return Picture(l, 106, 180, 58, 72, 20, Mood::kHappy, true, true, false);
                       }});
        out.push_back({l.key + "/lose.png", 0, 0, 0, {}, [&l] {
                           return Picture(l, 106, 180, 58, 84, 20, Mood::kSad, true, false, true);
                       }});
        out.push_back({l.key + "/sprite.png", 32, l.frameH, 0, WalkSequences(who),
                       [&l] { return WalkSheet(l); }});
    }
}

}  // namespace art
