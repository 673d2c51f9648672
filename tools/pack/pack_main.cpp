// quarn_pack: packs images into the game's packed form and back.
//   quarn_pack pack <image> <packed>
//   quarn_pack unpack <packed> <image>
//   quarn_pack verify <packed>
//   quarn_pack mirror <assets folder> <data folder>
#include <iostream>
#include <string>

#include "tools/pack/pack_files.h"

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "pack" && argc == 4) return PackFile(argv[2], argv[3]) ? 0 : 1;
    if (mode == "unpack" && argc == 4) return UnpackFile(argv[2], argv[3]) ? 0 : 1;
    if (mode == "verify" && argc == 3) return VerifyFile(argv[2]) ? 0 : 1;
    if (mode == "mirror" && argc == 4) {
        const MirrorCounts c = MirrorAssets(argv[2], argv[3]);
        std::cout << "quarn_pack: " << c.packed << " images packed, " << c.copied
                  << " fonts copied, " << c.unchanged << " unchanged, " << c.removed
                  << " stale removed, " << c.failed << " failed\n";
        return c.failed == 0 ? 0 : 1;
    }
    std::cerr << "usage: quarn_pack pack <image> <packed> | unpack <packed> <image> | "
                 "verify <packed> | mirror <assets> <data>\n";
    return 2;
}
