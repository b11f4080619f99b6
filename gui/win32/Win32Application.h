#pragma once

#include <exception>

// What the program asks of Windows as a whole, for the Win32 host's forms and the program's
// wWinMain.
namespace mojitally::Gui {

// Runs the thread's message loop until a quit message; the exit status it carries.
int RunWin32MessageLoop();

// Handles every message queued so far, repaints included, then returns.
void ProcessWin32Messages();

// Reports an error the program did not handle: on standard error, and in a modal message box
// unless the environment keeps it shut (ErrorDialogsSwitchedOff).
void ReportWin32Error(const std::exception& error);

}  // namespace mojitally::Gui
