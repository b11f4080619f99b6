#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "gui/core/FormServices.h"
#include "gui/core/FrameDecoder.h"
#include "gui/core/Motion.h"
#include "gui/core/Timer.h"

namespace Gui {

class Form;
struct FormLayout;

// The window of one form in a window system. It hands every paint and pointer event of the
// window to the form (Form::PaintAll, Form::RoutePointer), serves what the form asks of the
// window system, and makes the timers and decoders its controls need.
class FormHost : public FormServices {
  public:
    // Places the window at the centre of the primary monitor's work area (what panels leave
    // free), keeping the top edge in it when the window is larger (CentredIn).
    virtual void CentreOnScreen() = 0;
    virtual void Show() = 0;
    virtual std::unique_ptr<Timer> CreateTimer() = 0;
    // The frames of the animated picture a layout names (how it names it is the host's).
    virtual std::unique_ptr<FrameDecoder> OpenAnimation(const std::string& picture) = 0;
    // How much the desktop lets windows move, as it said when the host was made.
    virtual Motion DesktopMotion() const { return Motion::Full; }
    // The state of the form's accessible part `part` (Form::Accessible) has changed: a host that
    // presents the parts to assistive technology announces it there.
    virtual void AccessibleStateChanged(size_t /*part*/) {}
};

// Creates the host of `form`, laid out as `layout`, hidden. Each host defines it once
// (qt/QtFormHost.cpp, win32/...), and the build picks one; test programs may define their own.
std::unique_ptr<FormHost> CreateFormHost(Form& form, const FormLayout& layout);

}  // namespace Gui
