#include <windows.h>
// After windows.h, which they need.
#include <shellapi.h>
#include <shlobj.h>

#include <optional>

#include <mojitally/FileError.h>
#include "platform/os/OsServices.h"
#include "platform/os/SystemPrimitives.h"
#include "platform/os/WindowsVersion.h"
#include "platform/text/AnsiCodePage.h"
#include "platform/text/WideText.h"

namespace mojitally::Platform {
namespace {

using detail::FromWide;
using detail::Wide;

std::vector<std::u16string> ParseCommandLine() {
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!arguments) return {};
    std::vector<std::u16string> result;
    for (int i = 0; i < count; ++i) result.push_back(FromWide(arguments[i]));
    LocalFree(arguments);
    return result;
}

// RtlGetVersion tells the truth where GetVersionEx answers what the program's manifest allows.
std::optional<WindowsVersion> QueryWindowsVersion() {
    using RtlGetVersionFunction = LONG(WINAPI*)(OSVERSIONINFOEXW*);
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    FARPROC address = ntdll ? GetProcAddress(ntdll, "RtlGetVersion") : nullptr;
    if (!address) return std::nullopt;
    auto rtlGetVersion = reinterpret_cast<RtlGetVersionFunction>(reinterpret_cast<void*>(address));
    OSVERSIONINFOEXW info{};
    info.dwOSVersionInfoSize = sizeof info;
    if (rtlGetVersion(&info) != 0) return std::nullopt;
    return WindowsVersion{info.dwMajorVersion, info.dwMinorVersion, info.dwBuildNumber,
                          info.wProductType == VER_NT_WORKSTATION};
}

class Handle {
  public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() {
        if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return handle_; }

  private:
    HANDLE handle_;
};

// The attributes of what the path names, following a symbolic link or junction to its target.
std::optional<DWORD> TargetAttributes(const std::u16string& path) {
    DWORD attributes = GetFileAttributesW(Wide(path));
    if (attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;
    if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return attributes;
    Handle target(CreateFileW(Wide(path), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    if (target.get() == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(target.get(), &info)) {
        return std::nullopt;
    }
    return info.dwFileAttributes;
}

}  // namespace

void SetCommandLine(int, const char* const*) {}

std::u16string CommandLineArg(int index) {
    static const std::vector<std::u16string> arguments = ParseCommandLine();
    if (index < 0 || static_cast<size_t>(index) >= arguments.size()) return {};
    return arguments[index];
}

std::u16string ProgramFilePath() {
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        DWORD length =
            GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) return CommandLineArg(0);
        if (length < buffer.size()) return FromWide(buffer.data(), length);
        buffer.resize(buffer.size() * 2);
    }
}

std::u16string HomePath() {
    PWSTR path = nullptr;
    std::u16string home;
    // A folder that is missing or moved still has its name; creating it is the caller's choice.
    if (SUCCEEDED(
            SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DONT_VERIFY, nullptr, &path))) {
        home = FromWide(path);
    }
    CoTaskMemFree(path);
    return home;
}

std::u16string OsName() {
    std::optional<WindowsVersion> version = QueryWindowsVersion();
    return version ? WindowsProductName(*version) : u"Windows";
}

bool DirectoryExists(const std::u16string& path) {
    std::optional<DWORD> attributes = TargetAttributes(path);
    return attributes && (*attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool FileExists(const std::u16string& path) {
    std::optional<DWORD> attributes = TargetAttributes(path);
    return attributes && !(*attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Other programs may read the file meanwhile but not write it: a file that another program holds
// open for writing fails here rather than being read half-written. A device ("NUL", "COM1") or a
// named pipe is refused, and a file's size is asked before any of it is read.
std::string ReadWholeFile(const std::u16string& path) {
    Handle file(CreateFileW(Wide(path), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.get() == INVALID_HANDLE_VALUE) {
        throw FileError(FileAction::Open, NativePath(path), GetLastError());
    }
    if (GetFileType(file.get()) != FILE_TYPE_DISK) {
        throw FileError(FileAction::Open, NativePath(path), FileFault::NotARegularFile);
    }
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.get(), &size)) {
        throw FileError(FileAction::Read, NativePath(path), GetLastError());
    }
    if (static_cast<unsigned long long>(size.QuadPart) > MaxTextFileBytes) {
        throw FileError(FileAction::Read, NativePath(path), FileFault::TooLarge);
    }
    std::string bytes;
    char buffer[65536];
    for (;;) {
        DWORD count = 0;
        if (!ReadFile(file.get(), buffer, sizeof buffer, &count, nullptr)) {
            throw FileError(FileAction::Read, NativePath(path), GetLastError());
        }
        if (count == 0) break;
        if (bytes.size() + count > MaxTextFileBytes) {
            throw FileError(FileAction::Read, NativePath(path), FileFault::TooLarge);
        }
        bytes.append(buffer, count);
    }
    return bytes;
}

namespace detail {

bool IsPathSeparator(char16_t c) {
    return c == u'\\' || c == u'/';
}

bool MakeDirectory(const std::u16string& path) {
    return CreateDirectoryW(Wide(path), nullptr) ||
           (GetLastError() == ERROR_ALREADY_EXISTS && DirectoryExists(path));
}

// In the user's display language, the one the program's own words follow (UserLanguage), where
// the system has the text in it; else in the language the system picks.
std::string SystemErrorText(int errorNumber) {
    LPWSTR text = nullptr;
    DWORD length = 0;
    for (const LANGID language : {GetUserDefaultUILanguage(), LANGID{0}}) {
        length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                    FORMAT_MESSAGE_IGNORE_INSERTS,
                                nullptr, static_cast<DWORD>(errorNumber), language,
                                reinterpret_cast<LPWSTR>(&text), 0, nullptr);
        if (text) break;
    }
    std::u16string message = text ? FromWide(text, length) : u"";
    LocalFree(text);
    while (!message.empty() && message.back() <= u' ') message.pop_back();
    if (message.empty()) return "Error " + std::to_string(errorNumber);
    return Utf16ToAnsi(message);
}

// Windows says "path not found" also where a file stands in place of a folder.
bool IsNotFoundError(int errorNumber) {
    return errorNumber == ERROR_FILE_NOT_FOUND || errorNumber == ERROR_PATH_NOT_FOUND;
}

}  // namespace detail
}  // namespace mojitally::Platform
