#include <gtest/gtest.h>
#include <windows.h>

#include <stdexcept>
#include <string>

#include "platform/os/SystemLibrary.h"

using namespace mojitally;

using mojitally::Platform::SystemLibraryFunction;

namespace {

TEST(SystemLibraryWindows, FindsAFunctionOfALibraryInTheSystemFolder) {
    auto tickCount = Platform::SystemFunction<ULONGLONG WINAPI()>("kernel32.dll", "GetTickCount64");
    ASSERT_NE(tickCount, nullptr);
    EXPECT_GT(tickCount(), 0u);
    EXPECT_NE(SystemLibraryFunction("dwrite.dll", "DWriteCreateFactory"), nullptr);
}

// What the program reports when the system lacks a library or a function: the name of what is
// missing, rather than a crash at the first call.
TEST(SystemLibraryWindows, NamesWhatTheSystemLacks) {
    struct Case {
        const char* Library;
        const char* Function;
        const char* Named;
    };
    for (const Case& missing : {Case{"mojitally-none.dll", "Anything", "mojitally-none.dll"},
                                Case{"kernel32.dll", "MojitallyNone", "MojitallyNone"}}) {
        try {
            SystemLibraryFunction(missing.Library, missing.Function);
            ADD_FAILURE() << missing.Library << " " << missing.Function << " was found";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(missing.Named), std::string::npos)
                << error.what();
        }
    }
}

// A library that only the program's folder holds, which a plain LoadLibrary takes from there, is
// not taken (tests/platform/windows/CMakeLists.txt puts it beside this program).
TEST(SystemLibraryWindows, TakesNoLibraryFromTheProgramsFolder) {
    EXPECT_THROW(SystemLibraryFunction("mojitally-planted.dll", "DllMain"), std::runtime_error);
    HMODULE beside = LoadLibraryW(L"mojitally-planted.dll");
    ASSERT_NE(beside, nullptr) << "the library is not beside the program";
    wchar_t marker[MAX_PATH + 8];
    const DWORD length = GetModuleFileNameW(beside, marker, MAX_PATH);
    FreeLibrary(beside);
    lstrcpyW(marker + length, L".loaded");
    DeleteFileW(marker);
}

}  // namespace
