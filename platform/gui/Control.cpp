/*
 * Stores a control's name, place, size and pointer policy, and gives every control a default paint
 * that runs its bound paint handler, if it has one.
 */
#include "platform/gui/Control.h"

#include "platform/gui/QtCanvas.h"

namespace Gui {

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

void Control::Paint(QtCanvas& canvas) {
    if (OnPaint) OnPaint(canvas, LocalRect());
}

}  // namespace Gui
