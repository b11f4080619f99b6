/*
 * Rectangle geometry for canvases: a bounding union that ignores empty rectangles, an overlap that
 * collapses to all-zero edges, and a row-only test for skipping text outside a clip.
 */
#include "gui/core/Canvas.h"

#include <algorithm>

namespace mojitally::Gui {

RectF Union(const RectF& a, const RectF& b) {
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
            std::max(a.Bottom, b.Bottom)};
}

RectF Intersection(const RectF& a, const RectF& b) {
    if (!Intersects(a, b)) return {};
    return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
            std::min(a.Bottom, b.Bottom)};
}

bool LineMayShowIn(const RectF& box, TextAlign vertical, float lineHeight, const RectF& clip) {
    float top = box.Top;
    if (vertical == TextAlign::Center) top = (box.Top + box.Bottom - lineHeight) / 2;
    if (vertical == TextAlign::Trailing) top = box.Bottom - lineHeight;
    return top - lineHeight / 2 < clip.Bottom && clip.Top < top + lineHeight * 1.5f;
}

}  // namespace mojitally::Gui
