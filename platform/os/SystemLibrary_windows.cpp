#include <windows.h>

#include <stdexcept>
#include <string>

#include "platform/os/SystemLibrary.h"
#include "platform/os/SystemPrimitives.h"

namespace mojitally::Platform {

// Windows 8 and later have it, and the program asks for Windows 10. It fails only on flags it
// does not know.
void LoadLibrariesFromSystemFolderOnly() {
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
}

SystemProcedure SystemLibraryFunction(const char* library, const char* name) {
    const std::string file = library;
    const std::wstring wide(file.begin(), file.end());
    HMODULE module = LoadLibraryExW(wide.c_str(), nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!module) {
        const auto error = static_cast<int>(GetLastError());
        throw std::runtime_error("The system library " + file + " could not be loaded from the " +
                                 "system folder: " + detail::SystemErrorText(error));
    }
    FARPROC address = GetProcAddress(module, name);
    if (!address) {
        throw std::runtime_error("The system library " + file + " has no function " + name);
    }
    return reinterpret_cast<SystemProcedure>(reinterpret_cast<void*>(address));
}

}  // namespace mojitally::Platform
