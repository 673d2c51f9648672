// Bookkeeping of surfaces and of the images over them, shared by every backend.
// Ids are never reused, so a stale handle finds nothing.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

struct SurfaceRecord {
    int width = 0;
    int height = 0;
    int imageCount = 0;  // images over it; the last one to go takes the surface along
};

struct ImageRecord {
    int surface = 0;
    int frames = 1;
    int frameWidth = 0;
    int frameHeight = 0;
    float handleX = 0;
    float handleY = 0;
};

// A source rectangle cut to its surface, placed relative to the image's handle.
struct ImageQuad {
    int surface = 0;
    int surfaceWidth = 0;
    int surfaceHeight = 0;
    int sx = 0, sy = 0, w = 0, h = 0;  // clipped source rectangle
    float localX = 0, localY = 0;      // its top-left in local units, handle at (0, 0)
};

class ImageTable {
  public:
    int AddSurface(int w, int h);
    const SurfaceRecord* Surface(int id) const;
    // Forgets a surface no image uses; false when images still use it.
    bool RemoveSurface(int id);

    // 0 when the surface is unknown or the frames do not fit.
    int AddImage(int surface, int frames, int flags);
    ImageRecord* Image(int id);
    const ImageRecord* Image(int id) const;
    // Forgets the image; returns the surface that went with it, or 0.
    int RemoveImage(int id);
    int ImageCount() const { return static_cast<int>(images_.size()); }
    std::vector<int> SurfaceIds() const;

    bool ResolveRegion(int image, int sx, int sy, int w, int h, ImageQuad& out) const;
    bool ResolveFrame(int image, int frame, ImageQuad& out) const;

  private:
    int nextId_ = 1;
    std::unordered_map<int, SurfaceRecord> surfaces_;
    std::unordered_map<int, ImageRecord> images_;
};

// Premultiplied RGBA bytes from decoded pixels of 1 to 4 channels; empty when
// the pixels are inconsistent.
std::vector<std::uint8_t> PremultipliedRGBA(const std::uint8_t* bytes, std::size_t size, int width,
                                            int height, int channels);
// One 0xAARRGGBB pixel as premultiplied RGBA.
void PremultiplyARGB(std::uint32_t argb, std::uint8_t* out);

constexpr int kMaxSurfaceSide = 8192;
