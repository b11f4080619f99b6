/*
 * Builds the words every host's error dialog shows, writes an error to standard error, and reads
 * the environment switch that keeps dialogs shut.
 */
#include "gui/core/ErrorDialog.h"

#include <cstdio>
#include <cstdlib>

#include <mojitally/FileError.h>
#include "platform/os/ProgramIdentity.h"
#include "platform/text/AnsiCodePage.h"

namespace mojitally::Gui {

ErrorDialogText ErrorDialogFor(const std::exception& error, mojitally::Language language) {
    const bool japanese = language == mojitally::Language::Japanese;
    ErrorDialogText text{
        japanese ? Platform::Identity::JapaneseName : Platform::Identity::EnglishName, {}};
    // Only a file error can speak the user's language; any other exception's what() text is
    // converted from the ANSI code page unchanged.
    if (const auto* fileError = dynamic_cast<const mojitally::FileError*>(&error)) {
        text.Message = fileError->Message(language);
    } else {
        text.Message = Platform::AnsiToUtf16(error.what());
    }
    return text;
}

void WriteErrorLine(const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", Platform::Identity::CommandName, error.what());
    // Flushed at once so the line is out before a modal dialog can block.
    std::fflush(stderr);
}

bool ErrorDialogsSwitchedOff() {
    const char* off = std::getenv(Platform::Identity::NoErrorDialogVariable);
    // A variable that is set but empty leaves dialogs on.
    return off && *off;
}

}  // namespace mojitally::Gui
