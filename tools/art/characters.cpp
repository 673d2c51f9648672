// The characters' images: walk sheets, faces, portraits, win and lose pictures.
#include <string_view>

#include "tools/art/bust.h"
#include "tools/art/inventory.h"
#include "tools/art/palette.h"
#include "tools/art/walker.h"

namespace art {

namespace {

constexpr int kSheetColumns = 6;

// The walk rows laid out six frames to a sheet row, one after another.
Canvas WalkSheet(const Look& l) {
    int frames = 0;
    for (const WalkRow& row : l.walk) frames += static_cast<int>(row.phases.size());
    const int h = l.frameH;
    Canvas sheet(kSheetColumns * 32, (frames + kSheetColumns - 1) / kSheetColumns * h);
    int index = 0;
    for (const WalkRow& row : l.walk)
        for (float phase : row.phases) {
            sheet.Blit(DrawWalkFrame(l, row.facing, phase), index % kSheetColumns * 32,
                       index / kSheetColumns * h);
            ++index;
        }
    return sheet;
}

// Each facing's frames in playing order, named as the game looks them up.
std::vector<Sequence> WalkSequences(const Look& l) {
    struct Named {
        Facing facing;
        std::string_view name;
    };
    constexpr Named kOrder[] = {{Facing::kRight, "RIGHT"},
                                {Facing::kLeft, "LEFT"},
                                {Facing::kUp, "UP"},
                                {Facing::kDown, "DOWN"}};
    std::vector<Sequence> out;
    for (const Named& named : kOrder) {
        int first = 0;
        for (const WalkRow& row : l.walk) {
            const int n = static_cast<int>(row.phases.size());
            if (row.facing == named.facing) {
                Sequence s{std::string(named.name), {}};
                for (int i = 0; i < n; ++i) s.frames.push_back(first + i);
                if (row.pingPong)
                    for (int i = n - 2; i > 0; --i) s.frames.push_back(first + i);
                out.push_back(std::move(s));
            }
            first += n;
        }
    }
    return out;
}

// One of the larger pictures; by default a full-height, half-size panel
// showing head and shoulders.
struct Shot {
    const char* name;
    float cx, cy;
    Mood mood = Mood::kNeutral;
    int w = 106, h = 180;
    float r = 20;
    bool body = true, raise = false, gloomy = false;
};

// Draws the figure on its own layer so it gets one outline, then lays it
// over the backdrop, doubled.
Canvas Picture(const Look& l, const Shot& s) {
    Canvas back(s.w, s.h);
    DrawBackdrop(back, l, s.gloomy);
    Canvas fig(s.w, s.h);
    const Bust bust = MakeBust(s.cx, s.cy, s.r, static_cast<float>(s.h), s.gloomy);
    if (s.body) DrawBustBody(fig, l, bust, s.raise, s.gloomy);
    DrawBustHead(fig, l, bust, s.mood);
    fig.Outline(pal::kInk);
    if (s.gloomy) fig.Shade(0.85f);
    back.Blit(fig, 0, 0);
    back.StrokeRect(0, 0, s.w, s.h, pal::kInk);
    return back.Scaled(2);
}

}  // namespace

std::vector<WalkRow> StrideRows(std::initializer_list<Facing> facings) {
    std::vector<float> phases;
    for (int f = 0; f < kSheetColumns; ++f) phases.push_back((f + 0.5f) / kSheetColumns);
    std::vector<WalkRow> rows;
    for (Facing facing : facings) rows.push_back({.facing = facing, .phases = phases});
    return rows;
}

void AddCharacterImages(std::vector<ImageSpec>& out) {
    for (const Look* look : {&Jill(), &Capn(), &Thief()}) {
        const Look& l = *look;
        const Shot shots[] = {
            {.name = "face",
             .cx = 16.5f,
             .cy = l.faceY,
             .w = 32,
             .h = 32,
             .r = 8.5f,
             .body = false},
            {.name = "portrait", .cx = 52, .cy = 70, .w = 100},
            {.name = "win", .cx = 58, .cy = 72, .mood = Mood::kHappy, .raise = true},
            {.name = "lose", .cx = 58, .cy = 84, .mood = Mood::kSad, .gloomy = true},
        };
        for (const Shot& shot : shots)
            out.push_back({.name = l.key + "/" + shot.name + ".png",
                           .draw = [&l, shot] { return Picture(l, shot); }});
        out.push_back({.name = l.key + "/sprite.png",
                       .tileW = 32,
                       .tileH = l.frameH,
                       .sequences = WalkSequences(l),
                       .draw = [&l] { return WalkSheet(l); }});
    }
}

}  // namespace art
