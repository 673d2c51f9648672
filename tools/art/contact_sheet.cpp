/*
 * Lays out the drawn images and their animation frames in rows on one PNG, 1800 pixels wide. Each
 * canvas first becomes a cairo surface; Layout then walks the images in order and hands regions of
 * those surfaces to a Sheet, which keeps the cursor and wraps the rows. The same walk runs once to
 * find the height and once to paint, so the cursor must move the same way whether or not painting
 * is on.
 */
#include "tools/art/contact_sheet.h"

#include <cairo.h>

#include <algorithm>
#include <string>

namespace art {

namespace {

constexpr int kSheetW = 1800;
constexpr int kPad = 10;

// Cairo keeps premultiplied ARGB; our canvases are straight RGBA.
cairo_surface_t* ToSurface(const Canvas& c) {
    // An empty canvas still gets a 1 x 1 surface, and the loops then write nothing into it. The
    // caller must destroy the result.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, c.Width()),
                                                    std::max(1, c.Height()));
    // Cairo requires a flush before its pixels are touched directly and a mark_dirty afterwards,
    // or it may go on using stale contents.
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < c.Height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < c.Width(); ++x) {
            Rgba p = c.At(x, y);
            std::uint32_t a = p.a;
            // The pixel is one native-endian word, so shifts suit either byte order. Red 200 at
            // alpha 128 is stored as 200 * 128 / 255 = 100.
            row[x] = (a << 24) | ((p.r * a / 255) << 16) | ((p.g * a / 255) << 8) | (p.b * a / 255);
        }
    }
    cairo_surface_mark_dirty(s);
    return s;
}

// One item of the layout: an image region drawn at a scale with a caption.
struct Cell {
    // Borrowed, so it must outlive the painting. The region beside it is in unscaled image pixels.
    cairo_surface_t* surface;
    int sx, sy, w, h, scale;
    std::string caption;
};

class Sheet {
  public:
    explicit Sheet(cairo_t* cr) : cr_(cr) {}
    void Heading(const std::string& text) {
        NewRow();
        cairo_set_source_rgb(cr_, 1, 0.85, 0.4);
        cairo_set_font_size(cr_, 15);
        cairo_move_to(cr_, kPad, y_ + 15);
        cairo_show_text(cr_, text.c_str());
        y_ += 22;
    }
    void Place(const Cell& cell) {
        int w = cell.w * cell.scale, h = cell.h * cell.scale;
        // Only the image's width decides the wrap, not its caption's.
        if (x_ + w > kSheetW - kPad) NewRow();
        if (paint_) {
            // Checkerboard under the image shows transparency.
            for (int j = 0; j < h; j += 8)
                for (int i = 0; i < w; i += 8) {
                    double v = ((i / 8 + j / 8) & 1) ? 0.32 : 0.26;
                    cairo_set_source_rgb(cr_, v, v, v);
                    cairo_rectangle(cr_, x_ + i, y_ + j, std::min(8, w - i), std::min(8, h - j));
                    cairo_fill(cr_);
                }
            cairo_save(cr_);
            // The clip keeps neighbouring frames of the same surface out. The source is set after
            // the scale, so its offset counts image pixels: with sx 64 the surface shifts left by
            // 64 and the wanted frame lands at the cursor.
            cairo_rectangle(cr_, x_, y_, w, h);
            cairo_clip(cr_);
            cairo_translate(cr_, x_, y_);
            cairo_scale(cr_, cell.scale, cell.scale);
            cairo_set_source_surface(cr_, cell.surface, -cell.sx, -cell.sy);
            cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_NEAREST);
            cairo_paint(cr_);
            cairo_restore(cr_);
            cairo_set_source_rgb(cr_, 0.85, 0.85, 0.9);
            cairo_set_font_size(cr_, 11);
            cairo_move_to(cr_, x_, y_ + h + 12);
            cairo_show_text(cr_, cell.caption.c_str());
        }
        // Caption width is estimated from its length, without asking the font. A 64-pixel frame
        // captioned "RIGHT: 0" takes max(64, 14 + 8 * 6) = 64, so the cursor moves 74.
        x_ += std::max(w, 14 + static_cast<int>(cell.caption.size()) * 6) + kPad;
        rowH_ = std::max(rowH_, h + 18);
    }
    void NewRow() {
        // A row with nothing on it adds no height, so repeated calls leave no extra gaps.
        if (x_ > kPad) y_ += rowH_ + kPad;
        x_ = kPad;
        rowH_ = 0;
    }
    int Bottom() {
        NewRow();
        return y_;
    }
    void SetPaint(bool p) { paint_ = p; }

  private:
    cairo_t* cr_;
    int x_ = kPad, y_ = kPad, rowH_ = 0;
    bool paint_ = false;
};

void Layout(Sheet& sheet, const std::vector<DrawnImage>& images,
            const std::vector<cairo_surface_t*>& surfaces) {
    for (std::size_t k = 0; k < images.size(); ++k) {
        const ImageSpec& entry = *images[k].entry;
        const Canvas& img = images[k].image;
        int scale = img.Width() <= 160 && img.Height() <= 100 ? 2 : 1;
        std::string size = std::to_string(img.Width()) + " x " + std::to_string(img.Height());
        if (entry.tileW > 0)
            size += ", tiles " + std::to_string(entry.tileW) + " x " + std::to_string(entry.tileH);
        sheet.Place({surfaces[k], 0, 0, img.Width(), img.Height(), scale, entry.name + "  " + size});
        if (entry.tileW <= 0) continue;
        int cols = img.Width() / (entry.tileW + entry.gapX);
        for (const Sequence& seq : entry.sequences) {
            sheet.NewRow();
            bool first = true;
            for (int f : seq.frames) {
                // The gap comes before each tile. With 32-pixel tiles, no gap and six columns,
                // frame 8 is column 2 of row 1, at sx 64 and sy tileH.
                int sx = (entry.tileW + entry.gapX) * (f % cols) + entry.gapX;
                int sy = entry.tileH * (f / cols);
                std::string cap = std::to_string(f);
                if (first) cap = seq.name + ": " + cap;
                first = false;
                sheet.Place({surfaces[k], sx, sy, entry.tileW, entry.tileH, 2, cap});
            }
        }
        sheet.NewRow();
    }
}

}  // namespace

bool WriteContactSheet(const std::string& path, const std::vector<DrawnImage>& images) {
    std::vector<cairo_surface_t*> surfaces;
    for (const DrawnImage& d : images) surfaces.push_back(ToSurface(d.image));

    // First pass measures, second paints.
    cairo_surface_t* probe = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* pcr = cairo_create(probe);
    cairo_select_font_face(pcr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    Sheet measure(pcr);
    Layout(measure, images, surfaces);
    int height = measure.Bottom() + kPad;
    cairo_destroy(pcr);
    cairo_surface_destroy(probe);

    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSheetW, height);
    cairo_t* cr = cairo_create(out);
    cairo_set_source_rgb(cr, 0.12, 0.11, 0.15);
    cairo_paint(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    Sheet sheet(cr);
    sheet.SetPaint(true);
    Layout(sheet, images, surfaces);
    cairo_destroy(cr);
    bool ok = cairo_surface_write_to_png(out, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(out);
    for (cairo_surface_t* s : surfaces) cairo_surface_destroy(s);
    return ok;
}

}  // namespace art
