#include "app/win32/Information.h"

#include <windows.h>

#include "platform/os/ProgramIdentity.h"

namespace mojitally::Win32Program {
namespace {

// Windows ends lines in CR LF, in files and on the console alike.
std::string WithWindowsLineEnds(const std::string& text) {
    std::string lines;
    for (char c : text) {
        if (c == '\n') lines += '\r';
        lines += c;
    }
    return lines;
}

// A GUI program's standard output leads somewhere only when whoever started it gave it one.
HANDLE RedirectedOutput() {
    HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    if (output == nullptr || output == INVALID_HANDLE_VALUE) return nullptr;
    return GetFileType(output) == FILE_TYPE_UNKNOWN ? nullptr : output;
}

// The console of the program that started this one, when that program has one.
HANDLE ParentConsole() {
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return nullptr;
    HANDLE console = CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr,
                                 OPEN_EXISTING, 0, nullptr);
    return console == INVALID_HANDLE_VALUE ? nullptr : console;
}

bool Write(HANDLE output, const std::string& text) {
    DWORD written = 0;
    return WriteFile(output, text.data(), DWORD(text.size()), &written, nullptr) &&
           written == text.size();
}

}  // namespace

// A place that takes no text passes it on to the next: Wine hands a program started from Linux a
// standard output even when the descriptor behind it is closed, and writing to it fails; the
// text then shows as it would where Windows gives the program no standard output.
void ShowInformation(const std::string& text) {
    const std::string lines = WithWindowsLineEnds(text);
    if (HANDLE output = RedirectedOutput(); output && Write(output, lines)) return;
    if (HANDLE console = ParentConsole()) {
        const bool written = Write(console, lines);
        CloseHandle(console);
        if (written) return;
    }
    const std::u16string title = Platform::Identity::EnglishName;
    const std::wstring message(text.begin(), text.end());
    MessageBoxW(nullptr, message.c_str(), std::wstring(title.begin(), title.end()).c_str(),
                MB_OK | MB_ICONINFORMATION);
}

}  // namespace mojitally::Win32Program
