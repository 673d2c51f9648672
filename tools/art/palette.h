// The shared palette: every image draws from these few colours (plus mixes),
// which keeps the art of all screens in one style.
#pragma once

#include "tools/art/canvas.h"

namespace art::pal {

constexpr Rgba kClear{};
// A dark violet rather than pure black. It is also mixed into other colours to darken them, as in
// the temple's joints, so a change here shifts more than the outlines.
constexpr Rgba kInk = Rgb(28, 20, 34);  // outlines
constexpr Rgba kNight = Rgb(38, 32, 62);
constexpr Rgba kDusk = Rgb(72, 56, 110);
constexpr Rgba kViolet = Rgb(120, 82, 160);
constexpr Rgba kWhite = Rgb(255, 255, 255);
constexpr Rgba kPaper = Rgb(244, 236, 214);
// In the numbered families 1 is the lightest and higher numbers get darker. Drawing code relies on
// that order for light and shadow, so keep it when tuning a tone.
constexpr Rgba kGrey1 = Rgb(200, 198, 204);
constexpr Rgba kGrey2 = Rgb(140, 138, 150);
constexpr Rgba kGrey3 = Rgb(88, 86, 100);
constexpr Rgba kGrey4 = Rgb(52, 50, 62);
constexpr Rgba kSkin = Rgb(248, 200, 160);
constexpr Rgba kSkinShade = Rgb(214, 150, 116);
constexpr Rgba kGhost = Rgb(170, 226, 206);
constexpr Rgba kGhostShade = Rgb(104, 170, 156);
constexpr Rgba kBrown1 = Rgb(196, 140, 84);
constexpr Rgba kBrown2 = Rgb(140, 90, 52);
constexpr Rgba kBrown3 = Rgb(92, 56, 36);
constexpr Rgba kKhaki = Rgb(214, 190, 128);
constexpr Rgba kKhakiShade = Rgb(168, 142, 88);
constexpr Rgba kOlive = Rgb(108, 120, 62);
constexpr Rgba kGold1 = Rgb(255, 226, 92);
constexpr Rgba kGold2 = Rgb(232, 168, 40);
constexpr Rgba kGold3 = Rgb(160, 100, 28);
// Shared across subjects: Jill's cheeks and neckerchief both use this tone, so retuning it for one
// changes the other.
constexpr Rgba kRed1 = Rgb(236, 84, 72);
constexpr Rgba kRed2 = Rgb(168, 40, 48);
constexpr Rgba kRed3 = Rgb(100, 24, 40);
constexpr Rgba kSea1 = Rgb(70, 160, 170);
constexpr Rgba kSea2 = Rgb(36, 96, 120);
constexpr Rgba kSea3 = Rgb(24, 52, 80);
constexpr Rgba kNavy = Rgb(44, 52, 96);
constexpr Rgba kGreen1 = Rgb(120, 200, 90);
constexpr Rgba kGreen2 = Rgb(56, 130, 70);
constexpr Rgba kBlue1 = Rgb(120, 190, 255);
constexpr Rgba kBlue2 = Rgb(60, 110, 220);
// The wall tiles use the whole ramp: the first two for top faces, the middle two for bricks and
// the last for mortar.
constexpr Rgba kStone1 = Rgb(178, 164, 140);
constexpr Rgba kStone2 = Rgb(130, 116, 100);
constexpr Rgba kStone3 = Rgb(86, 74, 68);
constexpr Rgba kStone4 = Rgb(56, 46, 46);
constexpr Rgba kSand1 = Rgb(226, 196, 138);
constexpr Rgba kSand2 = Rgb(190, 156, 100);
constexpr Rgba kSand3 = Rgb(150, 118, 76);
// The players' colours.
constexpr Rgba kPlayer1 = Rgb(255, 100, 100);
constexpr Rgba kPlayer2 = Rgb(132, 132, 220);

}  // namespace art::pal
