// How pointer events reach the handlers of a form and its controls:
// - Press, move and release of every button go to the topmost control under the pointer that
//   takes pointer events, judged by the controls' positions at that moment, in the control's own
//   coordinates; elsewhere, outside the window included, they go to the form's own handlers.
// - There is no capture: a release goes to whatever lies under the pointer when it happens.
// - A click is a primary press and its release on the same control, where the press is not the
//   second press of a double click. It follows the release handler.
// - The pointer leaving the window reaches the form's move handler, as a move outside every
//   control would.
// - While a drag follows the pointer, moves only move the window and the first release ends
//   the drag; no event reaches a handler.
#include "gui/core/PointerRouter.h"

#include <utility>

#include "gui/core/Topmost.h"

namespace mojitally::Gui {
namespace {

void Call(const MouseHandler& handler, const PointerEvent& event, PointF origin) {
    if (handler) handler({event.Button, event.X - origin.X, event.Y - origin.Y});
}

}  // namespace

void PointerRouter::Route(const PointerEvent& event) {
    if (follow_) {
        Drag(event);
        return;
    }
    if (event.Action == PointerAction::Leave) {
        Call(form_.OnMouseMove, event, {});
        return;
    }
    Control* target = TargetAt(event.X, event.Y);
    const bool primary = event.Button == MouseButton::Primary;
    if (event.Action == PointerAction::Press) {
        pressOnScreen_ = {event.ScreenX, event.ScreenY};
        if (primary) clickCandidate_ = event.SecondPressOfDoubleClick ? nullptr : target;
    }
    if (event.Action != PointerAction::Release || !primary) {
        Deliver(target, event);
        return;
    }
    // Taken before the handler runs, so that events it processes cannot make this a click.
    Control* const candidate = clickCandidate_;
    clickCandidate_ = nullptr;
    Deliver(target, event);
    if (target && candidate == target && target->OnClick) target->OnClick();
}

void PointerRouter::FollowPointer(DragFollower follow) {
    follow_ = std::move(follow);
    clickCandidate_ = nullptr;
}

void PointerRouter::Drag(const PointerEvent& event) {
    if (event.Action == PointerAction::Release) {
        follow_ = nullptr;
    } else if (event.Action == PointerAction::Move) {
        // A copy, since an event routed while the window moves may end the drag.
        const DragFollower follow = follow_;
        follow({event.ScreenX - pressOnScreen_.X, event.ScreenY - pressOnScreen_.Y});
    }
}

void PointerRouter::Deliver(Control* target, const PointerEvent& event) {
    const bool form = target == nullptr;
    const PointF origin = form ? PointF{} : target->Position;
    switch (event.Action) {
        case PointerAction::Press:
            Call(form ? form_.OnMouseDown : target->OnMouseDown, event, origin);
            break;
        case PointerAction::Move:
            Call(form ? form_.OnMouseMove : target->OnMouseMove, event, origin);
            break;
        case PointerAction::Release:
            if (!form) Call(target->OnMouseUp, event, origin);
            break;
        case PointerAction::Leave:
            break;
    }
}

Control* PointerRouter::TargetAt(float x, float y) const {
    const auto hit = Topmost(controls_.size(), [&](size_t i) {
        return controls_[i]->TakesPointer() && controls_[i]->Bounds().Contains(x, y);
    });
    return hit ? controls_[*hit].get() : nullptr;
}

}  // namespace mojitally::Gui
