/*
 * Tracks the sizes and lifetimes of surfaces and of the images laid over them, and converts pixels
 * to premultiplied RGBA. Both kinds of record draw their ids from one counter, with 0 as the
 * failure value, and each surface counts its images, so AddImage and RemoveImage have to keep that
 * count in step. ResolveFrame turns a frame number into a rectangle and passes it to
 * ResolveRegion, which clips it and fills an ImageQuad. The pixel functions do not touch the table
 * and share one rounding rule, Mul255.
 */
#include "platform/common/image_table.h"

#include <algorithm>
#include <climits>

int ImageTable::AddSurface(int w, int h) {
    if (w <= 0 || h <= 0 || w > kMaxSurfaceSide || h > kMaxSurfaceSide) return 0;
    // Stops handing out ids before the increment could overflow; INT_MAX itself is never given
    // out.
    if (nextId_ == INT_MAX) return 0;
    const int id = nextId_++;
    surfaces_[id] = SurfaceRecord{w, h, 0};
    return id;
}

const SurfaceRecord* ImageTable::Surface(int id) const {
    auto it = surfaces_.find(id);
    // Map nodes do not move on a rehash, so the pointer stays good until this surface is erased.
    return it == surfaces_.end() ? nullptr : &it->second;
}

bool ImageTable::RemoveSurface(int id) {
    auto it = surfaces_.find(id);
    if (it == surfaces_.end() || it->second.imageCount > 0) return false;
    surfaces_.erase(it);
    return true;
}

int ImageTable::AddImage(int surface, int frames, int flags) {
    auto it = surfaces_.find(surface);
    if (it == surfaces_.end() || frames < 1 || nextId_ == INT_MAX) return 0;
    // Integer division drops the remainder: 100 pixels in 3 frames give 33 each, and the last
    // column belongs to no frame. More frames than pixels give 0, refused below.
    const int frameWidth = it->second.width / frames;
    if (frameWidth <= 0) return 0;
    ImageRecord rec;
    rec.surface = surface;
    rec.frames = frames;
    rec.frameWidth = frameWidth;
    rec.frameHeight = it->second.height;
    // Bit 0 puts the handle at the middle of a frame, not of the whole strip; a 33 pixel frame
    // gets handleX 16.5.
    if (flags & 1) {
        rec.handleX = static_cast<float>(frameWidth) * 0.5f;
        rec.handleY = static_cast<float>(rec.frameHeight) * 0.5f;
    }
    const int id = nextId_++;
    images_[id] = rec;
    ++it->second.imageCount;
    return id;
}

ImageRecord* ImageTable::Image(int id) {
    auto it = images_.find(id);
    return it == images_.end() ? nullptr : &it->second;
}

const ImageRecord* ImageTable::Image(int id) const {
    auto it = images_.find(id);
    return it == images_.end() ? nullptr : &it->second;
}

int ImageTable::RemoveImage(int id) {
    auto it = images_.find(id);
    if (it == images_.end()) return 0;
    // Copied out first, because the erase destroys the record that holds it.
    const int surface = it->second.surface;
    images_.erase(it);
    auto s = surfaces_.find(surface);
    if (s == surfaces_.end()) return 0;
    if (--s->second.imageCount > 0) return 0;
    surfaces_.erase(s);
    return surface;
}

std::vector<int> ImageTable::SurfaceIds() const {
    std::vector<int> ids;
    ids.reserve(surfaces_.size());
    // A copy in no particular order, so the caller can remove surfaces while walking it.
    for (const auto& [id, rec] : surfaces_) ids.push_back(id);
    return ids;
}

bool ImageTable::ResolveRegion(int image, int sx, int sy, int w, int h, ImageQuad& out) const {
    const ImageRecord* img = Image(image);
    if (!img || w <= 0 || h <= 0) return false;
    const SurfaceRecord* surf = Surface(img->surface);
    if (!surf) return false;
    // Cut the rectangle to the surface; the visible part keeps its place.
    const long long x0 = std::max<long long>(sx, 0);
    // The sums with w and h are made in long long, as sx + w near INT_MAX would overflow an int.
    const long long y0 = std::max<long long>(sy, 0);
    const long long x1 = std::min<long long>(static_cast<long long>(sx) + w, surf->width);
    const long long y1 = std::min<long long>(static_cast<long long>(sy) + h, surf->height);
    // Nothing is left when the rectangle lies wholly outside; out is untouched on every false
    // return.
    if (x1 <= x0 || y1 <= y0) return false;
    out.surface = img->surface;
    out.surfaceWidth = surf->width;
    out.surfaceHeight = surf->height;
    out.sx = static_cast<int>(x0);
    out.sy = static_cast<int>(y0);
    out.w = static_cast<int>(x1 - x0);
    out.h = static_cast<int>(y1 - y0);
    // Adds back what was cut on the left: sx -4 and w 10 on a 64 wide surface give x0 0 and w 6,
    // and with handleX 5 localX is 4 - 5 = -1.
    out.localX = static_cast<float>(x0 - sx) - img->handleX;
    out.localY = static_cast<float>(y0 - sy) - img->handleY;
    return true;
}

bool ImageTable::ResolveFrame(int image, int frame, ImageQuad& out) const {
    const ImageRecord* img = Image(image);
    if (!img || frame < 0 || frame >= img->frames) return false;
    // The product cannot overflow, since frame is below frames and all frames together fit the
    // surface width.
    return ResolveRegion(image, frame * img->frameWidth, 0, img->frameWidth, img->frameHeight, out);
}

namespace {
inline std::uint8_t Mul255(unsigned c, unsigned a) {
    // Adding 127 rounds to the nearest instead of down: 64 * 128 = 8192 gives 32. Alpha 255
    // returns c unchanged and alpha 0 returns 0.
    return static_cast<std::uint8_t>((c * a + 127) / 255);
}
}  // namespace

std::vector<std::uint8_t> PremultipliedRGBA(const std::uint8_t* bytes, std::size_t size, int width,
                                            int height, int channels) {
    if (!bytes || width <= 0 || height <= 0 || width > kMaxSurfaceSide ||
        height > kMaxSurfaceSide || channels < 1 || channels > 4)
        return {};
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // A short buffer is refused before the loop reads it; surplus bytes at the end are ignored.
    if (size < count * static_cast<std::size_t>(channels)) return {};
    std::vector<std::uint8_t> out(count * 4);
    const std::uint8_t* p = bytes;
    std::uint8_t* q = out.data();
    for (std::size_t i = 0; i < count; ++i, p += channels, q += 4) {
        switch (channels) {
            case 1:
                q[0] = q[1] = q[2] = p[0];
                q[3] = 255;
                break;
            case 2:
                q[0] = q[1] = q[2] = Mul255(p[0], p[1]);
                q[3] = p[1];
                break;
            case 3:
                q[0] = p[0];
                q[1] = p[1];
                q[2] = p[2];
                q[3] = 255;
                break;
            default:
                q[0] = Mul255(p[0], p[3]);
                q[1] = Mul255(p[1], p[3]);
                q[2] = Mul255(p[2], p[3]);
                q[3] = p[3];
        }
    }
    return out;
}

// Writes four bytes to out. 0x80FF4000 has alpha 128 and becomes 128, 32, 0, 128.
void PremultiplyARGB(std::uint32_t argb, std::uint8_t* out) {
    const unsigned a = argb >> 24;
    out[0] = Mul255((argb >> 16) & 0xFF, a);
    out[1] = Mul255((argb >> 8) & 0xFF, a);
    out[2] = Mul255(argb & 0xFF, a);
    out[3] = static_cast<std::uint8_t>(a);
}
