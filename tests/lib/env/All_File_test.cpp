#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "lib/env/All_File.h"
#include "platform/OsServices.h"
#include "tests/support/TempDir.h"

using namespace All_File;
using TestSupport::PathExists;
using TestSupport::TempHome;

namespace {

TEST(All_File, IconFontFollowsTheWindows11Test) {
    EXPECT_EQ(All_File::IconFontNameFor(true), u"Segoe Fluent Icons");
    EXPECT_EQ(All_File::IconFontNameFor(false), u"Segoe MDL2 Assets");
}

struct PathRow {
    const char* name;
    std::u16string path;
    std::u16string windowsName, windowsTitle;
    std::u16string posixName, posixTitle;
};

TEST(FileNameOf, SplitsByTheRulesOfEachSystem) {
    const PathRow rows[] = {
        {"drive and folders", u"C:\\a\\b.txt", u"b.txt", u"b", u"C:\\a\\b.txt", u"C:\\a\\b"},
        {"drive-relative", u"C:b.txt", u"b.txt", u"b", u"C:b.txt", u"C:b"},
        {"trailing backslash", u"C:\\a\\", u"", u"", u"C:\\a\\", u"C:\\a\\"},
        {"forward slashes", u"a/b.txt", u"a/b.txt", u"a/b", u"b.txt", u"b"},
        {"trailing slash", u"/usr/lib/", u"/usr/lib/", u"/usr/lib/", u"", u""},
        {"dot in a folder", u"C:\\x.y\\file", u"file", u"file", u"C:\\x.y\\file", u"C:\\x"},
        {"dot in a posix folder", u"/x.y/file", u"/x.y/file", u"/x", u"file", u"file"},
        {"two extensions", u"archive.tar.gz", u"archive.tar.gz", u"archive.tar", u"archive.tar.gz",
         u"archive.tar"},
        {"no dot", u"Makefile", u"Makefile", u"Makefile", u"Makefile", u"Makefile"},
        {"leading dot only", u".profile", u".profile", u"", u".profile", u""},
        {"trailing dot", u"name.", u"name.", u"name", u"name.", u"name"},
        {"empty", u"", u"", u"", u"", u""},
        {"mixed separators", u"C:\\a/b\\c/d.e", u"c/d.e", u"c/d", u"d.e", u"d"},
    };
    for (const PathRow& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(FileNameOf(r.path, PathRules::Windows), r.windowsName);
        EXPECT_EQ(FileTitleOf(r.path, PathRules::Windows), r.windowsTitle);
        EXPECT_EQ(FileNameOf(r.path, PathRules::Posix), r.posixName);
        EXPECT_EQ(FileTitleOf(r.path, PathRules::Posix), r.posixTitle);
        EXPECT_EQ(FileNameOf(r.path), FileNameOf(r.path, HostPathRules));
        EXPECT_EQ(FileTitleOf(r.path), FileTitleOf(r.path, HostPathRules));
    }
}

TEST(AppName, IsTheRunningProgramsFileTitle) {
    EXPECT_EQ(AppName(), u"test_env");
}

TEST(AppDataPath, WithoutCreateJoinsTheHomeAndTouchesNothing) {
    TempHome home;
    EXPECT_EQ(AppDataDir(false), Platform::FromNativePath(home.Path() + "/test_env"));
    EXPECT_EQ(AppDataPath(false), Platform::FromNativePath(home.Path() + "/test_env/"));
    EXPECT_FALSE(PathExists(home.Path() + "/test_env"));
}

TEST(AppDataPath, WithoutAHomeIsTheNameAfterASeparator) {
    TempHome home;
    const char* oldHome = std::getenv("HOME");
    std::string savedHome = oldHome ? oldHome : "";
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("HOME");
    std::u16string path = AppDataPath(false);
    if (oldHome) setenv("HOME", savedHome.c_str(), 1);
    EXPECT_EQ(path, u"/test_env/");
}

TEST(AppDataDir, CreatesEveryMissingParentOnceAndThenLeavesTheFolderAlone) {
    TempHome home;
    const std::string nested = home.Path() + "/a/b";
    setenv("XDG_CONFIG_HOME", nested.c_str(), 1);
    const std::string dir = nested + "/test_env";

    EXPECT_EQ(AppDataDir(true), Platform::FromNativePath(dir));
    ASSERT_TRUE(std::filesystem::is_directory(dir));
    TestSupport::WriteFile(dir + "/keep", "x");
    struct stat before {};
    ASSERT_EQ(stat(dir.c_str(), &before), 0);

    EXPECT_EQ(AppDataPath(true), Platform::FromNativePath(dir + "/"));
    struct stat after {};
    ASSERT_EQ(stat(dir.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(TestSupport::ReadFile(dir + "/keep"), "x");
}

TEST(AppDataDir, LeavesASymbolicLinkToAFolderAlone) {
    TempHome home;
    const std::string target = home.Path() + "/real";
    const std::string link = home.Path() + "/test_env";
    std::filesystem::create_directory(target);
    std::filesystem::create_directory_symlink(target, link);

    AppDataDir(true);

    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(std::filesystem::read_symlink(link), target);
    EXPECT_TRUE(std::filesystem::is_empty(target));
}

// A link to nothing cannot be created over; the failure is ignored and the path still returned.
TEST(AppDataDir, IgnoresAFolderItCannotCreate) {
    TempHome home;
    const std::string link = home.Path() + "/test_env";
    std::filesystem::create_symlink(home.Path() + "/missing", link);

    EXPECT_EQ(AppDataDir(true), Platform::FromNativePath(link));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_FALSE(PathExists(home.Path() + "/missing"));
}

}  // namespace
