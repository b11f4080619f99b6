#pragma once

#include <cstddef>
#include <exception>
#include <memory>
#include <string>

#include "gui/core/Canvas.h"
#include "gui/core/Control.h"
#include "gui/core/FrameDecoder.h"
#include "gui/core/Motion.h"
#include "gui/core/Timer.h"

namespace mojitally::Gui {

class Form;
struct FormLayout;

// The window of one form in a window system, made by the program (or a test) and handed to the
// form, which attaches itself to it. It hands every paint and pointer event of the window to the
// form (Form::PaintAll, Form::RoutePointer), serves what the form asks of the window system, and
// makes the timers and decoders its controls need. It outlives its form.
class FormHost {
  public:
    virtual ~FormHost() = default;

    // From the form's constructor, once: makes the window of `form`, laid out as `layout`,
    // hidden. The host serves that form alone from then on.
    virtual void Attach(Form& form, const FormLayout& layout) = 0;

    // Places the window at the centre of the primary monitor's work area (what panels leave
    // free), keeping the top edge in it when the window is larger (CentredIn).
    virtual void CentreOnScreen() = 0;
    virtual void Show() = 0;
    virtual std::unique_ptr<Timer> CreateTimer() = 0;
    // The frames of the animated picture a layout names (how it names it is the host's).
    virtual std::unique_ptr<FrameDecoder> OpenAnimation(const std::string& picture) = 0;
    // How much the desktop lets windows move, as far as the host knows when the form is
    // attached; a host that learns more later, or hears of a change, tells the form
    // (Form::SetMotion).
    virtual Motion DesktopMotion() const { return Motion::Full; }
    // The accessible focus has moved to the form's accessible part `part` (Form::Accessible),
    // and then that part's state has changed: a host that presents the parts to assistive
    // technology announces each there.
    virtual void AccessibleFocusMoved(size_t /*part*/) {}
    virtual void AccessibleStateChanged(size_t /*part*/) {}

    // What the form's handlers ask of the window system while it handles events.
    // Requests a repaint of the whole window, or of a part of it, from the message loop.
    virtual void Invalidate() = 0;
    virtual void Invalidate(const RectF& rect) = 0;
    // Handles every event queued so far, repaints included, then returns.
    virtual void ProcessMessages() = 0;
    // Blocks the user-interface thread.
    virtual void Sleep(int milliseconds) = 0;
    // Closes the window; closing the application's last window ends its message loop.
    virtual void Close() = 0;
    // Hands a drag of the window to the window system until the pressed button is released;
    // false where the window system offers no such move.
    virtual bool StartSystemMove() = 0;
    // The top-left corner of the window on the screen, and moving it there.
    virtual PointF WindowPosition() const = 0;
    virtual void MoveWindow(PointF topLeft) = 0;
    // Reports an error that left an event handler; the program goes on.
    virtual void ReportError(const std::exception& error) = 0;

    // From the program, once the form is shown: runs the window system's message loop until the
    // window has closed; the program's exit status.
    virtual int RunMessageLoop() = 0;
};

}  // namespace mojitally::Gui
