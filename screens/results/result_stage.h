// The results after every match: the match goes into player 1's statistics,
// both characters show their win or lose pictures, each player's gems,
// treasures, item boxes and score are counted out in a timed sequence, the
// scene scrolls toward the winner, the loser's figures turn embossed
// red-brown, the winner speaks in a bubble and the winning score sparkles. A
// draw has its own centred variant. When the sequence is over, player 1's
// ACCEPT or CANCEL leads to the character select of the same mode; holding
// either runs the sequence four times as fast.
#pragma once

#include <memory>

#include "framework/app/interfaces.h"
#include "game/stage/extended_stage.h"

class EmbossFont;
class Font;
class IncrementalIntLabel;
class RetroFontWithShadow;
class StaticImage;
class TweenEngine;

class ResultStage : public ExtendedStage, public EventListener {
  public:
    static constexpr int kLoadSteps = 5;
    static constexpr float kScrollDistance = 100;
    static constexpr int kFastFactor = 4;

    bool finished = false;
    // Built by load step 1 and freed with the stage.
    std::unique_ptr<EmbossFont> embossFont;
    std::unique_ptr<RetroFontWithShadow> gemsFont;
    std::unique_ptr<RetroFontWithShadow> treasureFont;
    std::unique_ptr<RetroFontWithShadow> itemsFont;
    std::unique_ptr<RetroFontWithShadow> scoreFont;
    // The four sparkles; held by the stage until they go onto the winning score.
    EmptyGDOContainer* shines = nullptr;
    TweenEngine* tweenEngine = nullptr;
    // Only with a winner.
    StaticImage* winnerDialog = nullptr;
    IncrementalIntLabel* player2Counter = nullptr;
    IncrementalIntLabel* player1Counter = nullptr;

    ResultStage();
    ~ResultStage() override;

    ResultStage* New();
    void LoadStep(int step) override;
    // The sequence: the timers' rows, the counters' ends, the tweens' ends.
    void OnEvent(Object* source, int eventId, Object* data) override;
    void OnUpdate(int ms) override;
    void Free() override;

    // The panel's labels take the embossed font and the loser's colour.
    void ApplyLabelStyle(GDO* panel);

    bool IsDraw() const { return draw_; }
    // +1 when player 2 wins or in a draw, -1 when player 1 wins.
    float Side() const { return side_; }

  private:
    void ReadScores();
    void RecordMatch();
    void AddRows(const char* caption, int count1, int count2, Font* font, float y);
    void AddDrawRow(const char* caption, int count1, int count2, Font* font, float y1, float y2);
    void OnCounterDone(IncrementalIntLabel* counter);
    void OnTimer(const std::string& timerName, Object* timerData);
    void OnTweenEnded(const std::string& entryName);

    bool draw_ = true;
    bool player1Wins_ = false;
    float side_ = 1;
    std::unique_ptr<EmptyGDOContainer> heldShines_;
};
