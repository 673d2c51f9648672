// The results sequence through the game's own stage switch: a winner, a draw,
// a score of 0 on either side, the speed-up, the statistics, the style of a
// draw's panel and the direction of the winner's quote.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "framework/app/events.h"
#include "framework/display/texture_registry.h"
#include "framework/text/label.h"
#include "framework/text/label_variants.h"
#include "framework/text/retro_font.h"
#include "framework/tween/tween_engine.h"
#include "framework/xml/base64.h"
#include "game/data/saved_data.h"
#include "tests/screens/results/results_fixture.h"

namespace {

constexpr int kAccept = kKeySpace;  // player 1's ACCEPT on the keyboard

// Gives the label texts in child order and passes over children of other kinds; a null panel gives
// an empty list.
std::vector<std::string> Texts(GDO* panel) {
    std::vector<std::string> texts;
    for (int k = 0; panel && k < panel->ChildCount(); ++k) {
        if (auto* label = dynamic_cast<Label*>(panel->GetChild(k)))
            texts.push_back(label->GetText());
    }
    return texts;
}

// True only when every label of the panel has the emboss font and the tint 135, 52, 45. A panel
// without labels gives false, so a wait on this cannot end before there is something to style.
// Unlike in Texts, the panel must not be null.
bool StyledAsLoser(ResultStage* results, GDO* panel) {
    bool any = false;
    for (int k = 0; k < panel->ChildCount(); ++k) {
        auto* label = dynamic_cast<Label*>(panel->GetChild(k));
        if (!label) continue;
        any = true;
        if (label->GetFont() != results->embossFont.get()) return false;
        if (label->tint.r != 135 || label->tint.g != 52 || label->tint.b != 45) return false;
    }
    return any;
}

const MatchStats& Stats(int mode) {
    return playerStats->matchStats[static_cast<size_t>(mode)];
}

// Plays the whole sequence in order: rows, counters, scroll with the loser's new style, sparkles
// on the winner's counter, then the quote. The waits must stay in this order, since each starts
// from the state the one before left.
TEST_F(ResultsTest, PlayerOneWinsAndTheSequenceRunsToTheSparkles) {
    Open({.score = 37, .gems = 27, .treasures = 1, .itemBoxes = 2}, {.score = 12, .gems = 12},
         kGameModeSingle);
    EXPECT_EQ(Stats(kGameModeSingle).matches, 1);
    EXPECT_EQ(Stats(kGameModeSingle).victories, 1);
    EXPECT_EQ(Stats(kGameModeSingle).draws, 0);
    EXPECT_EQ(TextureOf("P1_PORTRAIT"), "jill/win.png");
    EXPECT_EQ(TextureOf("P2_PORTRAIT"), "capn/lose.png");
    EXPECT_EQ(Find("P1_PORTRAIT")->scale.x, -1.0f);
    // Side is -1 with player 1 as the winner. The root starts at -100 and has to end at 100, the
    // mirror of the run in which player 2 wins, from 100 to -100.
    EXPECT_EQ(results->Side(), -1.0f);
    EXPECT_EQ(results->GetRoot()->position.x, -100.0f);
    ASSERT_NE(results->winnerDialog, nullptr);
    EXPECT_FALSE(results->winnerDialog->visible);

    GDO* panel1 = Find("P1_PANEL");
    GDO* panel2 = Find("P2_PANEL");
    ASSERT_TRUE(panel1 && panel2);
    // The rows are complete once the counter exists, and it still shows its start: the last text
    // is "0" and not yet the score of 37.
    ASSERT_TRUE(RunUntil([&] { return results->player1Counter != nullptr; }));
    EXPECT_EQ(Texts(panel1),
              (std::vector<std::string>{"DIAMONDS", "x27", "TREASURE", "x1", "ITEMS", "x2", "0"}));
    EXPECT_EQ(Texts(panel2)[1], "x12");
    // A key hit before the end only speeds up; it never leaves.
    backend.TapKey(kAccept);
    ASSERT_TRUE(RunUntil([&] { return StyledAsLoser(results, panel2); }));
    EXPECT_FALSE(StyledAsLoser(results, panel1));
    // The loser is styled during the scroll, not after it, so the tween must still run here.
    EXPECT_TRUE(results->tweenEngine->GetTween("SCROLL_TWEEN")->IsRunning());
    ASSERT_TRUE(RunUntil([&] { return results->finished; }));
    EXPECT_EQ(results->player1Counter->GetText(), "37");
    EXPECT_EQ(results->shines->parent, results->player1Counter);
    ASSERT_TRUE(RunUntil([&] { return results->winnerDialog->visible; }));
    EXPECT_EQ(results->GetRoot()->position.x, 100.0f);
    // The quote is upper case whatever the line.
    auto* quote = dynamic_cast<Label*>(results->winnerDialog->GetChild(0));
    ASSERT_NE(quote, nullptr);
    EXPECT_FALSE(quote->GetText().empty());
    // islower is defined only for the values of unsigned char and EOF, so a char that may be
    // negative is cast first.
    for (char c : quote->GetText()) EXPECT_FALSE(std::islower(static_cast<unsigned char>(c)));
    EXPECT_TRUE(quarn->requests.empty());

    backend.TapKey(kAccept);
    Step();
    EXPECT_EQ(quarn->requests, std::vector<int>{kStageCharSelectSingle});
    EXPECT_EQ(Stats(kGameModeSingle).matches, 1);  // counted once only
}

// A draw has one panel for both players, holding comparisons such as "x0 vs x0", and no winner
// means no quote, no sparkles and no second counter.
TEST_F(ResultsTest, DrawAtNothingEachFinishesAndLeavesForTheSameMode) {
    Open({}, {}, kGameModeTwoPlayers);
    EXPECT_EQ(Stats(kGameModeTwoPlayers).matches, 1);
    EXPECT_EQ(Stats(kGameModeTwoPlayers).draws, 1);
    EXPECT_EQ(Stats(kGameModeTwoPlayers).victories, 0);
    EXPECT_EQ(TextureOf("P1_PORTRAIT"), "jill/lose.png");
    EXPECT_EQ(TextureOf("P2_PORTRAIT"), "capn/lose.png");
    EXPECT_EQ(Find("P2_PANEL"), nullptr);
    EXPECT_EQ(results->winnerDialog, nullptr);
    EXPECT_EQ(results->shines, nullptr);
    EXPECT_EQ(results->GetRoot()->position.x, 100.0f);

    // The counter at 0 reports on its own: scroll, spring back, close the gap.
    ASSERT_TRUE(RunUntil([&] { return results->finished; }));
    EXPECT_EQ(Texts(Find("P1_PANEL")),
              (std::vector<std::string>{"DIAMONDS", "x0 vs x0", "TREASURE", "x0 vs x0", "ITEMS",
                                        "x0 vs x0", "0"}));
    EXPECT_EQ(results->player2Counter, nullptr);
    // A draw ends centred at 0, not at 100 or -100, with the portraits at equal distances from the
    // middle.
    EXPECT_NEAR(results->GetRoot()->position.x, 0.0f, 0.01f);
    EXPECT_EQ(Find("P1_PORTRAIT")->position.x, -220.0f);
    EXPECT_EQ(Find("P2_PORTRAIT")->position.x, 220.0f);
    backend.TapKey(kAccept);
    Step();
    EXPECT_EQ(quarn->requests, std::vector<int>{kStageCharSelectTwoPlayers});
}

// A loser with 0 points has nothing to count up, so the scroll must start from the counter's first
// update instead of the end of a count.
TEST_F(ResultsTest, AWinnerAgainstNothingStillScrollsStylesTheLoserAndFinishes) {
    Open({}, {.score = 7, .gems = 7}, kGameModeSingle);
    EXPECT_EQ(Stats(kGameModeSingle).matches, 1);
    EXPECT_EQ(Stats(kGameModeSingle).victories, 0);  // player 1 lost
    EXPECT_EQ(TextureOf("P2_PORTRAIT"), "capn/win.png");
    EXPECT_EQ(results->GetRoot()->position.x, 100.0f);
    ASSERT_TRUE(RunUntil([&] { return results->player1Counter != nullptr; }));
    Step();  // the loser's counter reports on its first update
    EXPECT_TRUE(results->tweenEngine->GetTween("SCROLL_TWEEN")->IsRunning());
    // The styling is timed from here and is due about 250 ms later; the 20 ms either way allow for
    // time passing in whole steps.
    const int scrollStart = elapsed;
    ASSERT_TRUE(RunUntil([&] { return StyledAsLoser(results, Find("P1_PANEL")); }));
    EXPECT_NEAR(elapsed - scrollStart, 250, 20);
    ASSERT_TRUE(RunUntil([&] { return results->finished && results->winnerDialog->visible; }));
    EXPECT_EQ(results->GetRoot()->position.x, -100.0f);
    EXPECT_EQ(results->shines->parent, results->player2Counter);
    backend.TapKey(kKeyCtrl);  // CANCEL leaves too
    Step();
    EXPECT_EQ(quarn->requests, std::vector<int>{kStageCharSelectSingle});
}

TEST_F(ResultsTest, HoldingAcceptRunsFourTimesFasterButALeaveNeedsANewHit) {
    Open({.score = 150}, {.score = 20}, kGameModeSingle);
    backend.PressKey(kAccept);
    ASSERT_TRUE(RunUntil([&] { return results->player1Counter != nullptr; }));
    EXPECT_LT(elapsed, 1000);  // 3000 ms of sequence
    Step();
    EXPECT_EQ(results->player1Counter->GetText(), "150");
    EXPECT_EQ(results->player2Counter->GetText(), "20");
    ASSERT_TRUE(RunUntil([&] { return results->finished; }, 100));
    // Once finished the rest runs at its own pace.
    ASSERT_TRUE(RunUntil([&] { return results->winnerDialog->visible; }, 1100));
    // ACCEPT has been down since before the end, so it is no new hit, and thirty more steps must
    // not leave.
    for (int i = 0; i < 30; ++i) Step();
    EXPECT_TRUE(quarn->requests.empty());
    backend.ReleaseKey(kAccept);
    // The step between release and tap lets the game see the key up; only then does the tap count
    // as a new hit.
    Step();
    backend.TapKey(kAccept);
    Step();
    EXPECT_EQ(quarn->requests, std::vector<int>{kStageCharSelectSingle});
}

// The match is in the stored state as soon as the results have counted it,
// before any key: a kill or a power loss on the results keeps it.
TEST_F(ResultsTest, TheCountedMatchIsStoredAtOnce) {
    // Each text is the start of one mode's counters. Victories are player 1's: 0 to 7 adds a match
    // but neither a victory nor a draw, while 2 to 2 adds a draw.
    const struct {
        int mode;
        int score1, score2;
        const char* counters;
    } cases[] = {
        {kGameModeSingle, 9, 4,
         "<counters mode=\"0\"><matches>1</matches><victories>1</victories><draws>0</draws>"},
        {kGameModeTwoPlayers, 2, 2,
         "<counters mode=\"1\"><matches>1</matches><victories>0</victories><draws>1</draws>"},
        {kGameModeTwoPlayers, 0, 7,
         "<counters mode=\"1\"><matches>1</matches><victories>0</victories><draws>0</draws>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counters);
        backend.storedText.clear();  // each run starts from a first start
        Open({.score = c.score1}, {.score = c.score2}, c.mode);
        // The stored text is scrambled and then put in Base64, so reading it undoes the Base64
        // first and the scramble second.
        const std::string plain =
            UnscrambleWithKey(Base64ToString(backend.storedText), kSaveScrambleKey);
        EXPECT_NE(plain.find(c.counters), std::string::npos) << plain;
        // All cases share one test, so the fixture is taken down and set up by hand to begin the
        // next with fresh counters. After the last case it is set up once more, which leaves the
        // framework's own TearDown something to take down.
        TearDown();
        SetUp();
    }
}

// No mode means no counters to add to, yet the winner is still found from 3 to 1, and the
// portraits fall back to jill and capn.
TEST_F(ResultsTest, WithoutAModeNothingIsCountedAndMissingCharactersFallBack) {
    Open({.score = 3}, {.score = 1}, kGameModeNone, false);
    for (int mode = 0; mode < PlayerStats::kGameModeCount; ++mode)
        EXPECT_EQ(Stats(mode).matches, 0) << mode;
    EXPECT_EQ(TextureOf("P1_PORTRAIT"), "jill/win.png");
    EXPECT_EQ(TextureOf("P2_PORTRAIT"), "capn/lose.png");
    ASSERT_TRUE(RunUntil([&] { return results->finished; }));
}

TEST_F(ResultsTest, AnotherVisitLeavesNoTextureOrListenerOfTheLastBehind) {
    Open({.score = 5}, {.score = 9}, kGameModeSingle);
    ASSERT_TRUE(RunUntil([&] { return results->finished; }));
    game->ChangeStage(kStageResults);
    ASSERT_TRUE(StepUntilRunning());
    // The stage change makes a new stage, so the pointer is fetched again before the waits read
    // through it.
    results = dynamic_cast<ResultStage*>(game->GetStage());
    ASSERT_TRUE(RunUntil([&] { return results->finished; }));
    // The second visit is the measure, so whatever the first one registered for good is not taken
    // for a leak. Both pairs of counts are taken at the same point, once the sequence has
    // finished.
    const int textures = RegisteredTextureCount();
    const int listeners = ListenerEntryCount();
    game->ChangeStage(kStageResults);
    ASSERT_TRUE(StepUntilRunning());
    results = dynamic_cast<ResultStage*>(game->GetStage());
    ASSERT_TRUE(RunUntil([&] { return results->finished; }));
    EXPECT_EQ(RegisteredTextureCount(), textures);
    EXPECT_EQ(ListenerEntryCount(), listeners);
    EXPECT_EQ(Stats(kGameModeSingle).matches, 3);
}

struct DrawCase {
    const char* name;
    MatchFigures each;  // both players'
};
// GoogleTest finds this by the argument's type and prints the name in its messages instead of the
// raw bytes of the struct.
void PrintTo(const DrawCase& c, std::ostream* os) {
    *os << c.name;
}

// In a draw nobody lost: the one panel keeps each row's own font and white,
// however long the sequence runs after its end.
class ResultsDrawTest : public ResultsTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(ResultsDrawTest, NoPanelTakesTheLosersStyle) {
    const MatchFigures& figures = GetParam().each;
    Open(figures, figures, kGameModeSingle);
    ASSERT_TRUE(RunUntil([&] { return results->finished; }));
    // A style put on late would show only after the end, so the sequence runs 30 steps more before
    // the panel is read.
    for (int i = 0; i < 30; ++i) Step();
    EXPECT_EQ(Find("P2_PANEL"), nullptr);
    GDO* panel = Find("P1_PANEL");
    ASSERT_NE(panel, nullptr);
    // Caption and comparison of each row, then the score counter.
    const Font* own[] = {results->gemsFont.get(),     results->gemsFont.get(),
                         results->treasureFont.get(), results->treasureFont.get(),
                         results->itemsFont.get(),    results->itemsFont.get(),
                         results->scoreFont.get()};
    // Three rows of two labels and the counter make 7; the check also keeps k inside own below.
    ASSERT_EQ(panel->ChildCount(), 7);
    for (int k = 0; k < panel->ChildCount(); ++k) {
        auto* label = dynamic_cast<Label*>(panel->GetChild(k));
        ASSERT_NE(label, nullptr) << k;
        EXPECT_EQ(label->GetFont(), own[k]) << label->GetText();
        EXPECT_EQ(label->tint.r, 255) << label->GetText();
        EXPECT_EQ(label->tint.g, 255) << label->GetText();
        EXPECT_EQ(label->tint.b, 255) << label->GetText();
    }
    EXPECT_EQ(dynamic_cast<Label*>(panel->GetChild(6))->GetText(), std::to_string(figures.score));
}

// At nothing the counter reports as it is made; with a score it counts up first.
INSTANTIATE_TEST_SUITE_P(
    Draws, ResultsDrawTest,
    ::testing::Values(DrawCase{"AtNothing", {}},
                      DrawCase{"AtAScore",
                               {.score = 25, .gems = 20, .treasures = 1, .itemBoxes = 3}}),
    [](const auto& info) { return std::string(info.param.name); });

struct WinnerCase {
    const char* name;
    int score1;
    int score2;
    float side;  // of the bubble: -1 mirrored toward player 1
};
void PrintTo(const WinnerCase& c, std::ostream* os) {
    *os << c.name;
}

class ResultsQuoteTest : public ResultsTest, public ::testing::WithParamInterface<WinnerCase> {};

// The bubble points at the winner, mirrored when player 1 wins; the quote in
// it is mirrored back, so that it always reads from left to right.
TEST_P(ResultsQuoteTest, TheWinnersQuoteReadsNormallyInTheBubble) {
    const WinnerCase& c = GetParam();
    Open({.score = c.score1}, {.score = c.score2}, kGameModeSingle);
    StaticImage* bubble = results->winnerDialog;
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->texture->GetPath(), "chardialog.png");
    EXPECT_EQ(bubble->position.x, 0.0f);
    EXPECT_EQ(bubble->position.y, 129.0f);
    EXPECT_EQ(bubble->scale.x, c.side);
    ASSERT_EQ(bubble->ChildCount(), 1);
    auto* quote = dynamic_cast<LabelWithShadow*>(bubble->GetChild(0));
    ASSERT_NE(quote, nullptr);
    EXPECT_EQ(quote->position.x, 0.0f);
    EXPECT_EQ(quote->position.y, 0.0f);
    // For player 1 both scales are -1, and -1 x -1 = 1 puts the letters the right way round; for
    // player 2 both are 1.
    EXPECT_EQ(quote->scale.x, c.side);
    EXPECT_EQ(quote->scale.y, 1.0f);
    EXPECT_EQ(quote->tint.r, 73);
    EXPECT_EQ(quote->tint.g, 95);
    EXPECT_EQ(quote->tint.b, 232);
    ASSERT_TRUE(RunUntil([&] { return bubble->visible; }));
    // What reaches the screen: the text's own direction.
    EXPECT_EQ(bubble->scale.x * quote->scale.x, 1.0f);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Winners, ResultsQuoteTest,
                         ::testing::Values(WinnerCase{"PlayerOneWins", 9, 4, -1.0f},
                                           WinnerCase{"PlayerTwoWins", 4, 9, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
