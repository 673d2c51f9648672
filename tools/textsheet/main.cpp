// textsheet ASSETS_DIR OUT.png: the text sheet without a window, composed from
// the headless backend's recorded glyph draws (matrix, colour, alpha, nearest
// sampling). The sheet through the real renderer is written by a display test.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "framework/display/texture_registry.h"
#include "platform/headless/headless_backend.h"
#include "tools/common/png_encode.h"
#include "tools/textsheet/sheet.h"

namespace {

// Three floats per pixel on a 0 to 255 scale, row by row, starting as a dark blue background.
// Floats keep the fractions through overlapping blends; main converts to bytes once at the end.
struct Canvas {
    int w, h;
    std::vector<float> rgb;
    Canvas(int width, int height) : w(width), h(height), rgb(width * height * 3) {
        for (int i = 0; i < w * h; ++i) rgb[i * 3] = 24, rgb[i * 3 + 1] = 28, rgb[i * 3 + 2] = 44;
    }
};

// Replays the recorded glyph draws in order, so later ones blend over earlier ones. It works
// backwards from each canvas pixel to the texel that covers it, which leaves no holes when a glyph
// is enlarged.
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
        // Zero means the matrix flattens the glyph to a line or point; it then has no inverse, and
        // the mapping below would divide by zero.
        const float det = m.ix * m.jy - m.jx * m.iy;
        if (gw <= 0 || gh <= 0 || det == 0) continue;
        // The glyph's corners on the canvas bound the pixels to visit.
        float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
        // Bit 0 of k picks the right edge and bit 1 the bottom edge. All four corners are needed
        // because a rotation can make any of them the extreme.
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
                // Samples at the pixel centre. With a pure scale of 2, x = 8 and scx = 0.5, pixel
                // X = 20 gives dx = 20.5, lx = 10.25 and u = floor(4.5) = 4.
                const float dx = X + 0.5f - m.tx, dy = Y + 0.5f - m.ty;
                const float lx = (m.jy * dx - m.jx * dy) / det, ly = (-m.iy * dx + m.ix * dy) / det;
                const int u = static_cast<int>(std::floor((lx - x) / scx));
                const int v = static_cast<int>(std::floor((ly - y) / scy));
                // The bounding box is rounded outwards and is looser still under rotation; without
                // this test, texels of neighbouring glyphs would be drawn.
                if (u < 0 || v < 0 || u >= gw || v >= gh) continue;
                const unsigned char* p = &(*px)[((sy + v) * sw + sx + u) * 4];
                const float a = p[3] / 255.0f * c.alpha;
                const float tint[3] = {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f};
                for (int k = 0; k < 3; ++k) {
                    float& d = canvas.rgb[(Y * canvas.w + X) * 3 + k];
                    // The texel colour already contains its own alpha, so only the draw's alpha is
                    // applied to it. A white texel at 128 over a background of 24 gives 24 * 0.498
                    // + 128, about 140.
                    d = d * (1 - a) + p[k] * tint[k] * c.alpha;  // premultiplied source
                }
            }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: textsheet ASSETS_DIR OUT.png\n");
        return 2;
    }
    HeadlessBackend headless(TextSheet::kWidth, TextSheet::kMaxHeight);
    headless.SetDataFolder(argv[1]);
    LoadGlobalFonts();
    TextSheet sheet;
    sheet.Build();
    sheet.Render();
    // The height is known only after Build, hence the maximum given to the backend above.
    Canvas canvas(TextSheet::kWidth, sheet.CanvasHeight());
    Compose(headless, canvas);
    std::vector<std::uint8_t> out(canvas.rgb.size() / 3 * 4);
    // Clamped before the cast, since converting an out-of-range float to a byte is undefined.
    for (size_t i = 0; i < canvas.rgb.size() / 3; ++i) {
        for (int k = 0; k < 3; ++k)
            out[i * 4 + k] =
                static_cast<std::uint8_t>(std::clamp(canvas.rgb[i * 3 + k], 0.0f, 255.0f));
        out[i * 4 + 3] = 255;
    }
    // Comes after Compose, which looks up the glyph surfaces, and before the global fonts go,
    // because the labels were given pointers to them. The destructor's later Free then finds no
    // labels left.
    sheet.Free();
    FreeGlobalFonts();
    ClearTextureRegistry();
    if (!WritePngFile(argv[2], canvas.w, canvas.h, 4, out)) {
        std::fprintf(stderr, "textsheet: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
