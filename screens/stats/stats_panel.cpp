/*
 * Builds the statistics picture once, in New, from the global playerStats and player1Data. The
 * match counts form a column per game mode and the item uses a row of icons with numbers below;
 * the texts go through one helper that makes, fills and places a label. Nothing is kept for
 * updating, so later changes to the statistics need a new panel.
 */
#include "screens/stats/stats_panel.h"

#include <cstdint>
#include <memory>

#include "framework/text/font.h"
#include "game/data/game_globals.h"
#include "game/match/item_stack_slot.h"
#include "screens/menu/mode_names.h"

namespace {

constexpr float kColumnStartX = -240;
constexpr float kColumnStep = 100;
constexpr float kModeNameY = -100;
constexpr float kWonY = -84;
constexpr float kDrawY = -68;
constexpr float kLostY = -52;
constexpr float kIconY = 40;
constexpr float kItemCountY = 70;
constexpr int kCountGrey = 192;

Label* AddText(GDO* parent, Font* font, float scale, const std::string& text, float x, float y) {
    auto* label = parent->AddChild(std::make_unique<Label>());
    label->New(font, scale);
    label->SetFitMode(1);
    label->SetText(text);
    label->hAlign = 0;
    label->position.Set(x, y);
    return label;
}

}  // namespace

Label* AddSmallText(GDO* parent, const std::string& text, float x, float y) {
    return AddText(parent, pressStartFont, 0.3f, text, x, y);
}

Label* AddLargeText(GDO* parent, const std::string& text, float x, float y) {
    return AddText(parent, upheavalFont, 1.0f, text, x, y);
}

StatsPanel* StatsPanel::New() {
    RectangleGDO::New(kWidth, kHeight, false);
    tint.Set(0, 0, 0);
    // Without player 1's data the headings take a default RGB.
    const RGB playerColor = player1Data ? player1Data->color : RGB{};

    AddLargeText(this, "MATCH STATS", 0, -124)->tint = playerColor;
    AddSmallText(this, "WON ", kColumnStartX, kWonY);
    AddSmallText(this, "DRAW", kColumnStartX, kDrawY);
    AddSmallText(this, "LOST", kColumnStartX, kLostY);

    float x = kColumnStartX;
    for (int mode = 0; mode < PlayerStats::kGameModeCount; ++mode) {
        // A mode without counters leaves no gap in the columns.
        if (!playerStats || mode >= static_cast<int>(playerStats->matchStats.size())) continue;
        const MatchStats& stats = playerStats->matchStats[static_cast<size_t>(mode)];
        // Advanced only for a mode that is drawn, and before drawing, so the first column stands
        // at -240 + 100 = -140, clear of the row names.
        x += kColumnStep;
        AddSmallText(this, ModeShortName(mode), x, kModeNameY)->SetFontScale(0.25f, 0.3f);
        // Losses in 64 bits: the counters of a damaged state may sum past int.
        const std::int64_t counts[] = {stats.victories, stats.draws,
                                       std::int64_t{stats.matches} - stats.draws - stats.victories};
        // Matched to counts by index: won, drawn, lost. With 10 matches, 5 victories and 2 draws
        // the last row shows 3.
        const float rows[] = {kWonY, kDrawY, kLostY};
        for (int row = 0; row < 3; ++row)
            AddSmallText(this, std::to_string(counts[row]), x, rows[row])
                ->tint.Set(kCountGrey, kCountGrey, kCountGrey);
    }

    AddLargeText(this, "ITEM USAGE", 0, 0)->tint = playerColor;
    for (int item = 0; item < PlayerStats::kItemTypeCount; ++item) {
        // Spreads the items 500/7, about 71.4, apart: item 0 at -250, item 7 at 250.
        const float ix = static_cast<float>(item) * 500.0f / 7.0f - 250.0f;
        auto* icon = AddChild(ItemStackSlot::New(item));
        if (icon) icon->position.Set(ix, kIconY);
        int uses = 0;
        // An item beyond the stored counters, or missing statistics, shows X0.
        if (playerStats && item < static_cast<int>(playerStats->itemUses.size()))
            uses = playerStats->itemUses[static_cast<size_t>(item)];
        AddSmallText(this, "X" + std::to_string(uses), ix, kItemCountY);
    }

    AddSmallText(this, "* ALL THE STATS HERE REFLECT ACTIONS TAKEN BY PLAYER 1", -120, 130)
        ->SetFontScale(0.2f, 0.3f);
    return this;
}
