#pragma once

#include <exception>

// What the program asks of the window system as a whole. Each host defines these once.
namespace mojitally::Gui {

// Runs the message loop until the program's last window has closed; the program's exit status.
int RunMessageLoop();

// Handles every message queued so far, repaints included, then returns.
void ProcessPendingMessages();

// Reports an error the program did not handle: on standard error, and in a modal message box
// where the window system can show one, unless the environment keeps it shut
// (ErrorDialogsSwitchedOff).
void ReportError(const std::exception& error);

}  // namespace mojitally::Gui
