/*
 * Checks where the POSIX build places the program's data folder. The folder is the config folder
 * joined with the test program's name, and AppDataPath adds a trailing slash. With HOME and
 * XDG_CONFIG_HOME unset, the config folder is the account's home plus .config. Passing true
 * creates every missing parent, keeps an existing folder and its content, leaves a symbolic link
 * as it is, and ignores a failure.
 */
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include <mojitally/All_File.h>
#include "platform/os/OsServices.h"
#include "tests/support/QuickProgram.h"
#include "tests/support/TempDir.h"

using namespace mojitally;

using namespace mojitally::All_File;
using mojitally::TestSupport::PathExists;
using mojitally::TestSupport::TempHome;

namespace {

// The data folder in `parent`: named after the test program.
std::string AppFolderIn(const std::string& parent) {
    // No trailing slash here; callers add one where AppDataPath is expected.
    return parent + "/" + TestSupport::kQuickProgram;
}

TEST(AppDataPath, WithoutCreateJoinsTheHomeAndTouchesNothing) {
    TempHome home;
    // Passing false only computes the path, so the folder must still be missing afterwards.
    EXPECT_EQ(AppDataDir(false), Platform::FromNativePath(AppFolderIn(home.Path())));
    EXPECT_EQ(AppDataPath(false), Platform::FromNativePath(AppFolderIn(home.Path()) + "/"));
    EXPECT_FALSE(PathExists(AppFolderIn(home.Path())));
}

// A program started without a login environment still finds the user's folders.
TEST(AppDataPath, WithoutHomeVariablesFollowsTheAccountsHome) {
    TempHome home;
    const char* oldHome = std::getenv("HOME");
    // The value is copied because the pointer from getenv may not survive the unsetenv calls
    // below.
    std::string savedHome = oldHome ? oldHome : "";
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("HOME");
    std::u16string path = AppDataPath(false);
    // HOME is put back right after the call, before any assert can end the test early.
    if (oldHome) setenv("HOME", savedHome.c_str(), 1);
    // The expected home comes from the password database entry of the current user id.
    const passwd* account = getpwuid(getuid());
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(path, Platform::FromNativePath(
                        AppFolderIn(std::string(account->pw_dir) + "/.config") + "/"));
}

TEST(AppDataDir, CreatesEveryMissingParentOnceAndThenLeavesTheFolderAlone) {
    TempHome home;
    // The config folder is two levels below a home that has neither, so every parent must be
    // created.
    const std::string nested = home.Path() + "/a/b";
    setenv("XDG_CONFIG_HOME", nested.c_str(), 1);
    const std::string dir = AppFolderIn(nested);

    EXPECT_EQ(AppDataDir(true), Platform::FromNativePath(dir));
    ASSERT_TRUE(std::filesystem::is_directory(dir));
    TestSupport::WriteFile(dir + "/keep", "x");
    // An unchanged inode shows the second call neither removed nor rebuilt the folder, and the
    // keep file shows its content survived.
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
    const std::string link = AppFolderIn(home.Path());
    std::filesystem::create_directory(target);
    // The data folder's place holds a link to a real folder before any call.
    std::filesystem::create_directory_symlink(target, link);

    (void)AppDataDir(true);

    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(std::filesystem::read_symlink(link), target);
    // Nothing was created inside the target through the link.
    EXPECT_TRUE(std::filesystem::is_empty(target));
}

// A link to nothing cannot be created over; the failure is ignored and the path still returned.
TEST(AppDataDir, IgnoresAFolderItCannotCreate) {
    TempHome home;
    const std::string link = AppFolderIn(home.Path());
    // The link points to a path that does not exist.
    std::filesystem::create_symlink(home.Path() + "/missing", link);

    EXPECT_EQ(AppDataDir(true), Platform::FromNativePath(link));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    // The missing target is not created through the link either.
    EXPECT_FALSE(PathExists(home.Path() + "/missing"));
}

}  // namespace
