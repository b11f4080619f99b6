// Saves that fail part-way or cannot start, each in a child process of its own so that lowered
// limits and private mounts end with it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>

#include <mojitally/FileError.h>
#include "platform/files/IniFile.h"
#include "platform/os/OsServices.h"
#include "tests/platform/files/SettingsFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

using namespace mojitally;

using namespace mojitally::Platform;
using namespace mojitally::TestSupport;

namespace {

struct Fault {
    const char* name;
    // Options of a tmpfs mounted on the folder first; none when null.
    const char* tmpfsOptions;
    // Applied once the old file is in place; false when this machine does not allow it.
    std::function<bool(const std::string& folder)> apply;
    int error;
};

bool LimitFileSize(rlim_t bytes) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{bytes, bytes};
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

bool RemountReadOnly(const std::string& folder) {
    return mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

// Old contents of about 48 KiB; the save adds one line.
const std::string OldText = SettingsFixture::LargeSettingsText(1500);

int Complain(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    return 1;
}

// Runs in the child: a click's save under the fault must report the fault and change nothing.
int SaveUnder(const Fault& fault, const std::string& folder) {
    if (fault.tmpfsOptions && !MountPrivateTmpfs(folder, fault.tmpfsOptions)) return CannotSetUp;
    const std::string path = folder + "/Kakisora3.ini";
    WriteFile(path, OldText);
    if (!fault.apply(folder)) return CannotSetUp;
    IniFile ini(FromNativePath(path), "UTF-8");
    ini.WriteBool(SettingsFixture::Section, SettingsFixture::Key, true);
    try {
        ini.UpdateFile();
        return Complain("the save reported success");
    } catch (const FileError& error) {
        if (error.ErrorNumber() != fault.error) return Complain(error.what());
    }
    if (ReadFile(path) != OldText) return Complain("the old file changed");
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path() != path) return Complain("a file was left beside the settings");
    }
    return 0;
}

TEST(SettingsSaveFaults, TheOldFileStaysAndTheErrorIsReported) {
    const Fault faults[] = {
        {"the file size limit is reached part-way", nullptr,
         [](const std::string&) { return LimitFileSize(OldText.size()); }, EFBIG},
        {"the file system fills up part-way", "size=64k", [](const std::string&) { return true; },
         ENOSPC},
        {"the file system is read-only", "size=1m", RemountReadOnly, EROFS},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        TempDir dir;
        const std::string folder = dir / "Kakisora3";
        std::filesystem::create_directory(folder);
        int status = RunInChild([&] { return SaveUnder(fault, folder); });
        if (status == CannotSetUp) {
            std::printf("skipped: %s (not allowed here)\n", fault.name);
            continue;
        }
        EXPECT_EQ(status, 0);
    }
}

}  // namespace
