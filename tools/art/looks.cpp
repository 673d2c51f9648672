/*
 * Maps a character's identifier to a fixed record of its key, size and colours. The three records
 * are function-local constants, and control passes all of their declarations before the switch, so
 * the first call builds all three whichever one is asked for. Later calls just pick one and hand
 * back a reference to it. Colours come from the shared palette where a tone is common to several
 * images, and from literal Rgb values where it belongs to one character.
 */
#include "tools/art/looks.h"

#include "tools/art/palette.h"

namespace art {

using namespace pal;

// The result refers to static storage, so it stays valid for the rest of the program and repeated
// calls with the same value give the same object. Nothing is copied on return.
const Look& LookOf(Who who) {
    // The adventurer: khaki and a brown fedora; warm sandstone behind her.
    static const Look jill{Who::kJill,
                           "jill",
                           40,
                           kSkin,
                           kSkinShade,
                           Rgb(150, 74, 40),
                           kBrown3,
                           kBrown2,
                           kBrown3,
                           kRed2,
                           kKhaki,
                           kKhakiShade,
                           kRed1,
                           kOlive,
                           kBrown3,
                           Rgb(240, 190, 110),
                           Rgb(170, 96, 60)};
    // The ghost captain: pale sea-green skin, red coat, black tricorn.
    static const Look capn{Who::kCapn,
                           "capn",
                           44,
                           kGhost,
                           kGhostShade,
                           Rgb(74, 104, 100),
                           Rgb(44, 70, 70),
                           Rgb(40, 36, 48),
                           Rgb(24, 20, 30),
                           kGold2,
                           kRed2,
                           kRed3,
                           kGold1,
                           kNavy,
                           Rgb(30, 26, 34),
                           Rgb(60, 130, 130),
                           Rgb(16, 40, 56)};
    // The phantom thief: top hat, tailcoat, purple cape, white mask.
    static const Look thief{Who::kThief,
                            "thief",
                            40,
                            kSkin,
                            kSkinShade,
                            Rgb(40, 36, 56),
                            Rgb(24, 20, 36),
                            Rgb(34, 30, 44),
                            Rgb(18, 16, 26),
                            kViolet,
                            Rgb(48, 44, 64),
                            Rgb(30, 28, 42),
                            kWhite,
                            Rgb(96, 92, 112),
                            Rgb(20, 18, 26),
                            Rgb(90, 70, 150),
                            Rgb(26, 22, 52)};
    switch (who) {
        case Who::kJill:
            return jill;
        case Who::kCapn:
            return capn;
        // This covers the thief and also every value without a case of its own, so the function
        // always returns a record. A newly added character would get the thief's look without any
        // error until it has its own case.
        default:
            return thief;
    }
}

}  // namespace art
