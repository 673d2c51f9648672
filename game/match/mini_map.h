// The optional overview of the whole maze in the middle of the screen: walls,
// gems, treasure, item boxes and blinking markers for both players, one
// 6-pixel square per tile, inside a half-transparent white frame. The match
// shows it while the minimap option is on.
#pragma once

#include "framework/display/rectangle_gdo.h"

class MiniMap : public RectangleGDO {
  public:
    static constexpr int kTileSize = 6;
    // The players' marks are shown for the first 251 ms of every 500.
    static constexpr int kBlinkPeriod = 500;
    static constexpr int kBlinkShown = 250;

    int blinkTime = 0;  // ms gathered by the updates

    // Sized from player 1's maze (both players share it); invisible until the
    // match's first update of play reads the option.
    MiniMap* New();

    void Update(int ms) override;
    void Draw() override;
};
