#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>

namespace mojitally::Gui {

class DevicePixels;
class Form;
class Win32FormAccessible;

// A form's window as Windows' assistive technology sees it, through MSAA (Win32FormAccessible).
// UI Automation clients such as Narrator read it through the system's own MSAA proxy; Wine's UI
// Automation is too incomplete to be offered anything more.
class Win32Accessible {
  public:
    // `pixels` is the window's, kept by its host.
    Win32Accessible(HWND window, Form& form, const DevicePixels& pixels);
    ~Win32Accessible();
    Win32Accessible(const Win32Accessible&) = delete;
    Win32Accessible& operator=(const Win32Accessible&) = delete;

    // The window procedure's hook: the answer to a request for the client area's object
    // (WM_GETOBJECT), and the actions assistive technology asked for, run from the message
    // loop as the clicks they stand for. Nothing for every other message.
    std::optional<LRESULT> Handle(UINT message, WPARAM w, LPARAM l);
    // Tell the system's listeners that part `part` took the accessible focus (while the window
    // has the keyboard focus), and that it changed its state.
    void FocusMoved(size_t part);
    void StateChanged(size_t part);
    // The window is going: clients that still hold the object find it disconnected.
    void Disconnect();

  private:
    HWND window_;
    Form& form_;
    Win32FormAccessible* object_;
};

}  // namespace mojitally::Gui
