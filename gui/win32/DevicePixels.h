#pragma once

#include <windows.h>

#include <cmath>

#include "gui/core/Canvas.h"

namespace mojitally::Gui {

// The DPI of a form's window, and every conversion between the form's logical pixels and the
// window's device pixels at it. The host keeps the one there is and tells it each new DPI.
class DevicePixels {
  public:
    void SetDpi(UINT dpi) { dpi_ = dpi ? dpi : 96; }
    UINT Dpi() const { return dpi_; }
    // Device pixels per logical pixel.
    float Scale() const { return float(dpi_) / 96; }

    // A logical length in whole device pixels, the nearest.
    int ToDevice(float length) const { return int(std::lround(length * Scale())); }
    // The device pixels that a rectangle of logical pixels touches.
    RECT ToDevice(const RectF& rect) const {
        return {LONG(std::floor(rect.Left * Scale())), LONG(std::floor(rect.Top * Scale())),
                LONG(std::ceil(rect.Right * Scale())), LONG(std::ceil(rect.Bottom * Scale()))};
    }
    // A device pixel's position in logical pixels, which need not be whole.
    PointF ToLogical(POINT point) const {
        return {float(point.x) / Scale(), float(point.y) / Scale()};
    }
    // The logical pixels that a rectangle of device pixels touches.
    RectF ToLogical(const RECT& rect) const {
        return {std::floor(float(rect.left) / Scale()), std::floor(float(rect.top) / Scale()),
                std::ceil(float(rect.right) / Scale()), std::ceil(float(rect.bottom) / Scale())};
    }

  private:
    UINT dpi_ = 96;
};

}  // namespace mojitally::Gui
