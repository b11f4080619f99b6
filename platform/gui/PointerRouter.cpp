#include "platform/gui/PointerRouter.h"

namespace Platform {
namespace {

void Call(const MouseHandler& handler, const PointerEvent& event, float left, float top) {
    if (handler) handler({event.Button, event.X - left, event.Y - top});
}

}  // namespace

// The rules:
// - An event goes to the topmost control under the pointer that takes pointer events, judged by
//   the controls' positions at that moment; elsewhere it goes to the form's own handlers.
// - There is no capture: a release goes to whatever lies under the pointer when it happens.
// - A click is a primary press and its release on the same control, where the press is not the
//   second press of a double click.
// - The pointer leaving the window reaches the form's move handler, as a move outside every
//   control would.
void PointerRouter::Route(const PointerEvent& event) {
    if (event.Action == PointerAction::Leave) {
        Call(form_.OnMouseMove, event, 0, 0);
        return;
    }
    Control* target = TargetAt(event.X, event.Y);
    const bool primary = event.Button == MouseButton::Primary;
    if (event.Action == PointerAction::Press && primary) {
        clickCandidate_ = event.SecondPressOfDoubleClick ? nullptr : target;
    }
    if (!target) {
        if (event.Action == PointerAction::Press) Call(form_.OnMouseDown, event, 0, 0);
        if (event.Action == PointerAction::Move) Call(form_.OnMouseMove, event, 0, 0);
        if (event.Action == PointerAction::Release && primary) clickCandidate_ = nullptr;
        return;
    }
    const RectF bounds = target->Bounds();
    switch (event.Action) {
        case PointerAction::Press:
            Call(target->OnMouseDown, event, bounds.Left, bounds.Top);
            break;
        case PointerAction::Move:
            Call(target->OnMouseMove, event, bounds.Left, bounds.Top);
            break;
        case PointerAction::Release:
            Call(target->OnMouseUp, event, bounds.Left, bounds.Top);
            break;
        case PointerAction::Leave:
            break;
    }
    if (event.Action == PointerAction::Release && primary) {
        const bool click = clickCandidate_ == target;
        clickCandidate_ = nullptr;
        if (click && target->OnClick) target->OnClick();
    }
}

Control* PointerRouter::TargetAt(float x, float y) const {
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        if ((*it)->TakesPointer() && (*it)->Bounds().Contains(x, y)) return it->get();
    }
    return nullptr;
}

}  // namespace Platform
