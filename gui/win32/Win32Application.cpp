/*
 * Runs and pumps the Win32 message queue, reports unhandled errors on standard error and in a
 * message box, and reads raw data resources from the running executable. RunWin32MessageLoop
 * blocks until quit. ProcessWin32Messages drains the queue and leaves any quit for the loop to end
 * on.
 */
#include "gui/win32/Win32Application.h"

#include <windows.h>

#include <string>

#include "gui/core/ErrorDialog.h"
#include "gui/win32/EmbeddedResource.h"

namespace mojitally::Gui {
namespace {

// Each UTF-16 unit becomes one wchar_t, which on Windows is also 16 bits, so the text passes unit
// for unit.
std::wstring Wide(const std::u16string& text) {
    return {text.begin(), text.end()};
}

}  // namespace

int RunWin32MessageLoop() {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // GetMessageW returns 0 on WM_QUIT, whose wParam holds the code given to PostQuitMessage.
    return int(message.wParam);
}

// A quit met here is posted again, for the message loop to end on.
void ProcessWin32Messages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(int(message.wParam));
            return;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void ReportWin32Error(const std::exception& error) {
    WriteErrorLine(error);
    if (ErrorDialogsSwitchedOff()) return;
    const ErrorDialogText text = ErrorDialogFor(error, mojitally::UserLanguage());
    MessageBoxW(nullptr, Wide(text.Message).c_str(), Wide(text.Title).c_str(),
                MB_OK | MB_ICONERROR);
}

std::string_view EmbeddedResource(const std::string& name) {
    // Each byte of the name becomes one wide character, so only plain ASCII names are found as
    // written.
    const std::wstring wide(name.begin(), name.end());
    HMODULE program = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceW(program, wide.c_str(), MAKEINTRESOURCEW(10));  // RT_RCDATA
    HGLOBAL loaded = found ? LoadResource(program, found) : nullptr;
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    // A missing or unloadable resource gives an empty view. Otherwise the view points straight
    // into the loaded module's resource data, with nothing copied.
    if (!bytes) return {};
    return {static_cast<const char*>(bytes), size_t(SizeofResource(program, found))};
}

}  // namespace mojitally::Gui
