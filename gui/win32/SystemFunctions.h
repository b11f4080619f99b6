#pragma once

#include <windows.h>
// After windows.h, which they need.
#include <dwrite.h>
#include <oleacc.h>

namespace mojitally::Gui {

// The functions of DirectWrite and of the accessibility library, which Windows does not keep
// among its KnownDLLs, taken from the system folder alone (platform/os/SystemLibrary.h) rather
// than imported at start-up.
struct SystemFunctions {
    decltype(&::DWriteCreateFactory) DWriteCreateFactory;
    decltype(&::LresultFromObject) LresultFromObject;
    decltype(&::AccessibleObjectFromWindow) AccessibleObjectFromWindow;
};

// All of them, loaded at the first call, which the text engine makes before any window exists:
// a system without one is told so there, by an exception that names it, and the window
// procedure later finds them loaded.
const SystemFunctions& System();

}  // namespace mojitally::Gui
