// Windows' side of the special and shared files: a device is neither read nor replaced, a huge
// file is not read, and a save keeps the file's access list.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which they need.
#include <aclapi.h>
#include <sddl.h>

#include <mojitally/FileError.h>
#include "platform/files/AtomicFile.h"
#include "platform/os/OsServices.h"
#include "tests/support/TempDir.h"

using namespace mojitally;

using namespace mojitally::Platform;
using namespace mojitally::TestSupport;

namespace {

std::optional<FileFault> ReadFault(const std::u16string& path) {
    try {
        ReadWholeFile(path);
    } catch (const FileError& error) {
        return error.Fault();
    }
    return std::nullopt;
}

TEST(SpecialFilesWindows, ADeviceOrAHugeFileIsNotRead) {
    TempDir dir;
    const std::string huge = dir / "huge.ini";
    HANDLE file = CreateFileA(huge.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    LARGE_INTEGER size{};
    size.QuadPart = static_cast<LONGLONG>(MaxTextFileBytes) + 1;
    EXPECT_TRUE(SetFilePointerEx(file, size, nullptr, FILE_BEGIN) && SetEndOfFile(file));
    CloseHandle(file);
    EXPECT_EQ(ReadFault(u"NUL"), FileFault::NotARegularFile);
    EXPECT_EQ(ReadFault(FromNativePath(huge)), FileFault::TooLarge);
    try {
        WriteFileAtomically(u"NUL", "[Option]\r\n");
        ADD_FAILURE() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(error.Fault(), FileFault::NotARegularFile) << error.what();
    }
}

// The file's access list in the system's text form.
std::wstring AccessList(const std::string& path) {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    PACL access = nullptr;
    std::wstring wide(path.begin(), path.end());
    if (GetNamedSecurityInfoW(wide.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                              nullptr, &access, nullptr, &descriptor) != ERROR_SUCCESS) {
        return L"(none)";
    }
    LPWSTR text = nullptr;
    ConvertSecurityDescriptorToStringSecurityDescriptorW(descriptor, SDDL_REVISION_1,
                                                         DACL_SECURITY_INFORMATION, &text, nullptr);
    std::wstring result = text ? text : L"(none)";
    LocalFree(text);
    LocalFree(descriptor);
    return result;
}

TEST(SpecialFilesWindows, ASaveKeepsTheAccessList) {
    TempDir dir;
    const std::string path = dir / "Kakisora3.ini";
    WriteFile(path, "[Option]\r\n");
    // Its own list, not inherited: everyone may read, the builtin users may also write.
    PSECURITY_DESCRIPTOR wanted = nullptr;
    ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorW(
        L"D:P(A;;FR;;;WD)(A;;FA;;;BU)", SDDL_REVISION_1, &wanted, nullptr));
    BOOL present = FALSE, defaulted = FALSE;
    PACL list = nullptr;
    GetSecurityDescriptorDacl(wanted, &present, &list, &defaulted);
    std::wstring wide(path.begin(), path.end());
    ASSERT_EQ(SetNamedSecurityInfoW(wide.data(), SE_FILE_OBJECT,
                                    DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
                                    nullptr, nullptr, list, nullptr),
              static_cast<DWORD>(ERROR_SUCCESS));
    LocalFree(wanted);
    const std::wstring before = AccessList(path);
    // Wine answers with a list made from the Unix permission bits and keeps none it is given.
    if (before.find(L"D:P") == std::wstring::npos) {
        GTEST_SKIP() << "this system keeps no access list of a file's own (Wine)";
    }
    WriteFileAtomically(FromNativePath(path), "[Option]\r\nVisible=1\r\n");
    EXPECT_EQ(ReadFile(path), "[Option]\r\nVisible=1\r\n");
    EXPECT_EQ(AccessList(path), before);
}

}  // namespace
