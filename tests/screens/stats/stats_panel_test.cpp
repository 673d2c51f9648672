// The statistics panel read back through its labels: every number stands in
// its mode's column and row, in player 1's record only.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "framework/display/packed_image.h"
#include "framework/display/texture_registry.h"
#include "framework/text/font.h"
#include "game/data/game_globals.h"
#include "platform/headless/headless_backend.h"
#include "screens/stats/stats_panel.h"
#include "tests/support/fresh_globals.h"

namespace {

// Builds the panel from global statistics and finds its labels by position or by text, since the
// panel is checked only through its size, tint and children. The panel takes its numbers when New
// runs, so a test fills playerStats first and builds afterwards; a change of counters needs Free
// and another New. SetUp creates the statistics and both players' data before that, and gives
// player 1 a colour that the title checks can recognise. TearDown frees the panel before the
// globals are reset.
class StatsPanelTest : public ::testing::Test {
  protected:
    FreshGameGlobals fresh;
    HeadlessBackend backend;

    void SetUp() override {
        usePackedImages = true;
        backend.SetDataFolder(std::string(QUARN_BUILD_DIR) + "/bin/data");
        LoadGlobalFonts();
        playerStats = std::make_unique<PlayerStats>();
        player1Data = std::make_unique<PlayerData>();
        player2Data = std::make_unique<PlayerData>();
        player1Data->color.Set(255, 100, 100);
    }
    void TearDown() override {
        panel.Free();
        FreshGameGlobals::Reset();
        usePackedImages = false;
    }

    // The text of the label standing at (x, y), or "<none>".
    std::string TextAt(float x, float y) const {
        // The first label within 0.01 of the point wins. The tolerance absorbs float rounding in
        // positions such as ItemX's sevenths, and children that are not labels are passed over.
        for (const auto& child : panel.children) {
            const auto* label = dynamic_cast<const Label*>(child.get());
            if (label && std::fabs(label->position.x - x) < 0.01f &&
                std::fabs(label->position.y - y) < 0.01f)
                return label->GetText();
        }
        return "<none>";
    }
    const Label* LabelWithText(const std::string& text) const {
        for (const auto& child : panel.children) {
            const auto* label = dynamic_cast<const Label*>(child.get());
            if (label && label->GetText() == text) return label;
        }
        return nullptr;
    }

    // Declared last, so it is destroyed before the backend and the globals.
    StatsPanel panel;
};

// Indexed by game mode, in the order of the headings: single, two players, idol race, capture the
// flag.
constexpr float kColumns[] = {-140, -40, 60, 160};
constexpr float kWon = -84, kDraw = -68, kLost = -52;

// Spreads eight items evenly from -250 to 250, which makes seven gaps of about 71.4. Item 3 lands
// near -35.7.
float ItemX(int item) {
    return static_cast<float>(item) * 500.0f / 7.0f - 250.0f;
}

}  // namespace

TEST_F(StatsPanelTest, FreshStatisticsReadZeroEverywhere) {
    panel.New();
    EXPECT_EQ(panel.Width(), 600);
    EXPECT_EQ(panel.Height(), 300);
    EXPECT_EQ(panel.tint.r + panel.tint.g + panel.tint.b, 0);
    const char* headings[] = {"1 PLAYER", "2 PLAYERS", "IDOL RACE", "CAP. FLAG"};
    for (int mode = 0; mode < 4; ++mode) {
        EXPECT_EQ(TextAt(kColumns[mode], -100), headings[mode]) << mode;
        for (float row : {kWon, kDraw, kLost}) EXPECT_EQ(TextAt(kColumns[mode], row), "0");
    }
    // Texts are compared exactly, so the trailing space that pads this heading to four characters
    // counts.
    EXPECT_EQ(TextAt(-240, kWon), "WON ");
    EXPECT_EQ(TextAt(-240, kDraw), "DRAW");
    EXPECT_EQ(TextAt(-240, kLost), "LOST");
    for (int item = 0; item < 8; ++item) EXPECT_EQ(TextAt(ItemX(item), 70), "X0") << item;
    // An icon per item above its count.
    int icons = 0;
    // Icons are the children at y 40 that are not labels.
    for (const auto& child : panel.children)
        if (!dynamic_cast<const Label*>(child.get()) && child->position.y == 40) ++icons;
    EXPECT_EQ(icons, 8);
}

TEST_F(StatsPanelTest, CountsStandInTheirModesColumnAndLossesAreTheRest) {
    // The counters have to be set before New. Losses are not stored but derived: 5 matches less 2
    // victories and 1 draw leave 2.
    MatchStats& two = playerStats->matchStats[kGameModeTwoPlayers];
    two.matches = 5;
    two.victories = 2;
    two.draws = 1;
    playerStats->matchStats[kGameModeCaptureFlag].matches = 3;
    // The first and the last item, to catch a row that is shifted or cut short.
    playerStats->itemUses[0] = 12;
    playerStats->itemUses[7] = 3;
    panel.New();

    EXPECT_EQ(TextAt(kColumns[1], kWon), "2");
    EXPECT_EQ(TextAt(kColumns[1], kDraw), "1");
    EXPECT_EQ(TextAt(kColumns[1], kLost), "2");
    EXPECT_EQ(TextAt(kColumns[3], kLost), "3");
    EXPECT_EQ(TextAt(kColumns[0], kLost), "0");
    EXPECT_EQ(TextAt(ItemX(0), 70), "X12");
    EXPECT_EQ(TextAt(ItemX(7), 70), "X3");
    EXPECT_EQ(TextAt(ItemX(3), 70), "X0");

    // The two titles in player 1's colour; the numbers grey.
    for (const char* title : {"MATCH STATS", "ITEM USAGE"}) {
        const Label* label = LabelWithText(title);
        ASSERT_NE(label, nullptr) << title;
        EXPECT_EQ(label->tint.r, 255);
        EXPECT_EQ(label->tint.g, 100);
        EXPECT_EQ(label->GetFont(), upheavalFont);
    }
    const Label* number = LabelWithText("X12");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->GetFont(), pressStartFont);
}

// LOST is whatever the counters leave, also from a damaged state whose
// counters were clamped one by one: never wrapped, a negative rest kept.
TEST_F(StatsPanelTest, LossesOfAnyCountersAreTheirExactRest) {
    struct Case {
        int matches, victories, draws;
        const char* lost;
    };
    // The first case needs more than 32 bits: 0 less twice 2147483647 is -4294967294. In the third
    // the result fits an int, but adding victories and draws first as ints would overflow.
    const Case cases[] = {
        {0, INT_MAX, INT_MAX, "-4294967294"},
        {INT_MAX, 0, 0, "2147483647"},
        {INT_MAX, INT_MAX, INT_MAX, "-2147483647"},
        {3, 2, 2, "-1"},
    };
    for (const Case& c : cases) {
        MatchStats& one = playerStats->matchStats[kGameModeSingle];
        one.matches = c.matches;
        one.victories = c.victories;
        one.draws = c.draws;
        // Removes the previous case's labels, since TextAt would otherwise return the older one at
        // the same spot. In the first round it runs on a panel that was never built.
        panel.Free();
        panel.New();
        EXPECT_EQ(TextAt(kColumns[0], kLost), c.lost) << c.matches << " " << c.victories;
        EXPECT_EQ(TextAt(kColumns[0], kWon), std::to_string(c.victories));
    }
}
