/*
 * Gives a control its bounds in form coordinates and paints it, in its own coordinates, through
 * its optional handler.
 */
#include "gui/core/Control.h"

namespace mojitally::Gui {

Control::Control(std::string name, PointF position, float width, float height,
                 PointerEvents pointer)
    : Position(position),
      name_(std::move(name)),
      width_(width),
      height_(height),
      pointer_(pointer) {}

RectF Control::Bounds() const {
    return {Position.X, Position.Y, Position.X + width_, Position.Y + height_};
}

void Control::Paint(Canvas& canvas) {
    // Without a handler the control draws nothing.
    if (OnPaint) OnPaint(canvas, LocalRect());
}

}  // namespace mojitally::Gui
