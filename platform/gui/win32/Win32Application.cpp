/*
 * Provides the Win32 message loop until WM_QUIT arrives. Reports errors on standard error and in a
 * message box. Finds data resources embedded in the program itself.
 */
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/gui/core/Application.h"
#include "platform/gui/win32/EmbeddedResource.h"

namespace Gui {
namespace {

// Messages come in the ANSI code page, as the system's error texts do.
std::wstring FromAnsi(const char* text) {
    // The first call only measures: with length -1 the input is null-terminated, and the count
    // includes the terminator.
    const int length = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    // At least one character, so the resize below cannot underflow when the measure fails and
    // returns 0.
    std::wstring wide(size_t(std::max(length, 1)), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), length);
    // Drops the terminator the conversion wrote into the buffer.
    wide.resize(wide.size() - 1);
    return wide;
}

}  // namespace

int RunMessageLoop() {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // GetMessageW returns 0 on WM_QUIT, whose wParam carries the exit code passed to
    // PostQuitMessage.
    return int(message.wParam);
}

void ReportError(const std::exception& error) {
    std::fprintf(stderr, "mojitally: %s\n", error.what());
    std::fflush(stderr);
    const char* off = std::getenv("MOJITALLY_NO_ERROR_DIALOG");
    // Unlike the Qt build, no display check is made; only the variable suppresses the box.
    if (off && *off) return;
    MessageBoxW(nullptr, FromAnsi(error.what()).c_str(), L"Mojitally", MB_OK | MB_ICONERROR);
}

std::string_view EmbeddedResource(const std::string& name) {
    // Each byte of the name becomes one wide character.
    const std::wstring wide(name.begin(), name.end());
    HMODULE program = GetModuleHandleW(nullptr);
    // Looks in the running program's own module, by name, among raw data resources.
    HRSRC found = FindResourceW(program, wide.c_str(), MAKEINTRESOURCEW(10));  // RT_RCDATA
    HGLOBAL loaded = found ? LoadResource(program, found) : nullptr;
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    // Any failed step, from lookup to lock, gives an empty view.
    if (!bytes) return {};
    return {static_cast<const char*>(bytes), size_t(SizeofResource(program, found))};
}

}  // namespace Gui
