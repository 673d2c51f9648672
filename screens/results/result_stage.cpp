/*
 * Builds the results scene in five load steps and then lets events drive it. Timers fill the
 * panels row by row and then create the score counters, a finished counter starts either the
 * scroll or the sparkles, and a finished tween shows the bubble or closes the gap of a draw.
 * OnEvent routes these three kinds of report to their handlers, which find panels and tweens by
 * the names defined below. The result read in the first load step (draw_, player1Wins_, side_)
 * steers all later steps. Setting finished switches OnUpdate from running the sequence, faster
 * while a key is held, to waiting for the key that leaves.
 */
#include "screens/results/result_stage.h"

#include <cctype>
#include <string>

#include "framework/app/events.h"
#include "framework/app/game.h"
#include "framework/app/timer.h"
#include "framework/display/static_image.h"
#include "framework/display/texture.h"
#include "framework/display/texture_registry.h"
#include "framework/input/input_mapping.h"
#include "framework/text/font.h"
#include "framework/text/label_variants.h"
#include "framework/text/retro_font.h"
#include "framework/tween/bounce_eases.h"
#include "framework/tween/eases.h"
#include "framework/tween/elastic_eases.h"
#include "framework/tween/tween.h"
#include "framework/tween/tween_engine.h"
#include "framework/tween/tween_entry.h"
#include "game/data/char_profile.h"
#include "game/data/char_roster.h"
#include "game/data/game_globals.h"
#include "game/data/player_stats.h"
#include "game/data/saved_data.h"
#include "game/stage/stage_ids.h"
#include "screens/results/result_labels.h"

namespace {

// These names are lookup keys: the handlers fetch panels, portraits and tweens by them, so
// creation and lookup must use the same constant.
constexpr const char* kPanel1 = "P1_PANEL";
constexpr const char* kPanel2 = "P2_PANEL";
constexpr const char* kPortrait1 = "P1_PORTRAIT";
constexpr const char* kPortrait2 = "P2_PORTRAIT";
constexpr const char* kScrollTween = "SCROLL_TWEEN";
constexpr const char* kScrollBackTween = "SCROLL_BACK_TWEEN";
constexpr const char* kCloseGapTween = "CLOSEGAP_TWEEN";
constexpr const char* kLoserPanelTimer = "LOSER_PANEL_TIMER";
constexpr int kScrollMs = 1000;
constexpr int kLoserStyleDelayMs = 250;
constexpr float kTagY = -134;

// One entry of the schedule. A draw uses a different timer name for the same moment, so OnTimer
// picks the layout from the name alone.
struct TimedRow {
    const char* winnerTimer;
    const char* drawTimer;
    int ms;
};

// Gems, treasures, item boxes, then the score counters.
constexpr TimedRow kTimers[] = {
    {"DIAMONDS_TIMER", "DIAMONDS_TIMER_DRAW", 250},
    {"TREASURE_TIMER", "TREASURE_TIMER_DRAW", 1000},
    {"ITEMBOXES_TIMER", "ITEMBOXES_TIMER_DRAW", 1750},
    {"SCORE_TIMER", "SCORE_TIMER_DRAW", 3000},
};

constexpr int kGemsFontMain[3] = {214, 239, 255}, kGemsFontShade[3] = {129, 206, 255};
constexpr int kTreasureFontMain[3] = {243, 219, 184}, kTreasureFontShade[3] = {220, 144, 35};
constexpr int kItemsFontMain[3] = {243, 198, 184}, kItemsFontShade[3] = {220, 78, 35};
constexpr int kScoreFontMain[3] = {246, 237, 184}, kScoreFontShade[3] = {230, 200, 35};

// A missing player scores 0, so a match without either player's data reads as a draw.
int Score(const PlayerData* data) {
    return data ? data->score : 0;
}

// The player's character, or roster entry 0 (player 1) or 1 (player 2) for
// a player who never chose one.
const CharProfile* CharacterOf(const PlayerData* data, int fallback) {
    // The roster is initialised only on the fallback path, before the entry is fetched from it.
    if (data && data->character) return data->character;
    InitCharProfiles();
    return GetCharProfile(fallback);
}

// Gives an empty path when there is no profile. In a draw both players are passed as not winning,
// so both show the lose picture.
std::string ImageOf(const PlayerData* data, int fallback, bool wins) {
    const CharProfile* profile = CharacterOf(data, fallback);
    return profile ? profile->ImagePath(wins ? kCharImageWin : kCharImageLose) : std::string();
}

// The flag fills both of the last two arguments of Tween::New, so they cannot differ through this
// helper.
std::unique_ptr<Tween> NewTween(float from, float to, int ms, std::shared_ptr<EaseFunction> ease,
                                bool loops) {
    auto tween = std::make_unique<Tween>();
    tween->New(from, to, ms, std::move(ease), loops, loops);
    return tween;
}

// Used by a draw's two closing tweens. kScrollMs serves as both duration and delay, so the two
// tweens stay in step and end together.
std::unique_ptr<Tween> NewDelayed(float from, float to, std::shared_ptr<EaseFunction> ease) {
    auto tween = std::make_unique<TweenWithDelay>();
    tween->New(from, to, kScrollMs, std::move(ease), kScrollMs);
    return tween;
}

// The name matters as much as the container: the panels are later found only through
// GetChildByName.
std::unique_ptr<EmptyGDOContainer> NewContainer(const char* containerName) {
    auto box = std::make_unique<EmptyGDOContainer>();
    box->New();
    box->name = containerName;
    return box;
}

// The cast to unsigned char is needed because toupper is undefined for negative values, which a
// plain char can hold for bytes above 127. The conversion goes byte by byte.
std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Tests the held state, which speeds the sequence up; leaving the finished results takes a fresh
// hit, see KeyHit. The mapping must not be null in either.
bool KeyHeld(const InputMapping* mapping) {
    return mapping->IsButtonDown(kActionAccept) || mapping->IsButtonDown(kActionCancel);
}

bool KeyHit(const InputMapping* mapping) {
    return mapping->GetButtonHits(kActionAccept) > 0 || mapping->GetButtonHits(kActionCancel) > 0;
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares the font
// classes, and a unique_ptr needs the complete type to destroy its object.
ResultStage::ResultStage() = default;
ResultStage::~ResultStage() = default;

ResultStage* ResultStage::New() {
    ExtendedStage::New(kLoadSteps);
    finished = false;
    return this;
}

// Must run before anything that reads draw_, player1Wins_ or side_. Scores of 300 and 200 give no
// draw, a win for player 1 and side_ -1; 200 and 200 give a draw, player1Wins_ false and side_ +1.
void ResultStage::ReadScores() {
    const int s1 = Score(player1Data.get());
    const int s2 = Score(player2Data.get());
    draw_ = s1 == s2;
    player1Wins_ = s1 > s2;
    side_ = player1Wins_ ? -1.0f : 1.0f;
}

// Counts from player 1's point of view and relies on ReadScores having run. A mode outside the
// table returns before the save is written.
void ResultStage::RecordMatch() {
    // Only a mode that has a row of statistics counts.
    if (!playerStats || gameMode < 0 ||
        gameMode >= static_cast<int>(playerStats->matchStats.size())) {
        return;
    }
    MatchStats& stats = playerStats->matchStats[static_cast<size_t>(gameMode)];
    CountOne(stats.matches);
    // A match that player 1 lost raises matches alone.
    if (draw_) {
        CountOne(stats.draws);
    } else if (player1Wins_) {
        CountOne(stats.victories);
    }
    // Stored at once: the player may stay on the results for long, and a kill
    // or a power loss there must not take the match along.
    WriteSaveData();
}

// The steps depend on their order: step 0 settles the result that steps 2 and 3 branch on, step 1
// makes the fonts the timed rows draw with, and step 4 binds the sparkles of step 2 to the engine
// of step 3.
void ResultStage::LoadStep(int step) {
    GDO* root = GetRoot();
    switch (step) {
        case 0: {
            ReadScores();
            root->AddChildAt(StaticImage::New(Texture::New("results_bg.png")), -1, 0, 0);
            const bool p2Wins = !draw_ && !player1Wins_;
            auto p1 = StaticImage::New(Texture::New(ImageOf(player1Data.get(), 0, player1Wins_)));
            p1->name = kPortrait1;
            // Mirrors the portrait together with its child: the bar at -106 appears at +106, so at
            // scene x -320 + 106 = -214, facing player 2's bar at 320 - 106 = 214.
            p1->scale.x = -1;
            p1->AddChildAt(StaticImage::New(GetTexture("vertbar.png", 1)), -1, -106, 0);
            root->AddChildAt(std::move(p1), -1, -320, 0);
            auto p2 = StaticImage::New(Texture::New(ImageOf(player2Data.get(), 1, p2Wins)));
            p2->name = kPortrait2;
            p2->AddChildAt(StaticImage::New(GetTexture("vertbar.png", 1)), -1, -106, 0);
            root->AddChildAt(std::move(p2), -1, 320, 0);
            RecordMatch();
            break;
        }
        case 1: {
            // All five fonts are built on the same font file as the shared main font, or on the
            // default file name when that font is absent.
            const std::string mainFont = upheavalFont ? upheavalFont->GetPath() : "upheaval.fnt";
            embossFont = std::make_unique<EmbossFont>();
            embossFont->New(mainFont);
            gemsFont = std::make_unique<RetroFontWithShadow>();
            gemsFont->New(mainFont, kGemsFontMain, kGemsFontShade);
            treasureFont = std::make_unique<RetroFontWithShadow>();
            treasureFont->New(mainFont, kTreasureFontMain, kTreasureFontShade);
            itemsFont = std::make_unique<RetroFontWithShadow>();
            itemsFont->New(mainFont, kItemsFontMain, kItemsFontShade);
            scoreFont = std::make_unique<RetroFontWithShadow>();
            scoreFont->New(mainFont, kScoreFontMain, kScoreFontShade);
            break;
        }
        case 2: {
            const RGB* c1 = player1Data ? &player1Data->color : nullptr;
            const RGB* c2 = player2Data ? &player2Data->color : nullptr;
            if (draw_) {
                root->AddChildAt(MakePlayerTag("P1", c1), -1, -60, kTagY);
                root->AddChildAt(MakePlayerTag("P2", c2), -1, 60, kTagY);
                // A draw has only the first panel, centred, and both players' figures share it.
                // Code that looks up the second panel must expect null here.
                root->AddChildAt(NewContainer(kPanel1), -1, 0, 0);
            } else {
                root->AddChildAt(MakePlayerTag("PLAYER 1", c1), -1, -120, kTagY);
                root->AddChildAt(MakePlayerTag("PLAYER 2", c2), -1, 120, kTagY);
                root->AddChildAt(NewContainer(kPanel1), -1, -110, 0);
                root->AddChildAt(NewContainer(kPanel2), -1, 110, 0);
                // The stage owns the sparkles until the winner's counter has finished. The raw
                // pointer shines stays usable after that hand-over, since the container itself
                // does not move.
                heldShines_ = NewContainer("SHINES");
                const char* textures[] = {"shine1.png", "shine1.png", "shine2.png", "shine2.png"};
                for (int k = 0; k < 4; ++k) {
                    auto shine = StaticImage::New(GetTexture(textures[k], 1));
                    // Gives SHINE1 to SHINE4, the names step 4 and OnCounterDone look up. The
                    // first two use shine1.png, the last two shine2.png.
                    shine->name = "SHINE" + std::to_string(k + 1);
                    heldShines_->AddChild(std::move(shine));
                }
                shines = heldShines_.get();
            }
            for (const TimedRow& row : kTimers) {
                auto timer = std::make_unique<Timer>();
                timer->New(draw_ ? row.drawTimer : row.winnerTimer, row.ms, false, nullptr);
                AddCog(std::move(timer));
            }
            // The one registration for timer events. It names no source, and the loser's timer
            // created later in OnCounterDone gets no listener of its own.
            AddListener(this, nullptr, kTimerEvent);
            break;
        }
        case 3: {
            tweenEngine = AddCog(std::make_unique<TweenEngine>());
            tweenEngine->New("TWEEN_ENGINE");
            // The scene starts shifted toward the loser's side and scrolls across. When player 2
            // wins, the root goes from +100 to -100, so player 2's portrait at 320 moves from 420
            // to 220 on screen. A draw has side_ +1 and takes the same path first.
            root->position.x = side_ * kScrollDistance;
            tweenEngine->AddTween(NewTween(side_ * kScrollDistance, -side_ * kScrollDistance,
                                           kScrollMs, std::make_shared<BounceEaseOut>(), false),
                                  kScrollTween);
            tweenEngine->Bind(kScrollTween, &root->position, "x", 1, 0);
            // The engine is the source of these events and the ended entry arrives as data, which
            // is why OnEvent tests data for them.
            AddListener(this, tweenEngine, kTweenEntryEnded);
            if (!draw_) {
                const bool p1Wins = player1Wins_;
                // Uses the same fallback entries as the portraits in step 0, so picture and quote
                // come from the same character.
                const CharProfile* winner =
                    p1Wins ? CharacterOf(player1Data.get(), 0) : CharacterOf(player2Data.get(), 1);
                auto quote = std::make_unique<LabelWithShadow>();
                quote->New(pressStartFont, 1.0f);
                quote->shadowOffset.Set(2, 2);
                quote->shadowColor.Set(128, 128, 128);
                quote->fitMode = 0;
                quote->fontScale.Set(0.45f, 0.45f);
                quote->hAlign = 0;
                quote->vAlign = 0;
                quote->boxSize.Set(380, 70);
                quote->SetText(winner ? Upper(winner->RandomQuote()) : std::string());
                quote->lineSpacing = 1.85f;
                // Comes after the line spacing is set, so that the layout takes it into account.
                quote->UpdateLayout();
                // Undoes the mirroring of the bubble it sits in: with player 1 as winner both
                // scales are -1 and multiply to +1, so the bubble is flipped but the text still
                // reads normally.
                quote->scale.x = side_;
                quote->tint.Set(73, 95, 232);
                auto bubble = StaticImage::New(Texture::New("chardialog.png"));
                bubble->scale.x = side_;
                // Hidden until OnTweenEnded sees the end of the scroll.
                bubble->visible = false;
                bubble->AddChildAt(std::move(quote), -1, 0, 0);
                winnerDialog = root->AddChildAt(std::move(bubble), -1, 0, 129);
            } else {
                // Starts where the scroll ends. In a draw side_ is +1, so the root returns from
                // -100 to 0 and the scene comes to rest centred.
                tweenEngine->AddTween(
                    NewDelayed(-side_ * kScrollDistance, 0, std::make_shared<ElasticEaseOut>()),
                    kScrollBackTween);
                tweenEngine->Bind(kScrollBackTween, &root->position, "x", 1, 0);
                // One tween moves both portraits inwards. The factors -1 and +1 turn its 320 to
                // 220 into -320 to -220 for player 1 and 320 to 220 for player 2, starting from
                // their positions in step 0.
                tweenEngine->AddTween(NewDelayed(320, 220, std::make_shared<BounceEaseOut>()),
                                      kCloseGapTween);
                if (GDO* p1 = root->GetChildByName(kPortrait1))
                    tweenEngine->Bind(kCloseGapTween, &p1->position, "x", -1, 0);
                if (GDO* p2 = root->GetChildByName(kPortrait2))
                    tweenEngine->Bind(kCloseGapTween, &p2->position, "x", 1, 0);
            }
            break;
        }
        case 4: {
            // In a draw step 2 made no sparkles, so there is nothing to animate.
            if (!shines) break;
            const struct {
                const char* tween;
                int ms;
            } sparkles[] = {{"shineTween1", 300}, {"shineTween2", 500}, {"shineTween3", 600}};
            for (const auto& sparkle : sparkles) {
                tweenEngine->AddTween(
                    NewTween(0, 1, sparkle.ms, std::make_shared<QuadraticEaseInOut>(), true),
                    sparkle.tween);
            }
            GDO* s1 = shines->GetChildByName("SHINE1");
            tweenEngine->Bind("shineTween1", s1, "scale", 1, 0);
            // SHINE2 and SHINE3 share a tween and pulse together.
            tweenEngine->Bind("shineTween2", shines->GetChildByName("SHINE2"), "scale", 1, 0);
            tweenEngine->Bind("shineTween2", shines->GetChildByName("SHINE3"), "scale", 1, 0);
            tweenEngine->Bind("shineTween3", shines->GetChildByName("SHINE4"), "scale", 1, 0);
            // SHINE1 is bound twice: it grows with the 300 ms tween and turns from 0 to 180 with
            // the 600 ms one.
            tweenEngine->Bind("shineTween3", s1, "rotation", 180, 0);
            break;
        }
        default:
            break;
    }
}

// Adds the row to each panel that exists. Boxes are centred on their position, so the caption
// spans x -90 to 30 and the value 39 to 93, which leaves 9 between them.
void ResultStage::AddRows(const char* caption, int count1, int count2, Font* font, float y) {
    GDO* root = GetRoot();
    const int counts[] = {count1, count2};
    const char* panels[] = {kPanel1, kPanel2};
    for (int k = 0; k < 2; ++k) {
        GDO* panel = root->GetChildByName(panels[k]);
        if (!panel) continue;
        panel->AddChildAt(MakeStatLabel(caption, 120, 22, font, -1, 1.0f), -1, -30, y);
        panel->AddChildAt(MakeStatLabel("x" + std::to_string(counts[k]), 54, 22, font, 1, 1.0f), -1,
                          66, y);
    }
}

// Puts both counts on one line below the caption, so 3 and 5 read "x3 vs x5". Both lines go into
// the single panel of a draw.
void ResultStage::AddDrawRow(const char* caption, int count1, int count2, Font* font, float y1,
                             float y2) {
    GDO* panel = GetRoot()->GetChildByName(kPanel1);
    if (!panel) return;
    panel->AddChildAt(MakeStatLabel(caption, 120, 22, font, -1, 1.0f), -1, -30, y1);
    const std::string both = "x" + std::to_string(count1) + " vs x" + std::to_string(count2);
    panel->AddChildAt(MakeStatLabel(both, 170, 22, font, 0, 1.0f), -1, 0, y2);
}

// Sorts by the type of the source, then of the data, and does not look at eventId. A new kind of
// event from a counter or a timer would therefore land in the existing handlers.
void ResultStage::OnEvent(Object* source, int eventId, Object* data) {
    if (auto* counter = dynamic_cast<IncrementalIntLabel*>(source)) {
        OnCounterDone(counter);
    } else if (auto* timer = dynamic_cast<Timer*>(source)) {
        OnTimer(timer->GetName(), timer->data);
    } else if (auto* entry = dynamic_cast<TweenEntry*>(data)) {
        OnTweenEnded(entry->GetName());
    }
}

// With a winner, the loser's counter starts the scroll and the winner's gets the sparkles. In a
// draw player1Wins_ is false, so the only counter, player 1's, counts as the loser's and starts
// the scroll too.
void ResultStage::OnCounterDone(IncrementalIntLabel* counter) {
    GDO* root = GetRoot();
    IncrementalIntLabel* loser = player1Wins_ ? player2Counter : player1Counter;
    if (counter == loser) {
        if (Tween* scroll = tweenEngine ? tweenEngine->GetTween(kScrollTween) : nullptr)
            scroll->Restart();
        auto timer = std::make_unique<Timer>();
        // The timer carries the panel to restyle as its data. In a draw it runs as well, but
        // OnTimer then ignores it.
        timer->New(kLoserPanelTimer, kLoserStyleDelayMs, false,
                   root->GetChildByName(player1Wins_ ? kPanel2 : kPanel1));
        AddCog(std::move(timer));
        return;
    }
    // heldShines_ is empty once the sparkles are attached, so a further report from the winner's
    // counter stops here.
    if (!shines || !heldShines_) return;
    // The counter is right-aligned: SHINE1 at the left end of the digits,
    // SHINE2 at the right end.
    const Font* font = counter->GetFont();
    const float w = font ? static_cast<float>(font->GetTextWidth(counter->GetText())) *
                               counter->EffectiveScaleX()
                         : 0.0f;
    // Positions are relative to the counter's centre, so its right edge lies at hw. With a width
    // of 120 and digits 80 wide, SHINE1 sits at 60 - 80 = -20 and SHINE2 at 60.
    const float hw = counter->Width() / 2;
    const float h = counter->Height() * 0.35f;
    shines->GetChildByName("SHINE1")->position.Set(hw - w, -0.7f * h);
    shines->GetChildByName("SHINE2")->position.Set(hw, h);
    shines->GetChildByName("SHINE3")->position.Set(0.85f * hw, -0.8f * h);
    shines->GetChildByName("SHINE4")->position.Set(0, h);
    for (const char* name : {"shineTween1", "shineTween2", "shineTween3"}) {
        if (Tween* tween = tweenEngine->GetTween(name)) tween->Restart();
    }
    // Ownership passes to the counter, so the sparkles move with it and are freed with the tree.
    counter->AddChild(std::move(heldShines_));
    // Ends the sequence of a won match; a draw ends in OnTweenEnded. A scroll still under way goes
    // on, because OnUpdate keeps updating the stage afterwards.
    finished = true;
}

void ResultStage::OnTimer(const std::string& timerName, Object* timerData) {
    GDO* root = GetRoot();
    const PlayerData* p1 = player1Data.get();
    const PlayerData* p2 = player2Data.get();
    // Reads the chosen field through a member pointer and gives 0 for a missing player.
    const auto count = [](const PlayerData* d, int PlayerData::*field) {
        return d ? d->*field : 0;
    };
    if (timerName == "DIAMONDS_TIMER") {
        AddRows("DIAMONDS", count(p1, &PlayerData::gems), count(p2, &PlayerData::gems),
                gemsFont.get(), -70);
    } else if (timerName == "TREASURE_TIMER") {
        AddRows("TREASURE", count(p1, &PlayerData::treasures), count(p2, &PlayerData::treasures),
                treasureFont.get(), -50);
    } else if (timerName == "ITEMBOXES_TIMER") {
        AddRows("ITEMS", count(p1, &PlayerData::itemBoxes), count(p2, &PlayerData::itemBoxes),
                itemsFont.get(), -30);
    } else if (timerName == "SCORE_TIMER") {
        GDO* panel1 = root->GetChildByName(kPanel1);
        GDO* panel2 = root->GetChildByName(kPanel2);
        if (!panel1 || !panel2) return;
        player1Counter =
            panel1->AddChildAt(MakeScoreCounter(Score(p1), scoreFont.get(), 1, 2.0f), -1, 40, 16);
        player2Counter =
            panel2->AddChildAt(MakeScoreCounter(Score(p2), scoreFont.get(), 1, 2.0f), -1, 40, 16);
        // Must follow the creation at once: a counter whose target is 0 reports on its first
        // update, and without a listener by then the scroll or the sparkles would never start.
        AddListener(this, player1Counter, kCountFinishedEvent);
        AddListener(this, player2Counter, kCountFinishedEvent);
    } else if (timerName == "DIAMONDS_TIMER_DRAW") {
        AddDrawRow("DIAMONDS", count(p1, &PlayerData::gems), count(p2, &PlayerData::gems),
                   gemsFont.get(), -70, -50);
    } else if (timerName == "TREASURE_TIMER_DRAW") {
        AddDrawRow("TREASURE", count(p1, &PlayerData::treasures), count(p2, &PlayerData::treasures),
                   treasureFont.get(), -20, 0);
    } else if (timerName == "ITEMBOXES_TIMER_DRAW") {
        AddDrawRow("ITEMS", count(p1, &PlayerData::itemBoxes), count(p2, &PlayerData::itemBoxes),
                   itemsFont.get(), 30, 50);
    } else if (timerName == "SCORE_TIMER_DRAW") {
        GDO* panel1 = root->GetChildByName(kPanel1);
        if (!panel1) return;
        // Both scores are equal in a draw, so one centred counter stands for both players and
        // player2Counter stays null.
        player1Counter =
            panel1->AddChildAt(MakeScoreCounter(Score(p1), scoreFont.get(), 0, 2.0f), -1, 0, 86);
        AddListener(this, player1Counter, kCountFinishedEvent);
    } else if (timerName == kLoserPanelTimer) {
        if (!draw_) ApplyLabelStyle(dynamic_cast<GDO*>(timerData));
    }
}

// The end of the scroll shows the winner's bubble, or in a draw starts the way back and the
// closing of the gap together. Only the closing tween marks the draw as finished; the end of the
// scroll back needs no handling.
void ResultStage::OnTweenEnded(const std::string& entryName) {
    if (entryName == kScrollTween) {
        if (winnerDialog) {
            winnerDialog->visible = true;
        } else if (draw_ && tweenEngine) {
            if (Tween* back = tweenEngine->GetTween(kScrollBackTween)) back->Restart();
            if (Tween* close = tweenEngine->GetTween(kCloseGapTween)) close->Restart();
        }
    } else if (entryName == kCloseGapTween) {
        finished = true;
    }
}

// Touches direct children only and skips those that are not labels. The loser's rows and score are
// all in place by then, since the row timers end at 1750 ms at the latest and the counters are
// made at 3000 ms.
void ResultStage::ApplyLabelStyle(GDO* panel) {
    if (!panel) return;
    for (int k = 0; k < panel->ChildCount(); ++k) {
        auto* label = dynamic_cast<Label*>(panel->GetChild(k));
        if (!label) continue;
        if (embossFont) label->SetFont(embossFont.get());  // lays the text out again
        label->tint.Set(135, 52, 45);
    }
}

void ResultStage::OnUpdate(int ms) {
    // Only player 1's mapping is read. Without a mapping or a device the sequence runs at normal
    // speed, and the finished results do not react to keys.
    const InputMapping* mapping = player1Data ? player1Data->inputMapping.get() : nullptr;
    const bool hasDevice = mapping && mapping->GetDevice();
    if (finished) {
        if (hasDevice && KeyHit(mapping)) {
            if (Game* game = Game::Instance()) {
                game->RequestStage(gameMode == kGameModeTwoPlayers ? kStageCharSelectTwoPlayers
                                                                   : kStageCharSelectSingle);
            }
            // The stage gets no update in the frame that requests the next one.
            return;
        }
        ExtendedStage::OnUpdate(ms);
        return;
    }
    int factor = 1;
    if (hasDevice && KeyHeld(mapping)) {
        factor = kFastFactor;
        // The counters are null until the score timer has fired. From then on a held key completes
        // the count outright instead of merely speeding it up.
        if (player1Counter) player1Counter->FinishCount();
        if (player2Counter) player2Counter->FinishCount();
    }
    // Scaling the elapsed time speeds up timers and tweens alike: a 16 ms frame counts as 64 ms
    // while a key is held.
    ExtendedStage::OnUpdate(factor * ms);
}

void ResultStage::Free() {
    // Has to come before the fonts are freed, since labels in the tree still point at them.
    ExtendedStage::Free();
    // The labels that drew with them went with the tree.
    for (Font* font : {static_cast<Font*>(embossFont.get()), static_cast<Font*>(gemsFont.get()),
                       static_cast<Font*>(treasureFont.get()), static_cast<Font*>(itemsFont.get()),
                       static_cast<Font*>(scoreFont.get())}) {
        if (font) font->Free();
    }
    embossFont.reset();
    gemsFont.reset();
    treasureFont.reset();
    itemsFont.reset();
    scoreFont.reset();
    // Still set only when the sparkles never reached a counter, for example when the stage is
    // freed before the count ends. Otherwise they went with the tree.
    if (heldShines_) heldShines_->Free();
    heldShines_.reset();
    // These pointers own nothing. What they pointed at is gone by now, so they are cleared to keep
    // later null checks truthful.
    shines = nullptr;
    winnerDialog = nullptr;
    player1Counter = nullptr;
    player2Counter = nullptr;
    tweenEngine = nullptr;
    RemoveListener(this);
}
