/*
 * Divides a texture's image into a grid once, at creation, then turns tile indexes into source
 * positions for drawing. SelectItem stores the position and DrawAt reads it, so a selection lasts
 * until the next one. The image stays shared with the texture's other holders.
 */
#include "framework/display/tile_set.h"

#include <algorithm>

#include "framework/display/data_file.h"

std::unique_ptr<TileSet> TileSet::New(TexturePtr texture, int tileWidth, int tileHeight,
                                      int spacingX, int spacingY, bool spacingAsMargin) {
    auto set = std::make_unique<TileSet>();
    set->texture = std::move(texture);
    if (!set->texture || !set->texture->image) {
        const std::string file = set->texture ? ImageDataFile(set->texture->path) : "";
        FatalError("TileSet::Couldn't retrieve texture's image" + DataFileLine(file));
    }
    set->tileWidth = tileWidth;
    set->tileHeight = tileHeight;
    set->spacingX = spacingX;
    set->spacingY = spacingY;
    set->spacingAsMargin = spacingAsMargin;
    const int stepX = tileWidth + spacingX;
    // Whole steps only: a 100 pixel wide frame with step 18 gives 5 columns.
    const int stepY = tileHeight + spacingY;
    // A step of zero or less cuts no tiles (no division by it).
    set->columns = stepX > 0 ? ImageFrameWidth(set->texture->image) / stepX : 0;
    set->rows = stepY > 0 ? ImageFrameHeight(set->texture->image) / stepY : 0;
    // One empty axis clears both, so count alone tells SelectItem and DrawAt whether tiles exist.
    if (set->columns <= 0 || set->rows <= 0) set->columns = set->rows = 0;
    set->count = set->columns * set->rows;
    return set;
}

void TileSet::SelectItem(int index) {
    // Damaged art narrower than one tile has no tiles; selecting would divide by zero.
    if (count <= 0) return;
    index = std::clamp(index, 0, count - 1);
    selected = index;
    // Row by row: with 5 columns, index 7 is column 2, row 1; width 16 and spacing 2 give sourceX
    // 36, or 38 with the margin.
    const int column = index % columns;
    const int row = index / columns;
    const int marginX = spacingAsMargin ? spacingX : 0;
    const int marginY = spacingAsMargin ? spacingY : 0;
    sourceX = (tileWidth + spacingX) * column + marginX;
    sourceY = (tileHeight + spacingY) * row + marginY;
}

void TileSet::Draw() {
    DrawAt(0, 0);
}

void TileSet::DrawAt(float x, float y) {
    // Another holder may have freed the shared texture since New, so the image is checked at each
    // draw.
    if (!texture || !texture->image || count <= 0) return;
    SetImageHandle(texture->image, tileWidth * 0.5f, tileHeight * 0.5f);
    DrawImageRegion(texture->image, x, y, sourceX, sourceY, tileWidth, tileHeight);
}

void TileSet::Free() {
    if (texture) texture->Free();
}
