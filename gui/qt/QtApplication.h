#pragma once

#include <exception>

// What the program asks of Qt as a whole, for the Qt host's forms and the program's main.
namespace mojitally::Gui {

// Runs the message loop until the application's last window has closed; the exit status.
int RunQtMessageLoop();

// Handles every event queued so far, repaints included, then returns.
void ProcessQtEvents();

// Reports an error the program did not handle: on standard error, and in a modal message box
// where the application can show one on a real display, unless the environment keeps it shut
// (ErrorDialogsSwitchedOff).
void ReportQtError(const std::exception& error);

}  // namespace mojitally::Gui
