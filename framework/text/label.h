// A display object showing a text in a bitmap font: the text is split into
// lines (wrapped at the box width, cut to one line, or one line scaled into the
// box), measured, and drawn aligned inside the box around the origin.
#pragma once

#include <string>
#include <vector>

#include "framework/display/gdo.h"
#include "framework/display/vector.h"
#include "framework/text/font.h"

class Label : public GDO {
  public:
    std::vector<std::string> lines;
    std::vector<int> lineWidths;
    Vector boxSize;  // 0 in a component: unbounded that way
    Vector textSize;
    Vector fontScale;
    Vector effectiveScale;
    int fitMode = 0;  // 0 wrap, 1 one line cut to the box width, 2 one line scaled into the box
    float lineSpacing = 1.0f;
    bool uniformScale = false;
    bool breakAtSpaces = true;
    std::string text;
    int hAlign = 0;  // -1 left, 0 centre, 1 right
    int vAlign = 0;  // 0 centre, 1 bottom, anything else top

    Label* New(Font* labelFont, float scale);

    void SetText(const std::string& newText);
    void SetFont(Font* newFont);
    void SetBoxSize(float width, float height);
    void SetFontScale(float x, float y);
    void SetFontScale(float scale);
    void SetLineSpacing(float factor);
    void SetFitMode(int mode);
    void SetUniformScale();
    void SetBreakAnywhere();

    const std::string& GetText() const { return text; }
    Font* GetFont() const { return font; }
    float EffectiveScaleX() const { return effectiveScale.x; }
    float EffectiveScaleY() const { return effectiveScale.y; }

    float Width() override;
    float Height() override;
    void Draw() override;
    // "fontscale.x", "fontscale.y", "fontscale", "width", "height", then the GDO's.
    bool SetFloatProperty(const std::string& propertyName, float value) override;

    // Recomputes the lines and sizes; the setters call it.
    void UpdateLayout();

  private:
    // Not owned: fonts outlive the labels drawn with them. Set only through
    // New and SetFont, which lay the text out again.
    Font* font = nullptr;
    void WrapLines();
};
