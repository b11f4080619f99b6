#pragma once

#include <windows.h>

#include <cmath>

#include "gui/core/Canvas.h"

namespace Gui {

// The device pixels that a rectangle of logical pixels touches, at `scale` device pixels to one
// logical pixel.
inline RECT DeviceRect(const RectF& rect, float scale) {
    return {LONG(std::floor(rect.Left * scale)), LONG(std::floor(rect.Top * scale)),
            LONG(std::ceil(rect.Right * scale)), LONG(std::ceil(rect.Bottom * scale))};
}

}  // namespace Gui
