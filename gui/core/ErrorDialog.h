#pragma once

#include <exception>
#include <string>

#include <mojitally/UserLanguage.h>

namespace mojitally::Gui {

struct ErrorDialogText {
    std::u16string Title;
    std::u16string Message;
};

// What the error dialog of every host says about `error` in `language`: the program's name as
// its title, and a failed file operation in that language with the system's reason. Any other
// error is a fault of the program rather than of the user's files, and keeps its own words.
ErrorDialogText ErrorDialogFor(const std::exception& error, mojitally::Language language);

// What every host's report of an error does before its dialog: the error as the program's line
// on standard error ("mojitally: ...").
void WriteErrorLine(const std::exception& error);
// Whether the environment keeps error dialogs shut (Identity::NoErrorDialogVariable).
bool ErrorDialogsSwitchedOff();

}  // namespace mojitally::Gui
