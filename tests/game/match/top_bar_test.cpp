// The top bar: scores rolling up one point per step, three-digit score texts,
// the clock with its blinking last ten seconds, faces and names.
#include "game/match/top_bar.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/display/static_image.h"
#include "framework/text/label.h"
#include "hud_fixture.h"

namespace {

using hud_test::HudTest;

class TopBarTest : public HudTest {
  protected:
    std::unique_ptr<TopBar> bar;
    void SetUp() override {
        HudTest::SetUp();
        player1Data->character = GetCharProfile(2);
        player2Data->character = GetCharProfile(0);
        bar = std::make_unique<TopBar>();
        bar->New();
    }
    void TearDown() override {
        bar->Free();
        bar.reset();
        HudTest::TearDown();
    }
    Label* Child(const char* name) { return dynamic_cast<Label*>(bar->GetChildByName(name)); }
};

TEST_F(TopBarTest, ScoreTextHasAtLeastThreeDigits) {
    Label* label = Child("P1_SCORE");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), "000");
    const struct {
        int score;
        const char* text;
    } cases[] = {{0, "000"}, {7, "007"}, {42, "042"}, {99, "099"}, {100, "100"}, {1000, "1000"}};
    for (const auto& c : cases) {
        TopBar::SetScoreText(label, c.score);
        EXPECT_EQ(label->GetText(), c.text) << c.score;
    }
    TopBar::SetScoreText(nullptr, 5);  // no label: nothing
}

TEST_F(TopBarTest, ShownScoresCountOnePointPerStepWithoutSkipping) {
    player1Data->score = 10;
    player2Data->score = 3;
    std::vector<int> seen;
    for (int update = 1; update <= 70; ++update) {
        bar->Update(16);
        // A step every 7th update of 16 ms (112 ms), the surplus dropped.
        EXPECT_EQ(bar->shownScore1, update / 7) << update;
        if (seen.empty() || seen.back() != bar->shownScore1) seen.push_back(bar->shownScore1);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(bar->shownScore2, 3);
    EXPECT_EQ(Child("P1_SCORE")->GetText(), "010");
    EXPECT_EQ(Child("P2_SCORE")->GetText(), "003");
    // A score that goes down (items traded away do not, but nothing forbids it)
    // counts down the same way.
    player2Data->score = 1;
    for (int i = 0; i < 7; ++i) bar->Update(16);
    EXPECT_EQ(bar->shownScore2, 2);
}

TEST_F(TopBarTest, TimeShowsMinutesAndSecondsAndBlinksInTheLastTen) {
    Label* time = Child("TIME_LABEL");
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->GetText(), "");  // nothing until the first update of play
    const struct {
        int ms;
        const char* text;
        bool visible;
    } cases[] = {
        {150000, "02:30", true}, {61000, "01:01", true}, {10000, "00:10", true},
        {10999, "00:10", true},  {9999, "00:09", false}, {9400, "00:09", true},
        {500, "00:00", false},   {499, "00:00", true},   {0, "00:00", true},
    };
    for (const auto& c : cases) {
        time->visible = true;
        clock->timeLeft = c.ms;
        bar->Update(16);
        EXPECT_EQ(time->GetText(), c.text) << c.ms;
        EXPECT_EQ(time->visible, c.visible) << c.ms;
    }
    // From ten seconds up the visibility is left alone.
    time->visible = false;
    clock->timeLeft = 10000;
    bar->Update(16);
    EXPECT_FALSE(time->visible);
}

TEST_F(TopBarTest, OutsideAMatchTheClockStaysEmpty) {
    game.stage.reset();
    bar->Update(16);
    EXPECT_EQ(Child("TIME_LABEL")->GetText(), "");
}

TEST_F(TopBarTest, FacesAndNamesFollowTheChosenCharactersOrTheRoster) {
    auto* face1 = dynamic_cast<StaticImage*>(bar->GetChild(0));
    auto* face2 = dynamic_cast<StaticImage*>(bar->GetChild(1));
    ASSERT_TRUE(face1 && face2 && face1->texture && face2->texture);
    EXPECT_EQ(face1->texture->GetPath(), GetCharProfile(2)->ImagePath(kCharImageFace));
    EXPECT_EQ(face1->scale.x, -1);
    EXPECT_EQ(face2->scale.x, 1);
    EXPECT_EQ(dynamic_cast<Label*>(bar->GetChild(3))->GetText(), GetCharProfile(2)->GetName());
    EXPECT_EQ(dynamic_cast<Label*>(bar->GetChild(4))->GetText(), GetCharProfile(0)->GetName());
    EXPECT_EQ(Child("P1_SCORE")->tint.r, 255);
    EXPECT_EQ(Child("P2_SCORE")->tint.b, 220);

    // Players that chose nobody show the roster's first and second character.
    player1Data->character = nullptr;
    player2Data->character = nullptr;
    TopBar fallback;
    fallback.New();
    EXPECT_EQ(dynamic_cast<Label*>(fallback.GetChild(3))->GetText(), GetCharProfile(0)->GetName());
    EXPECT_EQ(dynamic_cast<Label*>(fallback.GetChild(4))->GetText(), GetCharProfile(1)->GetName());
    fallback.Free();
}

}  // namespace
