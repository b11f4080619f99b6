#pragma once

#include <cstdint>
#include <string>

namespace mojitally::Gui {

// Colours are 32-bit ARGB, alpha in the top byte.
using Color = uint32_t;

// A rectangle in logical pixels given by its four edges. Unit_Rect has a RectF of its own: the
// window layer and lib/ are siblings and neither may use the other's headers, and this one
// carries the geometry the window needs.
struct RectF {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    float Width() const { return Right - Left; }
    float Height() const { return Bottom - Top; }
    bool Empty() const { return Right <= Left || Bottom <= Top; }
    bool Contains(float x, float y) const {
        return x >= Left && x < Right && y >= Top && y < Bottom;
    }
    friend bool operator==(const RectF&, const RectF&) = default;
};

// `rect` with each edge moved `d` towards the middle.
inline RectF Inset(const RectF& rect, float d) {
    return {rect.Left + d, rect.Top + d, rect.Right - d, rect.Bottom - d};
}

inline bool Intersects(const RectF& a, const RectF& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// The smallest rectangle holding both; an empty one adds nothing.
RectF Union(const RectF& a, const RectF& b);
// What both cover; empty (all edges 0) when they do not meet.
RectF Intersection(const RectF& a, const RectF& b);

// A borrowed picture: rows of 32-bit pixels, 0xAARRGGBB each (B, G, R, A in memory), not
// premultiplied, with no gap between rows.
struct ImageView {
    const uint32_t* Pixels = nullptr;
    int Width = 0;
    int Height = 0;

    bool Empty() const { return !Pixels || Width <= 0 || Height <= 0; }
};

enum class TextAlign { Leading, Center, Trailing };

// Whether a text on one line, `lineHeight` high, placed in `box` as `vertical` says, may show
// in `clip`: a canvas leaves out a text that cannot, without laying it out. Glyphs may reach
// half a line above and below their line; only the rows count, as a text may run past its box
// to the side.
bool LineMayShowIn(const RectF& box, TextAlign vertical, float lineHeight, const RectF& clip);
enum class WordWrap { Off, On };
enum class TextDirection { LeftToRight, RightToLeft };

// The 2-D canvas the form and its controls draw on. It keeps its fill colour and font from one
// handler to the next. Font sizes are em heights in logical pixels. Save and Restore bracket a
// translation and a clip, which apply to everything drawn until the matching Restore.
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
    // Draws `image` scaled smoothly to fill `target`, transparent pixels leaving what is below.
    virtual void DrawImage(const RectF& target, const ImageView& image) = 0;

    virtual void Save() = 0;
    virtual void Restore() = 0;
    // Moves the origin to (dx, dy) of the current coordinates.
    virtual void Translate(float dx, float dy) = 0;
    // Narrows drawing to `rect` (current coordinates) within the clip already set.
    virtual void ClipRect(const RectF& rect) = 0;
};

}  // namespace mojitally::Gui
