// Tick, untick and tick again on the file systems a settings folder is kept on, each made in an
// image and mounted in a mount namespace of a child of the test, then read after a remount, from
// the image. A file with a second name is saved in place, where the file system has such names.
// Making and mounting file systems takes the superuser, /dev/fuse, loop devices and the tools of
// scripts/deps.sh; a case the machine does not allow is skipped and says why.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <mojitally/FileError.h>
#include "platform/files/IniFile.h"
#include "platform/os/OsServices.h"
#include "tests/platform/files/ScratchFileSystem.h"
#include "tests/platform/files/SettingsFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

using namespace mojitally;

using namespace mojitally::Platform;
using namespace mojitally::TestSupport;
namespace fs = std::filesystem;

namespace {

// The file as the program writes it, with a line after each section.
const std::string Ticked =
    "[Option]\r\nInputCharCountOneDayMessageDialogVisible=1\r\n\r\n[Window]\r\nLeft=10\r\n"
    "Top=20\r\n\r\n";
const std::string Unticked = "[Option]\r\n\r\n[Window]\r\nLeft=10\r\nTop=20\r\n\r\n";

// The flags chattr +S +d +A sets.
constexpr int UserFlags = FS_SYNC_FL | FS_NODUMP_FL | FS_NOATIME_FL;

struct Case {
    FileSystemKind kind;
    // The flags the file gets before the saves and must keep.
    int flags;
    // An overlay: the file lies in the lower layer, "{image}-lower", and is copied up.
    bool overlay;
};

int Complain(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    return 1;
}

int Flags(const std::string& path) {
    int flags = 0;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0) flags = -1;
    if (fd >= 0) close(fd);
    return flags;
}

bool SetFlags(const std::string& path, int flags) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    int now = 0;
    const bool set = fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &now) == 0 &&
                     (now |= flags, ioctl(fd, FS_IOC_SETFLAGS, &now) == 0);
    if (fd >= 0) close(fd);
    return set;
}

// A click's change, the file read back from the image, and what the folder holds.
int ClickAndCheck(ScratchFileSystem& scratch, const std::string& folder, bool tick, const Case& row,
                  const std::vector<std::string>& names) {
    const std::string path = folder + "/Kakisora3.ini";
    IniFile ini(FromNativePath(path), "CP932");
    try {
        ini.Change([tick](IniFile& file) {
            if (tick) {
                file.WriteBool(SettingsFixture::Section, SettingsFixture::Key, true);
            } else {
                file.DeleteKey(SettingsFixture::Section, SettingsFixture::Key);
            }
        });
    } catch (const FileError& error) {
        return Complain(error.what());
    }
    if (!scratch.Remount()) return Complain("cannot mount again");
    const std::string& expected = tick ? Ticked : Unticked;
    if (ReadFile(path) != expected) return Complain("after a remount: " + ReadFile(path));
    if (FolderEntries(folder) != names) return Complain("something was left in the folder");
    if (row.flags && (Flags(path) & row.flags) != row.flags) return Complain("flags lost");
    return 0;
}

int SaveOn(const Case& row, const std::string& dir) {
    if (!OwnMountNamespace()) return CannotSetUp;
    const std::string image = dir + "/image";
    if (row.overlay) {
        for (const char* layer : {"-lower", "-upper", "-work"}) fs::create_directory(image + layer);
        fs::create_directory(image + "-lower/Kakisora3");
        WriteFile(image + "-lower/Kakisora3/Kakisora3.ini", Ticked);
    }
    ScratchFileSystem scratch(row.kind, dir);
    if (!scratch.Failure().empty()) {
        std::printf("skipped: %s: %s\n", row.kind.name, scratch.Failure().c_str());
        return CannotSetUp;
    }
    const std::string folder = scratch.Root() + "/Kakisora3";
    if (!row.overlay) {
        fs::create_directory(folder);
        WriteFile(folder + "/Kakisora3.ini", Ticked);
    }
    if (row.flags && !SetFlags(folder + "/Kakisora3.ini", row.flags)) {
        return Complain("cannot set the flags");
    }
    std::vector<std::string> names{"Kakisora3.ini"};
    for (bool tick : {false, true, false, true}) {
        if (int failed = ClickAndCheck(scratch, folder, tick, row, names)) return failed;
    }
    // A second name keeps the saves in the file itself.
    if (link((folder + "/Kakisora3.ini").c_str(), (folder + "/other.ini").c_str()) != 0) {
        return 0;
    }
    names.emplace_back("other.ini");
    for (bool tick : {false, true}) {
        if (int failed = ClickAndCheck(scratch, folder, tick, row, names)) return failed;
        if (ReadFile(folder + "/other.ini") != (tick ? Ticked : Unticked)) {
            return Complain("the second name lost the save");
        }
    }
    return 0;
}

TEST(FileSystems, EveryClickSavesTheRightBytesAndLeavesNothingBehind) {
    if (geteuid() != 0) GTEST_SKIP() << "making and mounting file systems takes the superuser";
    const Case rows[] = {
        {{"vfat through fusefat",
          {"mkfs.vfat"},
          {"fusefat", "-f", "-o", "rw+", "{image}", "{mount}"}},
         0,
         false},
        {{"ntfs-3g",
          {"mkfs.ntfs", "-F", "-q"},
          {"ntfs-3g", "-o", "no_detach", "{image}", "{mount}"}},
         0,
         false},
        {{"exfat-fuse", {"mkfs.exfat"}, {"mount.exfat-fuse", "-d", "{device}", "{mount}"}},
         0,
         false},
        {{"ext4 on a loop device, with chattr +S +d +A",
          {"mkfs.ext4", "-q"},
          {"mount", "-o", "loop", "{image}", "{mount}"}},
         UserFlags,
         false},
        {{"overlayfs, the file in the lower layer",
          {},
          {"mount", "-t", "overlay", "overlay", "-o",
           "lowerdir={image}-lower,upperdir={image}-upper,workdir={image}-work", "{mount}"}},
         0,
         true},
    };
    for (const Case& row : rows) {
        SCOPED_TRACE(row.kind.name);
        TempDir dir;
        const int status = RunInChild([&] { return SaveOn(row, dir.Path()); });
        if (status == CannotSetUp) continue;
        EXPECT_EQ(status, 0);
    }
}

}  // namespace
