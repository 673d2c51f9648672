// textsheet ASSETS_DIR OUT.png [--gl]: draws every label style of the game at
// twice the virtual size onto a dark canvas. By default through the headless
// backend, composing its recorded glyph draws (matrix, colour, alpha, nearest
// sampling); with --gl through the real renderer in a hidden window (run it
// under Xvfb), reading its canvas back.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "framework/display/color_stack.h"
#include "framework/display/texture_registry.h"
#include "framework/text/label.h"
#include "framework/text/label_variants.h"
#include "framework/text/retro_font.h"
#include "platform/gl/gl_backend.h"
#include "platform/headless/headless_backend.h"
#include "tools/fontbake/png_write.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kZoom = 2;
constexpr int kHeight = 1200;

struct Canvas {
    int w, h;
    std::vector<float> rgb;
    Canvas(int width, int height) : w(width), h(height), rgb(width * height * 3) {
        for (int i = 0; i < w * h; ++i) rgb[i * 3] = 24, rgb[i * 3 + 1] = 28, rgb[i * 3 + 2] = 44;
    }
};

void Compose(const HeadlessBackend& backend, Canvas& canvas) {
    for (const DrawCall& c : backend.Calls()) {
        if (c.op != DrawOp::ImageRegionTransformed) continue;
        const SurfaceHandle s = backend.SurfaceOf(c.image);
        const std::vector<unsigned char>* px = backend.SurfaceRGBA(s);
        if (!px) continue;
        const int sw = SurfaceWidth(s);
        const float x = c.args[0], y = c.args[1], scx = c.args[7], scy = c.args[8];
        const int sx = static_cast<int>(c.args[2]), sy = static_cast<int>(c.args[3]);
        const int gw = static_cast<int>(c.args[4]), gh = static_cast<int>(c.args[5]);
        const Mat2D& m = c.matrix;
        const float det = m.ix * m.jy - m.jx * m.iy;
        if (gw <= 0 || gh <= 0 || det == 0) continue;
        // The glyph's corners on the canvas bound the pixels to visit.
        float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
        for (int k = 0; k < 4; ++k) {
            float lx = x + (k & 1 ? gw * scx : 0), ly = y + (k & 2 ? gh * scy : 0);
            float X = m.ix * lx + m.jx * ly + m.tx, Y = m.iy * lx + m.jy * ly + m.ty;
            minX = std::min(minX, X), maxX = std::max(maxX, X);
            minY = std::min(minY, Y), maxY = std::max(maxY, Y);
        }
        for (int Y = std::max(0, int(std::floor(minY)));
             Y < std::min(canvas.h, int(std::ceil(maxY))); ++Y)
            for (int X = std::max(0, int(std::floor(minX)));
                 X < std::min(canvas.w, int(std::ceil(maxX))); ++X) {
                const float dx = X + 0.5f - m.tx, dy = Y + 0.5f - m.ty;
                const float lx = (m.jy * dx - m.jx * dy) / det, ly = (-m.iy * dx + m.ix * dy) / det;
                const int u = static_cast<int>(std::floor((lx - x) / scx));
                const int v = static_cast<int>(std::floor((ly - y) / scy));
                if (u < 0 || v < 0 || u >= gw || v >= gh) continue;
                const unsigned char* p = &(*px)[((sy + v) * sw + sx + u) * 4];
                const float a = p[3] / 255.0f * c.alpha;
                const float tint[3] = {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f};
                for (int k = 0; k < 3; ++k) {
                    float& d = canvas.rgb[(Y * canvas.w + X) * 3 + k];
                    d = d * (1 - a) + p[k] * tint[k] * c.alpha;  // premultiplied source
                }
            }
    }
}

struct Row {
    Font* font;
    float sx, sy;
    RGB tint;
    std::string text;
    int kind = 0;  // 0 label, 1 shadow label
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: textsheet ASSETS_DIR OUT.png\n");
        return 2;
    }
    const bool gl = argc > 3 && std::string(argv[3]) == "--gl";
    std::unique_ptr<HeadlessBackend> headless;
    std::unique_ptr<GlBackend> window;
    if (gl) {
        WindowOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.visible = false;
        options.allowVerticalSync = false;
        window = std::make_unique<GlBackend>(options);
        window->SetDataFolder(argv[1]);
    } else {
        headless = std::make_unique<HeadlessBackend>(kWidth, kHeight);
        headless->SetDataFolder(argv[1]);
    }
    LoadGlobalFonts();
    const int fxMain[3] = {240, 240, 240}, fxShade[3] = {160, 160, 240};
    const int gemsA[3] = {214, 239, 255}, gemsB[3] = {129, 206, 255};
    const int scoreA[3] = {246, 237, 184}, scoreB[3] = {230, 200, 35};
    RetroFont fxFont;
    fxFont.New(fxMain, fxShade);
    RetroFontWithShadow gemsFont, scoreFont;
    gemsFont.New(gemsA, gemsB);
    scoreFont.New(scoreA, scoreB);
    EmbossFont embossFont;
    embossFont.New(upheavalFont->GetPath());

    const RGB white(255, 255, 255);
    const std::string grey = ColorCode(190, 190, 190);
    const std::vector<Row> rows = {
        {pressStartFont, 1.0f, 1.0f, white, "PRESS ANY KEY 02:30"},
        {pressStartFont, 0.5f, 0.5f, white, "SINGLE PLAYER 2 PLAYERS CAPTURE THE FLAG 000 999"},
        {pressStartFont, 0.45f, 0.45f, RGB(73, 95, 232),
         "ARR! THE SEA BE MY ONLY TRUE LOVE, AND GOLD!", 1},
        {pressStartFont, 0.375f, 0.375f, white, "PLAYER 1  PLAYER 2"},
        {pressStartFont, 0.33f, 0.33f, white, ColorCode(96, 96, 96) + "2026-12-21 06:55"},
        {pressStartFont, 0.3f, 0.3f, white, "NOT IMPLEMENTED YET! :(  WON DRAW LOST X12", 1},
        {pressStartFont, 0.25f, 0.25f, white,
         "JILL ETTE  CAP'N VAN DERDECKEN  MASTER THIEF  " + grey + "KEYBOARD + MOUSE"},
        {pressStartFont, 0.25f, 0.6f, white, "EPIC PICKAXE! IT'S-A-TRAP! THE BALL&CHAIN!"},
        {pressStartFont, 0.3f, 0.4f, RGB(200, 200, 200),
         "PERSON A (THE NICKNAME)  WWW.EXAMPLE.ORG"},
        {pressStartFont, 0.25f, 0.3f, white, "1 PLAYER  2 PLAYERS  IDOL RACE  CAP. FLAG"},
        {pressStartFont, 0.2f, 0.3f, white,
         "* ALL THE STATS HERE REFLECT ACTIONS TAKEN BY PLAYER 1"},
        {pressStartFont, 0.45f, 0.5f, white, "PRESS ANY KEY"},
        {upheavalFont, 1.0f, 1.0f, RGB(255, 180, 0),
         "TIME FOR A BREAK! PLAYER 1 CONFIG <NONE> ~-=[]\\;\"*+"},
        {upheavalFont, 0.8f, 1.0f, white, "RESUME GAME  CHANGE CHARACTERS     ENABLE MAP"},
        {upheavalFont, 0.5f, 1.0f, RGB(255, 204, 0),
         "ACCEPT / USE ITEM  NUMPAD 0  LFT CLICK  DEFAULT SETTINGS"},
        {upheavalFont, 1.0f, 1.0f, RGB(255, 220, 0),
         "Archaeologist / Adventurer, Pirate, Phantom Thief", 1},
        {upheavalFont, 1.5f, 1.5f, RGB(255, 100, 100), "PLAYER 1  P2"},
        {&fxFont, 2.0f, 2.0f, white, "CONFUSE SLOW SWITCH TRADE", 1},
        {&gemsFont, 1.0f, 1.0f, white, "DIAMONDS x12  x120 vs x115"},
        {&scoreFont, 2.0f, 2.0f, white, "0 123 999"},
        {&embossFont, 1.0f, 1.0f, RGB(135, 52, 45), "TREASURE x3 vs x5"},
    };
    float y = 8;
    std::vector<std::unique_ptr<Label>> labels;
    for (const Row& r : rows) {
        std::unique_ptr<Label> label;
        if (r.kind == 1) {
            auto shadowed = std::make_unique<LabelWithShadow>();
            shadowed->New(r.font, 1.0f);
            if (r.font == &fxFont) shadowed->shadowColor.Set(0, 0, 0);
            label = std::move(shadowed);
        } else {
            label = std::make_unique<Label>();
            label->New(r.font, 1.0f);
        }
        label->SetFontScale(r.sx, r.sy);
        label->SetFitMode(1);
        label->hAlign = -1;
        label->vAlign = -1;
        label->SetText(r.text);
        label->tint = r.tint;
        label->position.Set(8 + label->Width() * 0.5f, y + label->Height() * 0.5f);
        y += label->Height() + 6;
        labels.push_back(std::move(label));
    }
    const int height = std::min(kHeight, static_cast<int>(y * kZoom) + 16);
    Canvas canvas(kWidth, height);
    std::vector<std::uint8_t> out(canvas.rgb.size() / 3 * 4);
    if (gl) window->BeginFrame(), ClearScreen(24, 28, 44);
    PushTransform();
    ScaleTransform(kZoom, kZoom);
    for (auto& label : labels) label->Render();
    PopTransform();
    if (gl) {
        window->Flush();
        std::vector<std::uint8_t> rgba = window->ReadCanvas();
        if (rgba.size() >= out.size())
            std::copy(rgba.begin(), rgba.begin() + out.size(), out.begin());
    } else {
        Compose(*headless, canvas);
    }
    for (size_t i = 0; i < canvas.rgb.size() / 3 && !gl; ++i) {
        for (int k = 0; k < 3; ++k)
            out[i * 4 + k] =
                static_cast<std::uint8_t>(std::clamp(canvas.rgb[i * 3 + k], 0.0f, 255.0f));
        out[i * 4 + 3] = 255;
    }
    labels.clear();
    fxFont.Free(), gemsFont.Free(), scoreFont.Free(), embossFont.Free();
    FreeGlobalFonts();
    ClearTextureRegistry();
    if (!WritePng(argv[2], canvas.w, canvas.h, out)) {
        std::fprintf(stderr, "textsheet: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
