/*
 * Centres a window in a screen area, one axis at a time.
 */
#include "gui/core/Placement.h"

#include <algorithm>

namespace mojitally::Gui {
namespace {

int CentredStart(int areaStart, int areaLength, int length) {
    // Area 100 long at 0 and length 40 give 0 + 30 = 30; length 140 gives a negative half, clamped
    // to 0.
    return areaStart + std::max(0, (areaLength - length) / 2);
}

}  // namespace

ScreenRect CentredIn(const ScreenRect& area, int width, int height) {
    return {CentredStart(area.X, area.Width, width), CentredStart(area.Y, area.Height, height),
            width, height};
}

}  // namespace mojitally::Gui
