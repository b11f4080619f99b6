/*
 * Tests the platform helpers for the environment, the command line and files. ScopedEnv sets or
 * removes a variable for one block and puts the old state back, so the HomePath cases do not leak
 * into each other. The folder and file tests work inside a TempDir.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <optional>

#include "platform/FileError.h"
#include "platform/OsServices.h"
#include "tests/support/TempDir.h"

using namespace Platform;
using TestSupport::TempDir;

namespace {

class ScopedEnv {
public:
    // The old value is copied into old_ before the change, since getenv's pointer need not survive
    // setenv. A null value removes the variable.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // A variable that did not exist before is removed again, not left set to empty.
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(HomePath, PrefersXdgConfigHomeAndFallsBackToDotConfig) {
    {
        ScopedEnv config("XDG_CONFIG_HOME", "/x/config");
        ScopedEnv home("HOME", "/h");
        EXPECT_EQ(HomePath(), u"/x/config");
    }
    {
        // An empty XDG_CONFIG_HOME counts as unset and falls back to HOME plus /.config.
        ScopedEnv config("XDG_CONFIG_HOME", "");
        ScopedEnv home("HOME", "/h");
        EXPECT_EQ(HomePath(), u"/h/.config");
    }
    {
        ScopedEnv config("XDG_CONFIG_HOME", nullptr);
        ScopedEnv home("HOME", nullptr);
        // With neither variable set, the result is empty text, not an error.
        EXPECT_EQ(HomePath(), u"");
    }
}

TEST(CommandLine, MissingArgumentsAreEmpty) {
    // Argument 0 is present. Indexes past the end or below zero give empty text.
    EXPECT_FALSE(CommandLineArg(0).empty());
    EXPECT_EQ(CommandLineArg(1000), u"");
    EXPECT_EQ(CommandLineArg(-1), u"");
}

TEST(ProgramFilePath, NamesThisTestProgram) {
    std::u16string path = ProgramFilePath();
    EXPECT_TRUE(path.ends_with(u"/test_platform")) << std::string(path.begin(), path.end());
    EXPECT_TRUE(FileExists(path));
}

TEST(Folders, ForceDirectoriesCreatesEveryMissingParent) {
    TempDir dir;
    std::u16string nested = dir.Path16() + u"/a/b/c";
    EXPECT_FALSE(DirectoryExists(nested));
    EXPECT_TRUE(ForceDirectories(nested));
    EXPECT_TRUE(DirectoryExists(nested));
    EXPECT_TRUE(ForceDirectories(nested));  // already there
    TestSupport::WriteFile(dir / "file", "x");
    // A path through a regular file cannot be made. The call returns false and leaves the file a
    // file.
    EXPECT_FALSE(ForceDirectories(dir.Path16() + u"/file/sub"));
    EXPECT_FALSE(DirectoryExists(dir.Path16() + u"/file"));
    EXPECT_TRUE(FileExists(dir.Path16() + u"/file"));
}

TEST(ReadWholeFile, ReadsBytesAndNamesTheFileWhenItCannot) {
    TempDir dir;
    // The six bytes are given with a length because of the embedded NUL. With CR LF and 0xFF as
    // well, any text conversion or stop at NUL would show.
    const std::string bytes("a\0b\r\n\xff", 6);
    TestSupport::WriteFile(dir / "f.bin", bytes);
    EXPECT_EQ(ReadWholeFile(dir.Path16() + u"/f.bin"), bytes);
    try {
        ReadWholeFile(dir.Path16() + u"/missing.ini");
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("missing.ini"), std::string::npos);
        // The message carries both the file's name and the system's text for a missing file.
        EXPECT_NE(std::string(e.what()).find("No such file"), std::string::npos);
    }
    EXPECT_THROW(ReadWholeFile(dir.Path16()), FileError);  // a folder is no file
}

}  // namespace
