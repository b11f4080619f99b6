#pragma once

#include <cstdint>
#include <string>

namespace Gui {

// Colours are 32-bit ARGB, alpha in the top byte.
using Color = uint32_t;

// A rectangle in logical pixels given by its four edges.
struct RectF {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    float Width() const { return Right - Left; }
    float Height() const { return Bottom - Top; }
    bool Contains(float x, float y) const {
        return x >= Left && x < Right && y >= Top && y < Bottom;
    }
    friend bool operator==(const RectF&, const RectF&) = default;
};

// `rect` with each edge moved `d` towards the middle.
inline RectF Inset(const RectF& rect, float d) {
    return {rect.Left + d, rect.Top + d, rect.Right - d, rect.Bottom - d};
}

enum class TextAlign { Leading, Center, Trailing };
enum class WordWrap { Off, On };
enum class TextDirection { LeftToRight, RightToLeft };

// The 2-D canvas the paint handlers draw on. It keeps its fill colour and font from one handler
// to the next. Font sizes are em heights in logical pixels.
class Canvas {
  public:
    virtual ~Canvas() = default;

    virtual void SetFillColor(Color color) = 0;
    virtual void SetFontFamily(const std::u16string& family) = 0;
    virtual void SetFontSize(float size) = 0;
    virtual void FillRect(const RectF& rect, float opacity) = 0;
    virtual float TextWidth(const std::u16string& text) = 0;
    virtual void FillText(const RectF& rect, const std::u16string& text, WordWrap wrap,
                          float opacity, TextDirection direction, TextAlign horizontal,
                          TextAlign vertical) = 0;
};

}  // namespace Gui
