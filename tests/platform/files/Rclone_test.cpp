// The settings folder on rclone's mount without a cache (--vfs-cache-mode off, its default), of
// a folder on this machine: a file there is written only from its start to its end, cannot be
// read while open for writing, is stored when it is closed, and listing its extended attributes
// fails with EIO. Every click saves, and nothing is left beside the file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <mojitally/FileError.h>
#include "platform/files/SettingsSaver.h"
#include "platform/os/OsServices.h"
#include "tests/platform/files/SettingsFixture.h"
#include "tests/support/FuseMount.h"
#include "tests/support/TempDir.h"

using namespace mojitally;
using namespace mojitally::Platform;
using namespace mojitally::TestSupport;

namespace {

constexpr char Rclone[] = "/usr/bin/rclone";
const std::string Ticked = "[Option]\r\nInputCharCountOneDayMessageDialogVisible=1\r\n\r\n";
const std::string Unticked = "[Option]\r\n\r\n";

TEST(Rclone, EveryClickSavesWithoutCacheAndLeavesNothingBehind) {
    if (access(Rclone, X_OK) != 0) GTEST_SKIP() << "takes rclone";
    TempDir remote, mounted;
    FuseMount mount({Rclone, "mount", "--config", "/dev/null", "--vfs-cache-mode", "off",
                     remote.Path(), mounted.Path()},
                    mounted.Path());
    if (!mount.Failure().empty()) GTEST_SKIP() << mount.Failure();
    const std::string path = mounted / "Kakisora3.ini";
    // The first save makes the file; the others replace it.
    for (bool tick : {true, false, true, false}) {
        SCOPED_TRACE(tick ? "tick" : "untick");
        try {
            ApplyKeyChange({FromNativePath(path), "UTF-8", SettingsFixture::Section,
                            SettingsFixture::Key, tick});
        } catch (const FileError& error) {
            ADD_FAILURE() << error.what();
        }
        EXPECT_EQ(ReadFile(remote / "Kakisora3.ini"), tick ? Ticked : Unticked);
        EXPECT_EQ(FolderEntries(remote.Path()), std::vector<std::string>{"Kakisora3.ini"});
    }
}

}  // namespace
