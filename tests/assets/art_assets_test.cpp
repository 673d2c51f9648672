// The built art: every image the game loads is in the data folder, unpacks,
// decodes and has the size and tiles the game cuts it into; and drawing it
// again gives the same bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/display/packed_image.h"
#include "game/data/char_roster.h"
#include "platform/headless/headless_backend.h"
#include "tools/art/inventory.h"

namespace {

namespace fs = std::filesystem;

// Only the existence check needs this full path; the decoder is given names relative to the data
// folder.
const std::string kDataDir = std::string(QUARN_BUILD_DIR) + "/bin/data/";  // for existence checks

// What the game needs of an image. tileW 0: one picture. Sizes are inclusive
// ranges; the layout fixes some exactly and bounds others.
struct Expect {
    const char* name;
    // A tileW of 0 switches the tile check off, and the other three are then ignored. gapX is
    // added to the tile width before dividing, so the last column needs its gap as well: three
    // 32-px floor tiles with a gap of 1 need 99 px.
    int tileW, tileH, gapX, minTiles;
    int minW, maxW, minH, maxH;
};

// An upper bound that leaves a size open while every row still goes through the same four
// comparisons.
constexpr int kAny = 100000;

// Adding or removing an image means changing its row here and the count of 57 in two tests: the
// one over this table and the one that counts the art tool's files.
const Expect kImages[] = {
    // Walk sheets: 24 frames (10 for the captain) of 32 x frameSize.
    {"jill/sprite.png", 32, 40, 0, 24, 32, kAny, 40, kAny},
    {"capn/sprite.png", 32, 44, 0, 10, 32, kAny, 44, kAny},
    {"thief/sprite.png", 32, 40, 0, 24, 32, kAny, 40, kAny},
    // Faces fill the 64-px roulette slots and top-bar corners; portraits and
    // win / lose pictures are full height.
    {"jill/face.png", 0, 0, 0, 0, 64, 64, 64, 64},
    {"capn/face.png", 0, 0, 0, 0, 64, 64, 64, 64},
    {"thief/face.png", 0, 0, 0, 0, 64, 64, 64, 64},
    {"jill/portrait.png", 0, 0, 0, 0, 200, 200, 360, 360},
    {"capn/portrait.png", 0, 0, 0, 0, 200, 200, 360, 360},
    {"thief/portrait.png", 0, 0, 0, 0, 200, 200, 360, 360},
    {"jill/win.png", 0, 0, 0, 0, 212, 212, 360, 360},
    {"capn/win.png", 0, 0, 0, 0, 212, 212, 360, 360},
    {"thief/win.png", 0, 0, 0, 0, 212, 212, 360, 360},
    {"jill/lose.png", 0, 0, 0, 0, 212, 212, 360, 360},
    {"capn/lose.png", 0, 0, 0, 0, 212, 212, 360, 360},
    {"thief/lose.png", 0, 0, 0, 0, 212, 212, 360, 360},
    // Maze.
    {"mazeset.png", 32, 32, 0, 16, 32, kAny, 32, kAny},
    {"floorset.png", 32, 32, 1, 3, 99, kAny, 32, kAny},
    {"blocktrap.png", 32, 48, 0, 2, 64, kAny, 48, kAny},
    {"dig2.png", 32, 32, 0, 7, 32, kAny, 32, kAny},
    {"teleport.png", 0, 0, 0, 0, 1, 64, 1, 360},
    {"status_fx.png", 32, 16, 0, 4, 32, kAny, 16, kAny},
    {"p1_pointer.png", 32, 32, 0, 4, 32, kAny, 32, kAny},
    {"p2_pointer.png", 32, 32, 0, 4, 32, kAny, 32, kAny},
    {"dust.png", 0, 0, 0, 0, 4, 24, 4, 24},
    // READY travels left to right at 10x only when narrower than 64 px.
    {"ready.png", 0, 0, 0, 0, 8, 63, 4, 36},
    {"go.png", 0, 0, 0, 0, 4, 32, 4, 16},
    {"items.png", 32, 32, 0, 34, 32, kAny, 32, kAny},
    {"item_icons.png", 32, 32, 0, 9, 32, kAny, 32, kAny},
    {"itframe_p1.png", 0, 0, 0, 0, 32, 42, 32, 42},
    {"itframe_p2.png", 0, 0, 0, 0, 32, 42, 32, 42},
    {"topbar.png", 0, 0, 0, 0, 640, 640, 52, 76},
    {"msgbox.png", 0, 0, 0, 0, 250, 320, 60, 80},
    {"inputicons.png", 64, 32, 0, 4, 64, kAny, 32, kAny},
    // Intro, title.
    {"zulbase.png", 0, 0, 0, 0, 16, 640, 16, 360},
    {"zulmonster.png", 0, 0, 0, 0, 16, 640, 16, 360},
    {"title_bg.png", 0, 0, 0, 0, 640, kAny, 360, kAny},
    {"logo.png", 0, 0, 0, 0, 100, 400, 100, 300},
    {"quarn.png", 0, 0, 0, 0, 60, 240, 16, 120},
    {"logo_light.png", 0, 0, 0, 0, 16, 640, 16, 360},
    {"shine1.png", 0, 0, 0, 0, 4, 40, 4, 40},
    {"shine2.png", 0, 0, 0, 0, 4, 40, 4, 40},
    {"shine3.png", 0, 0, 0, 0, 4, 40, 4, 40},
    {"title_over.png", 0, 0, 0, 0, 640, kAny, 8, 200},
    {"cursor.png", 0, 0, 0, 0, 4, 24, 4, 32},
    {"cursor2.png", 0, 0, 0, 0, 4, 32, 4, 12},
    {"fire.png", 0, 0, 0, 0, 4, 32, 4, 32},
    // Character select.
    {"charselover.png", 0, 0, 0, 0, 640, 640, 360, 360},
    {"charcursor_p1.png", 0, 0, 0, 0, 64, 100, 64, 100},
    {"charcursor_p2.png", 0, 0, 0, 0, 64, 100, 64, 100},
    {"stonemask1.png", 72, 56, 0, 6, 72, kAny, 56, kAny},
    {"stonemask2.png", 72, 56, 0, 6, 72, kAny, 56, kAny},
    {"noise.png", 100, 180, 0, 4, 100, kAny, 180, kAny},
    {"chains.png", 0, 0, 0, 0, 32, 80, 32, 80},
    {"padlock.png", 0, 0, 0, 0, 8, 48, 8, 48},
    // Results: the background scrolls 100 px either way.
    {"results_bg.png", 0, 0, 0, 0, 840, kAny, 360, kAny},
    {"vertbar.png", 0, 0, 0, 0, 2, 24, 360, 360},
    {"chardialog.png", 0, 0, 0, 0, 384, 640, 74, 120},
};

// Cuts the last four characters, so the name must end in a dot and three letters: "jill/face.png"
// becomes "jill/face.imx".
std::string PackedName(const std::string& png) {
    return png.substr(0, png.size() - 4) + ".imx";
}

struct Decoded {
    int w = 0, h = 0;
    // Four bytes a pixel, row after row without padding, with alpha as the fourth byte. In a
    // 640-px-wide image the alpha of pixel (8, 1) is at (640 + 8) * 4 + 3 = 2595.
    std::vector<std::uint8_t> rgba;
    // There is no range check: x must be below w and y below h, and neither may be negative. That
    // is why the tests assert the size before they read pixels.
    std::uint8_t Alpha(int x, int y) const {
        return rgba[(static_cast<std::size_t>(y) * w + x) * 4 + 3];
    }
};

// A failed load comes back as a Decoded with w 0 and no pixels, so callers test w instead of
// handling an error.
Decoded Load(const std::string& png) {
    // The decoder fills in the width first and the height second.
    std::vector<int> info(2, 0);
    // Paths are relative to the data folder, as the game names them.
    auto px = DecodePackedImageFile(PackedName(png), info);
    if (!px) return {};
    return {info[0], info[1], std::move(*px)};
}

// The headless backend reads the build tree's data folder.
class ArtAssets : public ::testing::Test {
  protected:
    // Google Test builds a new fixture for each test, so a backend exists before the body's first
    // Load.
    HeadlessBackend backend;
};

TEST_F(ArtAssets, EveryImageUnpacksWithTheSizeAndTilesTheGameCuts) {
    // Catches a row dropped from the table, which the loop below would pass over in silence.
    EXPECT_EQ(std::size(kImages), 57u);
    for (const Expect& e : kImages) {
        SCOPED_TRACE(e.name);
        // A missing or undecodable image ends the whole test here or at the width assert, while a
        // wrong size or tile count is reported and the loop goes on.
        ASSERT_TRUE(fs::exists(kDataDir + PackedName(e.name)));
        Decoded d = Load(e.name);
        ASSERT_GT(d.w, 0) << "does not unpack and decode";
        EXPECT_GE(d.w, e.minW);
        EXPECT_LE(d.w, e.maxW);
        EXPECT_GE(d.h, e.minH);
        EXPECT_LE(d.h, e.maxH);
        if (e.tileW > 0) {
            // Whole tiles only, since both divisions drop the remainder. A 768 x 40 sheet of 32 x
            // 40 frames gives 24 * 1 = 24, and one pixel less in width gives 23.
            int tiles = (d.w / (e.tileW + e.gapX)) * (d.h / e.tileH);
            EXPECT_GE(tiles, e.minTiles);
        }
    }
}

TEST_F(ArtAssets, ImagesTheGameTintsAreGrey) {
    Decoded fire = Load("fire.png");
    ASSERT_GT(fire.w, 0);
    // Grey means equal red, green and blue. Pixels with alpha 0 are passed over because their
    // colour is not seen.
    for (std::size_t i = 0; i < fire.rgba.size(); i += 4)
        if (fire.rgba[i + 3]) {
            ASSERT_EQ(fire.rgba[i], fire.rgba[i + 1]);
            ASSERT_EQ(fire.rgba[i], fire.rgba[i + 2]);
        }
}

TEST_F(ArtAssets, TopBarLeavesTheFacesVisible) {
    Decoded bar = Load("topbar.png");
    // The columns probed below go up to 632, so the width must be certain first; a failed load
    // also stops here.
    ASSERT_EQ(bar.w, 640);
    // Bar centred at y 38: screen rows 0..63 are image rows (38 - h/2) + y.
    int top = 38 - bar.h / 2;
    // The columns lie in the 64 px at either end of the bar, 0..63 and 576..639, so each face is
    // probed at three by three points. With a 76-row bar top is 0 and screen rows equal image
    // rows.
    for (int x : {8, 32, 56, 584, 608, 632})
        for (int sy : {8, 32, 56}) EXPECT_EQ(bar.Alpha(x, sy - top), 0) << x << "," << sy;
}

// One check proves both claims: a frame with a visible pixel on its bottom row cannot be empty.
TEST_F(ArtAssets, CharacterTilesHaveFeetOnTheBottomRowAndNoEmptyFrames) {
    struct Sheet {
        const char* name;
        int frameH, frames;
    } sheets[] = {
        {"jill/sprite.png", 40, 24}, {"capn/sprite.png", 44, 10}, {"thief/sprite.png", 40, 24}};
    for (const Sheet& s : sheets) {
        SCOPED_TRACE(s.name);
        Decoded d = Load(s.name);
        ASSERT_GT(d.w, 0);
        int cols = d.w / 32;
        for (int f = 0; f < s.frames; ++f) {
            // Frames run left to right, then down. On a 256-px-wide sheet of 40-px frames there
            // are 8 columns, so frame 10 is column 2 of row 1 and starts at (64, 40).
            int ox = (f % cols) * 32, oy = (f / cols) * s.frameH;
            bool feet = false;
            for (int x = 0; x < 32; ++x) feet |= d.Alpha(ox + x, oy + s.frameH - 1) != 0;
            EXPECT_TRUE(feet) << "frame " << f;
        }
    }
}

TEST_F(ArtAssets, CharacterSelectFrameLeavesPortraitsAndCurrentSlotsOpen) {
    Decoded over = Load("charselover.png");
    ASSERT_EQ(over.w, 640);
    ASSERT_EQ(over.h, 360);
    // x1 and y1 are exclusive. The first two areas are the 200 x 360 portraits at the screen
    // edges; the other two are 60 x 60 squares, mirrored about the middle at x 320.
    struct Open {
        int x0, y0, x1, y1;
    } open[] = {{0, 0, 200, 360}, {440, 0, 640, 360}, {235, 210, 295, 270}, {345, 210, 405, 270}};
    // Samples every third pixel each way, about one in nine, and stops at the first that is not
    // fully transparent.
    for (const Open& o : open)
        for (int y = o.y0; y < o.y1; y += 3)
            for (int x = o.x0; x < o.x1; x += 3) ASSERT_EQ(over.Alpha(x, y), 0) << x << "," << y;
}

TEST_F(ArtAssets, PlayerCursorsLookTheSameAfterTheirHalfTurn) {
    for (const char* name : {"charcursor_p1.png", "charcursor_p2.png"}) {
        SCOPED_TRACE(name);
        Decoded d = Load(name);
        ASSERT_GT(d.w, 0);
        // A half turn moves (x, y) to (w - 1 - x, h - 1 - y): in a 64 x 64 image (0, 0) lands on
        // (63, 63). Only alpha is compared, so the colours may differ.
        for (int y = 0; y < d.h; ++y)
            for (int x = 0; x < d.w; ++x)
                ASSERT_EQ(d.Alpha(x, y), d.Alpha(d.w - 1 - x, d.h - 1 - y)) << x << "," << y;
    }
}

TEST_F(ArtAssets, EveryItemIconTileIsDrawn) {
    Decoded d = Load("item_icons.png");
    // The tiles are read from a single row, so the image must be at least 288 px wide. The table
    // above would also accept nine tiles spread over several rows.
    ASSERT_GE(d.w, 9 * 32);
    for (int tile = 0; tile < 9; ++tile) {
        // Counts pixels with any alpha above 0, not just fully opaque ones.
        int opaque = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) opaque += d.Alpha(tile * 32 + x, y) > 0;
        // A tile has 32 * 32 = 1024 pixels, so a blank or nearly blank one fails.
        EXPECT_GT(opaque, 150) << "tile " << tile;
    }
}

// The walk sheets are laid out by the art tool's character records and played
// by the game's roster: both must name the same frames for every direction.
TEST(ArtBuild, WalkSheetsHoldTheFramesTheRosterPlays) {
    const std::vector<art::ImageSpec> inventory = art::Inventory();
    const char* directions[] = {"RIGHT", "LEFT", "UP", "DOWN"};  // the roster's 0..3
    ASSERT_EQ(CharProfileCount(), 3);
    for (int i = 0; i < CharProfileCount(); ++i) {
        const CharProfile* profile = GetCharProfile(i);
        SCOPED_TRACE(profile->key);
        // The roster key doubles as the sheet's folder: a key of "jill" looks for
        // "jill/sprite.png".
        auto sheet = std::find_if(inventory.begin(), inventory.end(), [&](const art::ImageSpec& s) {
            return s.name == profile->key + "/sprite.png";
        });
        ASSERT_NE(sheet, inventory.end());
        EXPECT_EQ(sheet->tileW, 32);
        EXPECT_EQ(sheet->tileH, profile->GetFrameSize());
        // Asserted because the loop below indexes sequences 0 to 3.
        ASSERT_EQ(sheet->sequences.size(), std::size(directions));
        // d is both the index into the tool's sequences and the roster's direction number, so the
        // order has to agree as well as the frames.
        for (int d = 0; d < 4; ++d) {
            EXPECT_EQ(sheet->sequences[d].name, directions[d]);
            EXPECT_EQ(sheet->sequences[d].frames, profile->GetAnimSequence(d)) << directions[d];
        }
    }
}

// Reads the raw bytes with no whitespace skipped. A file that cannot be opened gives an empty
// vector, hence the existence check before the comparison.
std::vector<char> Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(ArtBuild, TwoRunsOfTheToolWriteIdenticalFiles) {
    // The process id keeps test processes running at the same time out of each other's folder;
    // remove_all clears what an earlier process with the same id left behind.
    fs::path base = fs::temp_directory_path() / ("quarn_art_repro_" + std::to_string(::getpid()));
    fs::remove_all(base);
    // Each run is a process of its own, so no state in memory carries over from the first to the
    // second.
    for (const char* run : {"a", "b"}) {
        // The quotes keep paths with spaces in one piece.
        std::string cmd =
            std::string("\"") + QUARN_ART_TOOL + "\" \"" + (base / run).string() + "\"";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(base / "a")) {
        if (!entry.is_regular_file()) continue;
        fs::path rel = fs::relative(entry.path(), base / "a");
        SCOPED_TRACE(rel.string());
        ASSERT_TRUE(fs::exists(base / "b" / rel));
        EXPECT_EQ(Bytes(entry.path()), Bytes(base / "b" / rel));
        ++files;
    }
    // Without the count, two runs that wrote nothing would pass as identical.
    EXPECT_EQ(files, 57);
    fs::remove_all(base);
}

}  // namespace
