/*
 * Turns a text, a font and a box into lines with known widths, and draws them around the origin.
 * The setters store a value and run UpdateLayout, which settles the effective scale first, then
 * the lines, then the measured sizes, because each step uses the one before. Draw only reads those
 * results. Code that assigns the public fields directly must call UpdateLayout itself.
 */
#include "framework/text/label.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Truncates toward zero, saturating at the int range (NaN gives 0): widths and
// positions follow advances read from a font file, which may be huge.
int TruncateToInt(float v) {
    if (std::isnan(v)) return 0;
    // 2147483648 is 2^31, which a float holds exactly while INT32_MAX is not representable.
    // Converting a float outside the int range is undefined behaviour, so both ends are caught
    // before the cast.
    if (v >= 2147483648.0f) return INT32_MAX;
    if (v <= -2147483648.0f) return INT32_MIN;
    return static_cast<int>(v);
}

}  // namespace

Label* Label::New(Font* labelFont, float scale) {
    GDO::New();
    font = labelFont;
    lines.clear();
    lineWidths.clear();
    boxSize.Set(0, 0);
    textSize.Set(0, 0);
    fontScale.Set(scale, scale);
    fitMode = 0;
    lineSpacing = 1.0f;
    uniformScale = false;
    breakAtSpaces = true;
    hAlign = 0;
    vAlign = 0;
    text = "";
    UpdateLayout();
    return this;
}

void Label::SetText(const std::string& newText) {
    text = newText;
    UpdateLayout();
}

void Label::SetFont(Font* newFont) {
    if (!newFont) return;
    font = newFont;
    UpdateLayout();
}

void Label::SetBoxSize(float width, float height) {
    boxSize.Set(width, height);
    UpdateLayout();
}

void Label::SetFontScale(float x, float y) {
    fontScale.Set(x, y);
    UpdateLayout();
}

void Label::SetFontScale(float scale) {
    SetFontScale(scale, scale);
}

void Label::SetLineSpacing(float factor) {
    lineSpacing = factor;
    UpdateLayout();
}

void Label::SetFitMode(int mode) {
    fitMode = mode;
    UpdateLayout();
}

void Label::SetUniformScale() {
    uniformScale = true;
    UpdateLayout();
}

void Label::SetBreakAnywhere() {
    breakAtSpaces = false;
    UpdateLayout();
}

// Without a box width the measured text width stands in, so an unbounded label still reports its
// size.
float Label::Width() {
    return boxSize.x > 0 ? boxSize.x : textSize.x;
}
float Label::Height() {
    return boxSize.y > 0 ? boxSize.y : textSize.y;
}

bool Label::SetFloatProperty(const std::string& propertyName, float value) {
    if (propertyName == "fontscale.x") {
        // The other axis is set to the scale now in effect, which may be smaller than the one
        // requested earlier if fitting or uniform scaling reduced it.
        fontScale.Set(value, effectiveScale.y);
    } else if (propertyName == "fontscale.y") {
        fontScale.Set(effectiveScale.x, value);
    } else if (propertyName == "fontscale") {
        fontScale.Set(value, value);
    } else if (propertyName == "width") {
        // The height in use becomes a fixed box height: an unbounded label with text 20 high is
        // from now on bounded at 20.
        boxSize.Set(value, Height());
    } else if (propertyName == "height") {
        boxSize.Set(Width(), value);
    } else {
        return GDO::SetFloatProperty(propertyName, value);
    }
    UpdateLayout();
    return true;
}

void Label::UpdateLayout() {
    const size_t n = text.size();
    lines.clear();
    // Starts again from the requested scale at each layout, so shrinking for one text does not
    // carry over to the next.
    effectiveScale = fontScale;
    auto makeUniform = [this] {
        float s = std::min(effectiveScale.x, effectiveScale.y);
        effectiveScale.Set(s, s);
    };
    if (fitMode == 2) {
        lines.push_back(text);
        if (font) {
            const int width = font->GetTextWidth(text);
            const int lineHeight = font->GetLineHeight();
            // Only shrinks, never enlarges: a text 200 wide at scale 1 in a box of 100 gets 100 /
            // 200 = 0.5. A width of 0 cannot pass the second test with a positive box, so the
            // division has a nonzero divisor.
            if (boxSize.x > 0 && boxSize.x < width * effectiveScale.x)
                effectiveScale.x = boxSize.x / width;
            if (boxSize.y > 0 && boxSize.y < lineHeight * effectiveScale.y)
                effectiveScale.y = boxSize.y / lineHeight;
        }
        // Runs after the fit here, so the smaller of the two fitted scales applies to both axes.
        // The other modes do it before breaking lines, because the break points depend on the
        // scale.
        if (uniformScale) makeUniform();
    } else {
        if (uniformScale) makeUniform();
        if (fitMode == 1) {
            if (boxSize.x <= 0 || !font || n == 0) {
                lines.push_back(text);
            } else {
                // The longest prefix that fits, but at least the first unit.
                size_t length = n;
                // Drops one unit at a time from the end. With units 8 wide, scale 2 and a box of
                // 50, three units (48) remain.
                while (length > 1 &&
                       font->GetTextWidth(text.substr(0, length)) * effectiveScale.x > boxSize.x)
                    --length;
                lines.push_back(text.substr(0, length));
            }
        } else {
            WrapLines();
        }
    }
    lineWidths.clear();
    textSize.Set(0, 0);
    // Without a font the lines are kept, but the widths stay empty and the size stays 0.
    if (!font) return;
    for (const std::string& line : lines) {
        const float w = font->GetTextWidth(line) * effectiveScale.x;
        lineWidths.push_back(TruncateToInt(w));
        textSize.x = std::max(textSize.x, w);
    }
    // The spacing factor applies between lines only: three lines of 10 at factor 1.5 take 10 * (1
    // + 2 * 1.5) = 40. With no lines and a factor above 1 the result is negative, hence the clamp
    // to 0.
    const float height = font->GetLineHeight() * effectiveScale.y *
                         (1 + (static_cast<float>(lines.size()) - 1) * lineSpacing);
    textSize.y = height < 0 ? 0 : height;
}

// Splits the text greedily in one pass. lineStart marks the first unit of the open line and
// lastBreak the place where it may end. When the open line gets too wide it is closed at
// lastBreak, and the units after that are measured again as part of the next line.
void Label::WrapLines() {
    const size_t n = text.size();
    size_t lineStart = 0;
    size_t lastBreak = 0;
    std::string linePrefix;
    std::string currentColor;
    // A break before the line start reads as an empty range, and a new line
    // resets the break, so the line start never moves backwards.
    auto slice = [this](size_t from, size_t to) {
        return to > from ? text.substr(from, to - from) : std::string();
    };
    for (size_t i = 0; i < n; ++i) {
        const unsigned char unit = static_cast<unsigned char>(text[i]);
        if (!breakAtSpaces || unit == ' ') lastBreak = i;
        if (unit == kColorCodeUnit && i + 3 < n) {
            // Remembered because DrawText restores the colour after each line, so a following line
            // must begin with the code to keep it.
            currentColor = text.substr(i, 4);
            // Steps over the components, whose values could equal a space or a line end. It also
            // keeps a break from falling inside the code.
            i += 3;
            continue;
        }
        if (unit == '\n' || unit == '\r') {
            lines.push_back(linePrefix + slice(lineStart, i));
            linePrefix = currentColor;
            lineStart = i + 1;
            lastBreak = lineStart;
            continue;
        }
        if (boxSize.x > 0 && font &&
            font->GetTextWidth(slice(lineStart, i + 1)) * effectiveScale.x > boxSize.x) {
            lines.push_back(linePrefix + slice(lineStart, lastBreak));
            linePrefix = currentColor;
            // A space at the break is dropped, so "ab cd" broken there gives "ab" and "cd". With
            // another unit at the break, that unit opens the next line.
            const size_t next = text[lastBreak] == ' ' ? lastBreak + 1 : lastBreak;
            lineStart = std::max(lineStart, next);
            lastBreak = lineStart;
        }
    }
    // Nothing is added after a final line end, and an empty text gives no lines.
    if (lineStart < n) lines.push_back(linePrefix + slice(lineStart, n));
}

void Label::Draw() {
    if (!font) return;
    const float lineH = font->GetLineHeight() * effectiveScale.y;
    const float halfW = Width() * 0.5f;
    float top;
    // top is how far the first line starts above the origin. For a box of 100 and text of 40,
    // bottom alignment gives min(50, 40 - 50) = -10, so the text runs from 10 to 50. Centring
    // gives 20. Text taller than the box is held at 50, the upper edge.
    if (boxSize.y > 0 && vAlign == 1)
        top = std::min(boxSize.y * 0.5f, textSize.y - boxSize.y * 0.5f);
    else if (boxSize.y > 0 && vAlign == 0)
        top = std::min(boxSize.y * 0.5f, textSize.y * 0.5f);
    else
        top = Height() * 0.5f;
    float bottom = 0;
    const size_t count = lines.size();
    for (size_t i = 0; i < count; ++i) {
        bottom += (i + 1 < count) ? lineH * lineSpacing : lineH;
        // Only lines that fit whole are drawn: a box of 50 with lines of 20 shows two, since the
        // third would end at 60.
        if (boxSize.y > 0 && bottom > boxSize.y) break;
        const float y = i * lineH * lineSpacing - top;
        // A line added after the last layout has no stored width yet.
        const float lineW = i < lineWidths.size()
                                ? static_cast<float>(lineWidths[i])
                                : static_cast<float>(TruncateToInt(font->GetTextWidth(lines[i]) *
                                                                   effectiveScale.x));
        float x;
        if (hAlign == -1)
            x = -halfW;
        else if (hAlign == 1)
            x = halfW - lineW;
        else
            x = -lineW * 0.5f;
        font->DrawText(lines[i], TruncateToInt(x), TruncateToInt(y), false, effectiveScale.x,
                       effectiveScale.y);
    }
}
