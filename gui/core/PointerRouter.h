#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "gui/core/Control.h"

namespace mojitally::Gui {

enum class PointerAction { Press, Move, Release, Leave };

// A pointer event as the window system delivered it: X and Y in the form's client coordinates,
// which may lie outside the window while a button is held; ScreenX and ScreenY on the screen.
struct PointerEvent {
    PointerAction Action = PointerAction::Move;
    MouseButton Button = MouseButton::Primary;
    float X = 0;
    float Y = 0;
    // The press is the second press of a double click.
    bool SecondPressOfDoubleClick = false;
    float ScreenX = 0;
    float ScreenY = 0;
};

// The form's own pointer handlers, for events over no control that takes the pointer.
struct FormPointerHandlers {
    const MouseHandler& OnMouseDown;
    const MouseHandler& OnMouseMove;
};

// Receives how far the pointer has moved on the screen since the press that started a drag.
using DragFollower = std::function<void(PointF offset)>;

// Decides which handler each pointer event reaches; the rules open PointerRouter.cpp. Route may
// be re-entered from a handler that processes pending messages; each call finishes its own event.
class PointerRouter {
  public:
    PointerRouter(const std::vector<std::unique_ptr<Control>>& controls, FormPointerHandlers form)
        : controls_(controls), form_(form) {}

    void Route(const PointerEvent& event);
    // Called by a press handler: from now until the next release every pointer event goes to
    // `follow` (moves) or nowhere (the rest), and none reaches a handler.
    void FollowPointer(DragFollower follow);
    bool Dragging() const { return bool(follow_); }

  private:
    void Drag(const PointerEvent& event);
    void Deliver(Control* target, const PointerEvent& event);
    Control* TargetAt(float x, float y) const;

    const std::vector<std::unique_ptr<Control>>& controls_;
    FormPointerHandlers form_;
    Control* clickCandidate_ = nullptr;
    PointF pressOnScreen_;
    DragFollower follow_;
};

}  // namespace mojitally::Gui
