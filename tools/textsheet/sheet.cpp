/*
 * Lays out a fixed table of sample texts as labels, one per row, and draws them enlarged. Build
 * makes the variant fonts, then stacks the labels downwards while recording each row's extent and
 * the total height. Render only draws what Build left behind, so Build must come first. Labels
 * point either to the global fonts or to the sheet's own variant fonts, and Free drops the labels
 * before those variants.
 */
#include "tools/textsheet/sheet.h"

#include <algorithm>

#include "framework/text/label_variants.h"
#include "platform/platform.h"

namespace {

// One line of the table. The font is borrowed, sx and sy scale it separately, and shadow matters
// only when shadowed is true.
struct Row {
    Font* font;
    float sx, sy;
    RGB tint;
    std::string text;
    bool shadowed = false;
    RGB shadow = RGB(82, 82, 82);
};

}  // namespace

TextSheet::~TextSheet() {
    Free();
}

void TextSheet::Build() {
    // Makes a repeated Build start over; otherwise new rows would be appended to the old ones.
    Free();
    const int fxMain[3] = {240, 240, 240}, fxShade[3] = {160, 160, 240};
    const int gemsA[3] = {214, 239, 255}, gemsB[3] = {129, 206, 255};
    const int scoreA[3] = {246, 237, 184}, scoreB[3] = {230, 200, 35};
    fxFont.New(fxMain, fxShade);
    gemsFont.New(gemsA, gemsB);
    scoreFont.New(scoreA, scoreB);
    embossFont.New(upheavalFont->GetPath());

    const RGB white(255, 255, 255), black(0, 0, 0);
    // A colour code is part of the string itself, so it can switch colour in mid-row, while tint
    // is set for the whole label.
    const std::string grey = ColorCode(190, 190, 190);
    // The small font at every scale the screens use, then the main font and
    // its variants; texts are the game's own where it has them.
    const std::vector<Row> rows = {
        {pressStartFont, 1.0f, 1.0f, white, "PRESS ANY KEY 02:30 ?????????", true},
        {pressStartFont, 0.5f, 0.5f, white, "SINGLE PLAYER 2 PLAYERS CAPTURE THE FLAG 000 999 BIO"},
        {pressStartFont, 0.45f, 0.45f, RGB(73, 95, 232),
         "ARR! THE SEA BE MY ONLY TRUE LOVE, AND GOLD!", true, RGB(128, 128, 128)},
        {pressStartFont, 0.375f, 0.375f, white, "PLAYER 1  PLAYER 2"},
        {pressStartFont, 0.33f, 0.33f, white, ColorCode(96, 96, 96) + "2026-12-21 06:55"},
        {pressStartFont, 0.3f, 0.3f, white, "NOT IMPLEMENTED YET! :(  WON DRAW LOST X12", true},
        {pressStartFont, 0.25f, 0.25f, white,
         "JILL ETTE  CAP'N VAN DERDECKEN  MASTER THIEF  " + grey + "KEYBOARD + MOUSE"},
        {pressStartFont, 0.25f, 0.6f, white, "EPIC PICKAXE! IT'S-A-TRAP! THE BALL&CHAIN!", true,
         black},
        {pressStartFont, 0.3f, 0.4f, RGB(200, 200, 200),
         "PERSON A (THE NICKNAME)  WWW.EXAMPLE.ORG"},
        {pressStartFont, 0.25f, 0.3f, white, "1 PLAYER  2 PLAYERS  IDOL RACE  CAP. FLAG"},
        {pressStartFont, 0.2f, 0.3f, white,
         "* ALL THE STATS HERE REFLECT ACTIONS TAKEN BY PLAYER 1"},
        {pressStartFont, 0.45f, 0.5f, white, "PRESS ANY KEY"},
        {upheavalFont, 1.0f, 1.0f, RGB(255, 180, 0),
         "TIME FOR A BREAK! PLAYER 1 CONFIG <NONE> ~-=[]\\;\"*+"},
        {upheavalFont, 0.8f, 1.0f, white, "RESUME GAME  CHANGE CHARACTERS     ENABLE MAP"},
        {upheavalFont, 0.5f, 1.0f, RGB(255, 204, 0),
         "ACCEPT / USE ITEM  NUMPAD 0  LFT CLICK  RSTICK BTTN  DEFAULT SETTINGS"},
        {upheavalFont, 0.5f, 1.0f, white,
         "Archaeologist / Adventurer, Pirate, Phantom Thief  <UNKNOWN>"},
        {upheavalFont, 1.0f, 1.0f, white, "CHARACTER DESIGN & ILLUSTRATIONS  EXIT", true},
        {upheavalFont, 1.5f, 1.5f, RGB(255, 100, 100), "PLAYER 1  P2"},
        {&fxFont, 2.0f, 2.0f, white, "CONFUSE SLOW SWITCH TRADE", true, black},
        {&gemsFont, 1.0f, 1.0f, white, "DIAMONDS x12  x120 vs x115"},
        {&scoreFont, 2.0f, 2.0f, white, "0 123 999"},
        {&embossFont, 1.0f, 1.0f, RGB(135, 52, 45), "TREASURE x3 vs x5"},
    };
    // Runs in virtual units, before the zoom, and starts at the top margin.
    float y = 8;
    for (const Row& r : rows) {
        std::unique_ptr<Label> label;
        if (r.shadowed) {
            // Held by its concrete type until shadowColor is set, then moved into the base pointer
            // that the list stores.
            auto withShadow = std::make_unique<LabelWithShadow>();
            withShadow->New(r.font, 1.0f);
            withShadow->shadowColor = r.shadow;
            label = std::move(withShadow);
        } else {
            label = std::make_unique<Label>();
            label->New(r.font, 1.0f);
        }
        label->SetFontScale(r.sx, r.sy);
        label->SetFitMode(1);
        label->hAlign = -1;
        label->vAlign = -1;
        label->SetText(r.text);
        label->tint = r.tint;
        // Set last because Width and Height depend on the scale and text above. Adding half of
        // each to the margin and y treats the position as the label's centre, so every row starts
        // at x = 8 with its top at y.
        label->position.Set(8 + label->Width() * 0.5f, y + label->Height() * 0.5f);
        // Bands are in canvas pixels: a row at y = 8 with height 10 covers 16 to 36, and the next
        // one starts at y = 24, pixel 48. The text is kept with its colour codes.
        bands.push_back(
            {static_cast<int>(y * kZoom), static_cast<int>((y + label->Height()) * kZoom), r.text});
        y += label->Height() + 6;
        labels.push_back(std::move(label));
    }
    // Leaves 16 pixels below the last gap, so a final y of 300 gives 616. Rows that reach past
    // kMaxHeight are cut off, though their bands are still listed.
    canvasHeight = std::min(kMaxHeight, static_cast<int>(y * kZoom) + 16);
}

void TextSheet::Render() {
    // The zoom applies only between push and pop, so the caller's transform is unchanged
    // afterwards.
    PushTransform();
    ScaleTransform(kZoom, kZoom);
    for (auto& label : labels) label->Render();
    PopTransform();
}

void TextSheet::Free() {
    // Labels go first because some point to the fonts freed below. canvasHeight keeps its value
    // from the last Build.
    labels.clear();
    bands.clear();
    fxFont.Free(), gemsFont.Free(), scoreFont.Free(), embossFont.Free();
}
