// File-level work of the packing tool: pack, unpack, verify, and mirror an
// asset folder into a data folder.
#pragma once

#include <string>

// Each returns true on success and writes a one-line reason to stderr otherwise.
bool PackFile(const std::string& in, const std::string& out);
bool UnpackFile(const std::string& in, const std::string& out);
// Unpacks and decodes; prints "<w> x <h>, <c> channels" on stdout.
bool VerifyFile(const std::string& packed);

struct MirrorCounts {
    int packed = 0;  // images written (new or changed)
    int copied = 0;  // font descriptions written
    int unchanged = 0;
    int removed = 0;  // packed files and font descriptions whose source is gone
    int failed = 0;
};
// Packs every .png / .jpg below `assets` under its packed name into `data`
// and copies every .fnt, keeping subfolders. Files whose output already holds
// the same bytes are not rewritten, so their times stay put. Packed files and
// font descriptions in `data` whose asset is gone are removed, so the folder
// holds exactly what the assets make.
MirrorCounts MirrorAssets(const std::string& assets, const std::string& data);
