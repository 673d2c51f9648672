// PNG and JPEG decoding. PNG goes through stb_image, whose every allocation is
// bounded by what the declared image can need; JPEG goes through libjpeg-turbo,
// the maintained reference decoder, with its working memory and its number of
// scans bounded and every warning (a damaged stream) taken as a failure.
#include <algorithm>
#include <climits>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

#include "platform/backend.h"
#include "platform/common/image_table.h"
#include "platform/platform.h"

namespace {

// ---- the bounded allocator of stb_image ------------------------------------

// The largest single allocation the running PNG decode may make; set from the
// image's declared size before decoding. Decoding runs on one thread at a
// time per thread, so the bound is per thread.
thread_local std::size_t pngAllocationLimit = 0;
thread_local std::size_t largestPngAllocation = 0;

void* BoundedMalloc(std::size_t size) {
    if (size > pngAllocationLimit) return nullptr;
    largestPngAllocation = std::max(largestPngAllocation, size);
    return std::malloc(size);
}

void* BoundedRealloc(void* p, std::size_t size) {
    if (size > pngAllocationLimit) return nullptr;
    largestPngAllocation = std::max(largestPngAllocation, size);
    return std::realloc(p, size);
}

// What decoding a PNG of w x h can need at most in one allocation: its raw
// stream at 16 bits per channel with four channels, a filter byte per row.
// The compressed data is read into a buffer that doubles as it grows, so it
// may take up to twice the file.
std::size_t PngAllocationLimit(int w, int h, std::size_t fileSize) {
    const std::size_t raw = static_cast<std::size_t>(h) * (1 + static_cast<std::size_t>(w) * 8);
    return std::max(raw, 2 * fileSize) + (64u << 10);
}

}  // namespace

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_HDR
#define STBI_NO_LINEAR
#define STBI_MAX_DIMENSIONS kMaxSurfaceSide
#define STBI_MALLOC(size) BoundedMalloc(size)
#define STBI_REALLOC(p, size) BoundedRealloc(p, size)
#define STBI_FREE(p) std::free(p)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include "stb_image.h"
#pragma GCC diagnostic pop

namespace {

bool IsPng(const std::uint8_t* data, std::size_t size) {
    static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return size >= 8 && std::memcmp(data, kSignature, 8) == 0;
}

bool IsJpeg(const std::uint8_t* data, std::size_t size) {
    return size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

DecodedPixels DecodePng(const std::uint8_t* data, std::size_t size, int forceChannels) {
    DecodedPixels out;
    const int len = static_cast<int>(size);
    int w = 0, h = 0, comp = 0;
    pngAllocationLimit = 64u << 10;  // reading the header needs next to nothing
    if (!stbi_info_from_memory(data, len, &w, &h, &comp)) return out;
    if (w <= 0 || h <= 0 || w > kMaxSurfaceSide || h > kMaxSurfaceSide) return out;
    if (comp < 1 || comp > 4) return out;
    pngAllocationLimit = PngAllocationLimit(w, h, size);
    int dw = 0, dh = 0, dc = 0;
    stbi_uc* pixels = stbi_load_from_memory(data, len, &dw, &dh, &dc, forceChannels);
    pngAllocationLimit = 0;
    if (!pixels) return out;
    const int channels = forceChannels ? forceChannels : dc;
    if (dw == w && dh == h && channels >= 1 && channels <= 4) {
        const std::size_t bytes = static_cast<std::size_t>(dw) * static_cast<std::size_t>(dh) *
                                  static_cast<std::size_t>(channels);
        out.width = dw;
        out.height = dh;
        out.channels = channels;
        out.bytes.assign(pixels, pixels + bytes);
    }
    stbi_image_free(pixels);
    return out;
}

// ---- JPEG through libjpeg-turbo ---------------------------------------------

// Working memory of one JPEG decode (the whole-image coefficient buffer of a
// progressive file): what the largest allowed image takes as RGBA.
constexpr long kMaxJpegWorkingBytes = static_cast<long>(kMaxSurfaceSide) * kMaxSurfaceSide * 4;
// Real progressive files have about ten scans; thousands of empty ones would
// only cost time.
constexpr int kMaxJpegScans = 100;

struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf escape;
};

[[noreturn]] void JpegFail(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<JpegErrors*>(cinfo->err)->escape, 1);
}

// A warning means damaged data (a premature end, a corrupt segment): refused.
void JpegMessage(j_common_ptr cinfo, int level) {
    if (level < 0) JpegFail(cinfo);
}

void JpegProgress(j_common_ptr cinfo) {
    auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (d->input_scan_number > kMaxJpegScans) JpegFail(cinfo);
}

// The luminance stb_image computes when it reduces colour to grey.
std::uint8_t Luma(const std::uint8_t* rgb) {
    return static_cast<std::uint8_t>((rgb[0] * 77 + rgb[1] * 150 + rgb[2] * 29) >> 8);
}

// From 1 (grey) or 3 (RGB) channels to the channels asked for, as stb_image
// converts.
std::vector<std::uint8_t> ConvertChannels(const std::uint8_t* in, std::size_t count, int from,
                                          int to) {
    std::vector<std::uint8_t> out(count * static_cast<std::size_t>(to));
    std::uint8_t* o = out.data();
    for (std::size_t i = 0; i < count; ++i, in += from, o += to) {
        const std::uint8_t grey = from == 1 ? in[0] : Luma(in);
        switch (to) {
            case 1:
                o[0] = grey;
                break;
            case 2:
                o[0] = grey;
                o[1] = 255;
                break;
            default:
                o[0] = in[0];
                o[1] = in[from == 1 ? 0 : 1];
                o[2] = in[from == 1 ? 0 : 2];
                if (to == 4) o[3] = 255;
                break;
        }
    }
    return out;
}

// What survives a longjmp out of the decoder: owned outside the jumping frame.
struct JpegJob {
    jpeg_decompress_struct cinfo;
    JpegErrors errors;
    jpeg_progress_mgr progress;
    std::unique_ptr<std::uint8_t[]> pixels;  // left uninitialised: untouched pages cost nothing
    int width = 0, height = 0, channels = 0;
    bool cmyk = false;
};

// Runs the decode; false on any failure. The caller destroys `job.cinfo`.
bool RunJpeg(JpegJob& job, const std::uint8_t* data, std::size_t size) {
    jpeg_decompress_struct& cinfo = job.cinfo;
    cinfo.err = jpeg_std_error(&job.errors.manager);
    job.errors.manager.error_exit = JpegFail;
    job.errors.manager.emit_message = JpegMessage;
    if (setjmp(job.errors.escape)) return false;
    jpeg_create_decompress(&cinfo);
    job.progress.progress_monitor = JpegProgress;
    cinfo.progress = &job.progress;
    cinfo.mem->max_memory_to_use = kMaxJpegWorkingBytes;
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK) return false;
    if (cinfo.image_width < 1 || cinfo.image_height < 1 ||
        cinfo.image_width > static_cast<JDIMENSION>(kMaxSurfaceSide) ||
        cinfo.image_height > static_cast<JDIMENSION>(kMaxSurfaceSide)) {
        return false;
    }
    switch (cinfo.jpeg_color_space) {
        case JCS_GRAYSCALE:
            cinfo.out_color_space = JCS_GRAYSCALE;
            break;
        case JCS_CMYK:
        case JCS_YCCK:
            cinfo.out_color_space = JCS_CMYK;
            job.cmyk = true;
            break;
        default:
            cinfo.out_color_space = JCS_RGB;
            break;
    }
    jpeg_start_decompress(&cinfo);
    job.width = static_cast<int>(cinfo.output_width);
    job.height = static_cast<int>(cinfo.output_height);
    const int components = cinfo.output_components;
    if (job.width != static_cast<int>(cinfo.image_width) ||
        job.height != static_cast<int>(cinfo.image_height) ||
        components != (cinfo.out_color_space == JCS_GRAYSCALE ? 1
                       : job.cmyk                             ? 4
                                                              : 3)) {
        return false;
    }
    const std::size_t stride = static_cast<std::size_t>(job.width) * components;
    job.pixels.reset(new std::uint8_t[stride * static_cast<std::size_t>(job.height)]);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = job.pixels.get() + stride * cinfo.output_scanline;
        if (jpeg_read_scanlines(&cinfo, &row, 1) != 1) return false;
    }
    jpeg_finish_decompress(&cinfo);
    job.channels = components;
    return true;
}

DecodedPixels DecodeJpeg(const std::uint8_t* data, std::size_t size, int forceChannels) {
    auto job = std::make_unique<JpegJob>();  // zeroed: destroying it before creation is safe
    const bool ok = RunJpeg(*job, data, size);
    jpeg_destroy_decompress(&job->cinfo);
    DecodedPixels out;
    if (!ok) return out;
    const std::size_t count = static_cast<std::size_t>(job->width) * job->height;
    const std::uint8_t* pixels = job->pixels.get();
    std::vector<std::uint8_t> rgb;
    int channels = job->channels;
    if (job->cmyk) {
        // Stored inverted (the Adobe convention), as stb_image read it too.
        rgb.resize(count * 3);
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint8_t* p = pixels + i * 4;
            for (int c = 0; c < 3; ++c)
                rgb[i * 3 + c] = static_cast<std::uint8_t>(p[c] * p[3] / 255);
        }
        pixels = rgb.data();
        channels = 3;
    }
    const int wanted = forceChannels ? forceChannels : channels;
    out.width = job->width;
    out.height = job->height;
    out.channels = wanted;
    if (wanted == channels) {
        out.bytes.assign(pixels, pixels + count * static_cast<std::size_t>(channels));
    } else {
        out.bytes = ConvertChannels(pixels, count, channels, wanted);
    }
    return out;
}

}  // namespace

DecodedPixels DecodeImageAs(const std::uint8_t* data, std::size_t size, int forceChannels) {
    if (!data || size < 8 || size > static_cast<std::size_t>(INT_MAX)) return {};
    if (forceChannels < 0 || forceChannels > 4) return {};
    largestPngAllocation = 0;
    if (IsPng(data, size)) return DecodePng(data, size, forceChannels);
    if (IsJpeg(data, size)) return DecodeJpeg(data, size, forceChannels);
    return {};
}

DecodedPixels DecodeImageBytes(const std::uint8_t* data, std::size_t size) {
    return DecodeImageAs(data, size, 0);
}

std::size_t LargestPngAllocation() {
    return largestPngAllocation;
}
