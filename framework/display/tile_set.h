// A texture cut into a grid of equal tiles, drawing one selected tile centred
// on the origin: the drawing source of sprites.
#pragma once

#include <memory>

#include "framework/app/interfaces.h"
#include "framework/display/texture.h"

// Something drawable that holds several items of one size, one of them selected.
class DrawableCollection : public Drawable {
  public:
    virtual float ItemHeight() = 0;
    virtual float ItemWidth() = 0;
    virtual void SelectItem(int index) = 0;
};

class TileSet : public Object, public DrawableCollection, public Resource {
  public:
    TexturePtr texture;
    int tileWidth = 0;
    int tileHeight = 0;
    int spacingX = 0;
    int spacingY = 0;
    bool spacingAsMargin = false;
    int columns = 0;
    int rows = 0;
    int count = 0;
    int selected = 0;
    int sourceX = 0;
    int sourceY = 0;

    // Stops the program when the texture has no image.
    static std::unique_ptr<TileSet> New(TexturePtr texture, int tileWidth, int tileHeight,
                                        int spacingX = 0, int spacingY = 0,
                                        bool spacingAsMargin = false);

    // Clamped to the tiles; nothing when there are none.
    void SelectItem(int index) override;
    void Draw() override;
    void DrawAt(float x, float y);
    bool IsVisible() override { return true; }
    float ItemWidth() override { return static_cast<float>(tileWidth); }
    float ItemHeight() override { return static_cast<float>(tileHeight); }
    // Frees the texture (shared textures lose their image for every holder).
    void Free() override;
};
