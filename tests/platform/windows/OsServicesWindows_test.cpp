/*
 * Checks answers from the Windows OsServices against the system and against what the test script
 * states. HomePath must equal APPDATA. The OS name and the last command-line argument must match
 * the script's values, and folder creation must accept either slash. ReadWholeFile must refuse,
 * with a sharing-violation error naming the file, while another handle has write access.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <mojitally/FileError.h>
#include "platform/os/OsServices.h"
#include "tests/platform/windows/Expected.h"
#include "tests/support/TempDir.h"

using namespace mojitally;

using namespace mojitally::Platform;
using mojitally::TestSupport::TempDir;

namespace {

std::u16string EnvironmentText(const wchar_t* name) {
    // 32768 wide characters is the largest environment value Windows allows. The returned length
    // excludes the terminator, and an unset variable gives length 0, which is an empty string.
    wchar_t value[32768];
    DWORD length = GetEnvironmentVariableW(name, value, 32768);
    return std::u16string(reinterpret_cast<const char16_t*>(value), length);
}

TEST(OsServicesWindows, HomeIsTheRoamingApplicationDataFolder) {
    const std::u16string home = HomePath();
    EXPECT_EQ(home, EnvironmentText(L"APPDATA"));
    // NativePath is used only to print the path readably when the check fails.
    EXPECT_TRUE(home.ends_with(u"\\AppData\\Roaming")) << NativePath(home);
    EXPECT_TRUE(DirectoryExists(home));
    EXPECT_EQ(PathDelimiter, u'\\');
}

TEST(OsServicesWindows, NamesTheSystemAsItsVersionGives) {
    auto name = TestSupport::Expected("MOJITALLY_EXPECTED_OS_NAME");
    if (!name) GTEST_SKIP() << "MOJITALLY_EXPECTED_OS_NAME is not set";
    EXPECT_EQ(NativePath(OsName()), *name);
}

// The test script passes an argument that the ANSI code page cannot hold, and names it again in
// the environment, which Windows keeps in UTF-16 as well.
TEST(OsServicesWindows, ArgumentsKeepWhatTheAnsiCodePageCannotHold) {
    const std::u16string expected = EnvironmentText(L"MOJITALLY_EXPECTED_LAST_ARGUMENT");
    if (expected.empty()) GTEST_SKIP() << "MOJITALLY_EXPECTED_LAST_ARGUMENT is not set";
    // The loop counts up while CommandLineArg gives text, so last stops at the index before the
    // first empty argument.
    int last = 0;
    while (!CommandLineArg(last + 1).empty()) ++last;
    EXPECT_EQ(CommandLineArg(last), expected) << NativePath(CommandLineArg(last));
}

TEST(OsServicesWindows, FoldersTakeEitherSlash) {
    TempDir dir;
    const std::u16string mixed = dir.Path16() + u"\\a/b\\c";
    EXPECT_TRUE(ForceDirectories(mixed));
    EXPECT_TRUE(DirectoryExists(dir.Path16() + u"/a/b/c"));
    // A drive root counts as a directory and not as a file.
    EXPECT_TRUE(DirectoryExists(u"C:\\"));
    EXPECT_FALSE(FileExists(u"C:\\"));
}

// A settings file that another program holds open for writing must not be read half-written.
TEST(OsServicesWindows, ReadingFailsWhileAnotherHandleMayWrite) {
    TempDir dir;
    TestSupport::WriteFile(dir / "Kakisora3.ini", "[Option]\r\n");
    const std::u16string path = dir.Path16() + u"\\Kakisora3.ini";
    const struct {
        const char* name;
        DWORD access, share;
        bool readable;
    } rows[] = {
        {"writer sharing nothing", GENERIC_WRITE, 0, false},
        {"writer sharing reading", GENERIC_WRITE, FILE_SHARE_READ, false},
        {"writer sharing everything", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, false},
        {"reader sharing reading", GENERIC_READ, FILE_SHARE_READ, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        HANDLE other = CreateFileW(reinterpret_cast<const wchar_t*>(path.c_str()), r.access,
                                   r.share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(other, INVALID_HANDLE_VALUE);
        try {
            EXPECT_EQ(ReadWholeFile(path), "[Option]\r\n");
            EXPECT_TRUE(r.readable);
        } catch (const FileError& e) {
            EXPECT_FALSE(r.readable) << e.what();
            EXPECT_EQ(e.ErrorNumber(), ERROR_SHARING_VIOLATION);
            // The message must quote the path, ending with the file name and a closing quote,
            // followed by a colon and the system's text.
            EXPECT_NE(std::string(e.what()).find("Kakisora3.ini\": "), std::string::npos)
                << e.what();
        }
        CloseHandle(other);
    }
}

}  // namespace
