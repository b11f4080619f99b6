#pragma once

#include <memory>
#include <vector>

#include "platform/gui/Control.h"

namespace Platform {

enum class PointerAction { Press, Move, Release, Leave };

// A pointer event as the window system delivered it, in the form's client coordinates.
struct PointerEvent {
    PointerAction Action = PointerAction::Move;
    MouseButton Button = MouseButton::Primary;
    float X = 0;
    float Y = 0;
    // The press is the second press of a double click.
    bool SecondPressOfDoubleClick = false;
};

// The form's own pointer handlers, for events over no control that takes the pointer.
struct FormPointerHandlers {
    const MouseHandler& OnMouseDown;
    const MouseHandler& OnMouseMove;
};

// Decides which handler each pointer event reaches. The whole policy lives in Route.
class PointerRouter {
  public:
    PointerRouter(const std::vector<std::unique_ptr<Control>>& controls, FormPointerHandlers form)
        : controls_(controls), form_(form) {}

    void Route(const PointerEvent& event);

  private:
    Control* TargetAt(float x, float y) const;

    const std::vector<std::unique_ptr<Control>>& controls_;
    FormPointerHandlers form_;
    Control* clickCandidate_ = nullptr;
};

}  // namespace Platform
