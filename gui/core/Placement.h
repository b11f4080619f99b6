#pragma once

namespace mojitally::Gui {

// A rectangle of the screen in the window system's pixels, as it reports its monitors.
struct ScreenRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// Where a window of `width` x `height` stands centred in `area`, the part of a monitor that
// panels leave free. A window larger than the area keeps its top edge in it, where the drag band
// is, and its left edge: what does not fit hangs out at the bottom and the right.
ScreenRect CentredIn(const ScreenRect& area, int width, int height);

}  // namespace mojitally::Gui
