#pragma once

#include <exception>

namespace Gui {

// Reports an error the program did not handle: on standard error, and in a modal message box in
// the user's language (ErrorDialogFor) when the application object exists on a real display.
// Setting MOJITALLY_NO_ERROR_DIALOG to a non-empty value leaves the box out, for tests that cannot
// answer it.
void ReportError(const std::exception& error);

}  // namespace Gui
