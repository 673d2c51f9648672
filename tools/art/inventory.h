// Every image the game loads: its name, how the game cuts it, its named frame
// sequences (for the contact sheet) and the code that draws it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/art/canvas.h"

namespace art {

struct Sequence {
    std::string name;
    std::vector<int> frames;
};

struct ImageSpec {
    std::string name{};  // path below the assets folder, e.g. "jill/sprite.png"
    int tileW = 0;       // 0: a single picture
    int tileH = 0;
    int gapX = 0;  // horizontal gap before every tile (floorset)
    std::vector<Sequence> sequences{};
    std::function<Canvas()> draw{};
};

// Families, one file each.
void AddCharacterImages(std::vector<ImageSpec>& out);
void AddMazeImages(std::vector<ImageSpec>& out);
void AddItemImages(std::vector<ImageSpec>& out);
void AddEffectImages(std::vector<ImageSpec>& out);
void AddHudImages(std::vector<ImageSpec>& out);
void AddIntroImages(std::vector<ImageSpec>& out);
void AddTitleImages(std::vector<ImageSpec>& out);
void AddCharSelectImages(std::vector<ImageSpec>& out);
void AddResultsImages(std::vector<ImageSpec>& out);

std::vector<ImageSpec> Inventory();

}  // namespace art
