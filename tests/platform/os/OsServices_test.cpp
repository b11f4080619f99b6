/*
 * Checks the command-line, program-path, folder and file-reading services on a temporary folder.
 * The executable suffix and the not-found error number are chosen per platform, so one set of
 * expectations holds on Windows and elsewhere.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include <mojitally/FileError.h>
#include "platform/os/OsServices.h"
#include "tests/support/QuickProgram.h"
#include "tests/support/TempDir.h"

using namespace mojitally;

using namespace mojitally::Platform;
using mojitally::TestSupport::TempDir;

namespace {

#ifdef _WIN32
constexpr char16_t kExecutableSuffix[] = u".exe";
constexpr int kFileNotFound = 2;  // ERROR_FILE_NOT_FOUND
#else
constexpr char16_t kExecutableSuffix[] = u"";
constexpr int kFileNotFound = ENOENT;
#endif

// Builds an absolute path under the temporary folder from a relative one written with '/',
// swapping each '/' for the platform delimiter. On Windows, "a/b/c" becomes the folder followed by
// \a\b\c.
std::u16string In(const TempDir& dir, std::u16string_view relative) {
    std::u16string path = dir.Path16() + PathDelimiter;
    for (char16_t c : relative) path += c == u'/' ? PathDelimiter : c;
    return path;
}

TEST(CommandLine, MissingArgumentsAreEmpty) {
    EXPECT_FALSE(CommandLineArg(0).empty());
    // An index past the end and one below zero both give an empty string rather than failing.
    EXPECT_EQ(CommandLineArg(1000), u"");
    EXPECT_EQ(CommandLineArg(-1), u"");
}

TEST(ProgramFilePath, NamesThisTestProgram) {
    std::u16string path = ProgramFilePath();
    EXPECT_TRUE(path.ends_with(PathDelimiter + std::u16string(TestSupport::kQuickProgram16) +
                               kExecutableSuffix))
        << NativePath(path);
    EXPECT_TRUE(FileExists(path));
}

TEST(Folders, ForceDirectoriesCreatesEveryMissingParent) {
    TempDir dir;
    std::u16string nested = In(dir, u"a/b/c");
    EXPECT_FALSE(DirectoryExists(nested));
    EXPECT_TRUE(ForceDirectories(nested));
    EXPECT_TRUE(DirectoryExists(nested));
    EXPECT_TRUE(ForceDirectories(nested));  // already there
    TestSupport::WriteFile(dir / "file", "x");
    // A file standing where a parent folder should be makes creation fail, and that file is left a
    // file.
    EXPECT_FALSE(ForceDirectories(In(dir, u"file/sub")));
    EXPECT_FALSE(DirectoryExists(In(dir, u"file")));
    EXPECT_TRUE(FileExists(In(dir, u"file")));
}

TEST(ReadWholeFile, ReadsBytesAndNamesTheFileWhenItCannot) {
    TempDir dir;
    const std::string bytes("a\0b\r\n\xff", 6);
    TestSupport::WriteFile(dir / "f.bin", bytes);
    EXPECT_EQ(ReadWholeFile(In(dir, u"f.bin")), bytes);
    try {
        ReadWholeFile(In(dir, u"missing.ini"));
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.ErrorNumber(), kFileNotFound);
        const std::string message = e.what();
        EXPECT_NE(message.find("missing.ini\": "), std::string::npos) << message;
        // The message must go on past the quoted name and "\": ", showing that some system text is
        // appended.
        EXPECT_GT(message.size(), message.find("\": ") + 3) << "the system's reason follows";
    }
    EXPECT_THROW(ReadWholeFile(dir.Path16()), FileError);  // a folder is no file
}

}  // namespace
