/*
 * Checks the Windows-only choices. The icon font set at start follows whether the system is
 * Windows 11, which is checked against the expected system name given in the environment. The data
 * folder is the program name below Platform::HomePath, and passing true creates it together with
 * any missing parents.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <mojitally/All_File.h>
#include <mojitally/Modules.h>
#include <mojitally/Unit_Type.h>
#include "platform/os/OsServices.h"
#include "tests/platform/windows/Expected.h"
#include "tests/support/QuickProgram.h"
#include "tests/support/TempDir.h"

using namespace mojitally;

namespace {

TEST(All_FileWindows, TheIconFontFollowsTheSystemsName) {
    auto name = TestSupport::Expected("MOJITALLY_EXPECTED_OS_NAME");
    // Without the expected name the test cannot tell which font is right, so it is skipped.
    if (!name) GTEST_SKIP() << "MOJITALLY_EXPECTED_OS_NAME is not set";
    Modules::Running running(Modules::LibraryModules());
    const bool windows11 = *name == "Windows 11";
    EXPECT_EQ(All_File::IsWindows11, windows11);
    EXPECT_EQ(Unit_Type::IconFontName, windows11 ? u"Segoe Fluent Icons" : u"Segoe MDL2 Assets");
}

TEST(All_FileWindows, TheDataFolderIsNamedAfterTheProgramInTheRoamingFolder) {
    const std::u16string name = TestSupport::kQuickProgram16;
    EXPECT_EQ(All_File::AppName(), name);
    // AppDataPath ends with a backslash, while AppDataDir, below, does not.
    EXPECT_EQ(All_File::AppDataPath(false), Platform::HomePath() + u"\\" + name + u"\\");
}

// The roaming folder itself may be missing; every folder on the way is created, once.
TEST(All_FileWindows, AppDataDirCreatesEveryMissingFolderOnce) {
    TestSupport::TempHome home;
    // The temporary home itself is removed, so the roaming folder is missing as well.
    std::filesystem::remove(home.Dir().Path());
    const std::u16string folder = home.Dir().Path16() + u"\\" + TestSupport::kQuickProgram16;
    EXPECT_EQ(All_File::AppDataDir(false), folder);
    // Asking without creation leaves even the home folder missing.
    EXPECT_FALSE(Platform::DirectoryExists(home.Dir().Path16()));
    EXPECT_EQ(All_File::AppDataDir(true), folder);
    EXPECT_TRUE(Platform::DirectoryExists(folder));
    const std::string keep = Platform::NativePath(folder) + "\\keep";
    TestSupport::WriteFile(keep, "x");
    // A second call with creation finds the folder present and keeps the file written into it.
    EXPECT_EQ(All_File::AppDataPath(true), folder + u"\\");
    EXPECT_EQ(TestSupport::ReadFile(keep), "x");
}

}  // namespace
