#pragma once

#include <exception>

#include "gui/core/Canvas.h"
#include "gui/core/Control.h"

namespace Gui {

// What a form asks of the window system. Its FormHost is the real one; a test puts a recorder in
// its place with Form::ReplaceServices and drives the form through Form::RoutePointer.
class FormServices {
  public:
    virtual ~FormServices() = default;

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
};

}  // namespace Gui
