#include "gui/core/ErrorDialog.h"

#include "platform/os/FileError.h"
#include "platform/text/AnsiCodePage.h"

namespace Gui {

ErrorDialogText ErrorDialogFor(const std::exception& error, Platform::Language language) {
    const bool japanese = language == Platform::Language::Japanese;
    ErrorDialogText text{japanese ? u"モジタリー" : u"Mojitally", {}};
    if (const auto* fileError = dynamic_cast<const Platform::FileError*>(&error)) {
        text.Message = fileError->Message(language);
    } else {
        text.Message = Platform::AnsiToUtf16(error.what());
    }
    return text;
}

}  // namespace Gui
