/*
 * Turns image files into their packed form and back, checks packed files, and keeps a data folder
 * in step with an asset folder. Files are read whole into memory and converted there, and results
 * go out through a temporary file that is renamed into place. The three single-file operations
 * stop at the first problem and return false. The mirror instead counts a failure and goes on: its
 * first walk writes outputs and records their paths, its second looks for outputs missing from
 * that record, so the two must keep that order.
 */
#include "tools/pack/pack_files.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <set>
#include <vector>

#include "framework/display/packed_key.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

std::optional<Bytes> ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WriteAll(const fs::path& path, const Bytes& bytes) {
    std::error_code ec;
    // The error code is not looked at here: if the folder could not be made, opening the temporary
    // file inside it fails instead.
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    // Written beside the target and renamed, so a reader never sees half a file.
    fs::path tmp = path;
    // Appends to the whole name, so a.fnt becomes a.fnt.tmp in the same folder and the rename
    // stays within one directory.
    tmp += ".tmp";
    {
        // The inner scope closes the stream, so buffered bytes are flushed before the rename puts
        // the file under its real name.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out) return false;
    }
    fs::rename(tmp, path, ec);
    return !ec;
}

// Writes only when the file does not already hold these bytes.
bool WriteIfChanged(const fs::path& path, const Bytes& bytes, bool& changed) {
    auto old = ReadAll(path);
    // A target that is missing or cannot be opened counts as changed and goes on to a write
    // attempt.
    changed = !old || *old != bytes;
    return !changed || WriteAll(path, bytes);
}

// Returns false so that a caller can report and leave in one statement.
bool Fail(const std::string& what, const std::string& path) {
    std::cerr << "quarn_pack: " << what << ": " << path << "\n";
    return false;
}

// The platform's own decoder, so the tool accepts exactly what the game can load.
bool Decodes(const Bytes& plain, int& w, int& h, int& c) {
    const DecodedPixels pixels = DecodeImageBytes(plain.data(), plain.size());
    if (pixels.empty()) return false;
    w = pixels.width;
    h = pixels.height;
    c = pixels.channels;
    return true;
}

// Folds ASCII letters only, so .PNG and .png are treated alike whatever the locale.
std::string Lower(std::string s) {
    for (char& ch : s) {
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    }
    return s;
}

}  // namespace

bool PackFile(const std::string& in, const std::string& out) {
    auto plain = ReadAll(in);
    if (!plain) return Fail("cannot read", in);
    if (plain->empty()) return Fail("empty file", in);
    if (!WriteAll(out, PackImageBytes(plain->data(), plain->size()))) {
        return Fail("cannot write", out);
    }
    return true;
}

bool UnpackFile(const std::string& in, const std::string& out) {
    auto packed = ReadAll(in);
    if (!packed) return Fail("cannot read", in);
    Bytes body;
    if (!UnpackImageBytes(packed->data(), packed->size(), body)) {
        return Fail("not a packed image (header or check byte)", in);
    }
    // The body is written as it was unpacked, without a decode check; VerifyFile does that.
    if (!WriteAll(out, body)) return Fail("cannot write", out);
    return true;
}

bool VerifyFile(const std::string& packedPath) {
    auto packed = ReadAll(packedPath);
    if (!packed) return Fail("cannot read", packedPath);
    Bytes body;
    if (!UnpackImageBytes(packed->data(), packed->size(), body)) {
        return Fail("not a packed image (header or check byte)", packedPath);
    }
    int w = 0, h = 0, c = 0;
    if (!Decodes(body, w, h, c)) return Fail("body is no PNG or JPEG", packedPath);
    std::cout << w << " x " << h << ", " << c << " channels\n";
    return true;
}

MirrorCounts MirrorAssets(const std::string& assets, const std::string& data) {
    MirrorCounts counts;
    std::error_code ec;
    fs::create_directories(data, ec);
    // Returning here also skips the stale pass. With an empty record it would delete the packed
    // images and fonts in data just because the assets path was mistyped.
    if (!fs::is_directory(assets, ec)) return counts;
    std::set<fs::path> written;
    for (auto it = fs::recursive_directory_iterator(assets, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const fs::path rel = fs::relative(it->path(), assets, ec);
        const std::string ext = Lower(rel.extension().string());
        const bool image = ext == ".png" || ext == ".jpg";
        if (!image && ext != ".fnt") continue;
        auto bytes = ReadAll(it->path());
        if (!bytes || bytes->empty()) {
            Fail("cannot read or empty", it->path().string());
            ++counts.failed;
            continue;
        }
        fs::path target = fs::path(data) / rel;
        Bytes out;
        if (image) {
            int w = 0, h = 0, c = 0;
            // Only a warning: the failed count stays as it is, so the mirror can still end in
            // success.
            if (!Decodes(*bytes, w, h, c)) {
                Fail("warning: not a decodable image, packed anyway", it->path().string());
            }
            target = fs::path(data) / PackedImagePath(rel.generic_string());
            out = PackImageBytes(bytes->data(), bytes->size());
        } else {
            out = std::move(*bytes);
        }
        // Normalised here and in the walk below, so out/./a.fnt and out/a.fnt compare equal.
        // Recorded before the write, so a target whose write fails is not also taken for stale.
        written.insert(target.lexically_normal());
        bool changed = false;
        if (!WriteIfChanged(target, out, changed)) {
            Fail("cannot write", target.string());
            ++counts.failed;
        } else if (!changed) {
            ++counts.unchanged;
        } else if (image) {
            ++counts.packed;
        } else {
            ++counts.copied;
        }
    }
    // What an earlier build wrote for an asset that no longer exists.
    std::vector<fs::path> stale;
    for (auto it = fs::recursive_directory_iterator(data, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string ext = Lower(it->path().extension().string());
        // Files with other extensions are never candidates, so unrelated content in data survives.
        if (ext != ".imx" && ext != ".imy" && ext != ".fnt") continue;
        if (!written.count(it->path().lexically_normal())) stale.push_back(it->path());
    }
    // Deleting waits until the walk is over, because it is unspecified what a directory iterator
    // sees of changes made meanwhile.
    for (const fs::path& p : stale) {
        if (fs::remove(p, ec)) ++counts.removed;
    }
    return counts;
}
