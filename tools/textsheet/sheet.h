// The text sheet: every label style of the game (both fonts, each scale and
// variant it is drawn with) laid out row by row at twice the virtual size.
// The global fonts must be loaded before Build.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/text/label.h"
#include "framework/text/retro_font.h"

class TextSheet {
  public:
    static constexpr int kWidth = 1280;
    static constexpr int kMaxHeight = 1200;
    static constexpr int kZoom = 2;

    // One row's vertical extent on the canvas and what it shows.
    struct Band {
        int top = 0;
        int bottom = 0;
        std::string text;
    };

    TextSheet() = default;
    TextSheet(const TextSheet&) = delete;
    TextSheet& operator=(const TextSheet&) = delete;
    ~TextSheet();

    void Build();
    // Draws every row into the current target, from the canvas's top-left corner.
    void Render();
    // Drops the labels and the variant fonts.
    void Free();

    int CanvasHeight() const { return canvasHeight; }
    const std::vector<Band>& Bands() const { return bands; }

  private:
    RetroFont fxFont;
    RetroFontWithShadow gemsFont, scoreFont;
    EmbossFont embossFont;
    std::vector<std::unique_ptr<Label>> labels;
    std::vector<Band> bands;
    int canvasHeight = 0;
};
