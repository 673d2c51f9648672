/*
 * Lays out the top bar once, then keeps two scores and the match time current. New gives the
 * changing labels names, and the later updates look them up by those names, so both places must
 * use the same strings. The shown scores are counters of their own that trail the players' real
 * scores, while the time is read from the match clock on each update.
 */
#include "game/match/top_bar.h"

#include <cstdio>
#include <string>

#include "framework/display/static_image.h"
#include "framework/display/texture.h"
#include "framework/text/font.h"
#include "framework/text/label.h"
#include "game/data/char_profile.h"
#include "game/data/char_roster.h"
#include "game/data/game_globals.h"
#include "game/match/match_clock.h"

namespace {

// The chosen character, or the roster's entry for the player's side.
CharProfile* ProfileOf(const PlayerData* player, int fallbackIndex) {
    if (player && player->character) return player->character;
    return GetCharProfile(fallbackIndex);
}

void AddFace(TopBar* bar, CharProfile* profile, float x, bool mirrored) {
    // Without a profile the path is empty and the image is made with no texture, so the bar still
    // gets a child in that place.
    const std::string path = profile ? profile->ImagePath(kCharImageFace) : std::string();
    auto face = StaticImage::New(path.empty() ? nullptr : Texture::New(path, 1));
    if (mirrored) face->scale.x = -1;
    bar->AddChildAt(std::move(face), -1, x, -6);
}

Label* AddLabel(TopBar* bar, float x, float y, float boxW, float boxH, int fitMode, float fontScale,
                int hAlign) {
    auto label = std::make_unique<Label>();
    label->New(pressStartFont, 1.0f);
    label->hAlign = hAlign;
    label->SetFitMode(fitMode);
    label->SetFontScale(fontScale);
    label->SetBoxSize(boxW, boxH);
    // The bar owns the label from here on; the returned pointer lets New finish setting it up.
    return bar->AddChildAt(std::move(label), -1, x, y);
}

// Moves by one point at most and also counts downward. A gain of 10 points takes ten steps, about
// 1120 ms at 112 ms per step.
void StepToward(int& shown, int target) {
    if (shown < target) {
        ++shown;
    } else if (shown > target) {
        --shown;
    }
}

}  // namespace

TopBar* TopBar::New() {
    GDO::New();
    cullingOff = true;
    countTime = 0;
    // The stage zeroes the real scores in an earlier load step, so both start level and agree with
    // the "000" set below.
    shownScore1 = 0;
    shownScore2 = 0;
    PlayerData* p1 = player1Data.get();
    PlayerData* p2 = player2Data.get();
    CharProfile* profile1 = ProfileOf(p1, 0);
    CharProfile* profile2 = ProfileOf(p2, 1);

    AddFace(this, profile1, -288, true);
    AddFace(this, profile2, 288, false);
    AddChildAt(StaticImage::New(Texture::New("topbar.png", 1)), -1, 0, 0);

    Label* name1 = AddLabel(this, -160, -30, 160, 12, 1, 0.25f, -1);
    name1->SetText(profile1 ? profile1->GetName() : "");
    Label* name2 = AddLabel(this, 160, -30, 160, 12, 1, 0.25f, 1);
    name2->SetText(profile2 ? profile2->GetName() : "");

    Label* score1 = AddLabel(this, -30, 14, 44, 24, 1, 0.5f, 1);
    score1->SetName("P1_SCORE");
    if (p1) score1->tint = p1->color;
    score1->SetText("000");
    Label* score2 = AddLabel(this, 30, 14, 44, 24, 1, 0.5f, -1);
    score2->SetName("P2_SCORE");
    if (p2) score2->tint = p2->color;
    score2->SetText("000");

    Label* time = AddLabel(this, 0, -22, 110, 32, 2, 1.0f, 0);
    // No text is set here: updates begin only after the opening, and the first one fills in the
    // time.
    time->SetName("TIME_LABEL");
    time->SetUniformScale();
    return this;
}

void TopBar::SetTextIfChanged(Label* label, const char* text) {
    if (label->GetText() != text) label->SetText(text);
}

void TopBar::SetScoreText(Label* label, int score) {
    if (!label) return;
    // Large enough for the longest 32-bit value, 11 characters with its sign, plus two zeros and
    // the terminator.
    char text[24];
    if (score < 10) {
        std::snprintf(text, sizeof text, "00%d", score);
    } else if (score < 100) {
        std::snprintf(text, sizeof text, "0%d", score);
    } else {
        std::snprintf(text, sizeof text, "%d", score);
    }
    SetTextIfChanged(label, text);
}

void TopBar::SetTimeText() {
    auto* label = dynamic_cast<Label*>(GetChildByName("TIME_LABEL"));
    MatchClock* clock = CurrentMatchClock();
    if (!label || !clock) return;
    const int t = clock->GetTimeLeft();
    // Fractions of a second are cut off: 83456 ms gives s = 83, m = 1, r = 23 and the text
    // "01:23". The cut part drives the blinking below: at 9400 ms the remainder is 400 and the
    // label shows, at 9600 ms it is 600 and the label is hidden.
    const int s = t / 1000;
    const int m = s / 60;
    const int r = s - 60 * m;
    char text[24];
    std::snprintf(text, sizeof text, "%s%d:%s%d", m < 10 ? "0" : "", m, r < 10 ? "0" : "", r);
    SetTextIfChanged(label, text);
    // The last ten seconds blink once a second.
    if (s < 10) label->visible = t - 1000 * s < 500;
}

void TopBar::Update(int ms) {
    countTime += ms;
    // Runs before the early return because the blink changes every half second and cannot wait for
    // a counting step.
    SetTimeText();
    if (countTime < kCountStep) return;
    // The surplus is dropped: with 16 ms updates a step comes every 112 ms.
    countTime = 0;
    // If a player's data is missing, its shown score keeps its last value.
    if (player1Data) StepToward(shownScore1, player1Data->score);
    if (player2Data) StepToward(shownScore2, player2Data->score);
    if (auto* label = dynamic_cast<Label*>(GetChildByName("P1_SCORE")))
        SetScoreText(label, shownScore1);
    if (auto* label = dynamic_cast<Label*>(GetChildByName("P2_SCORE")))
        SetScoreText(label, shownScore2);
}
