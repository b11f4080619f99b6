// What stands in the settings file's place may be no file at all, or far too large a one: the
// program neither waits on it nor reads it without end, and a save never replaces it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include <mojitally/FileError.h>
#include "platform/files/AtomicFile.h"
#include "platform/files/IniFile.h"
#include "platform/os/OsServices.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

using namespace mojitally;

using namespace mojitally::Platform;
using namespace mojitally::TestSupport;
namespace fs = std::filesystem;

namespace {

struct SpecialCase {
    const char* name;
    // Puts it at `path`; false when this machine does not allow it.
    std::function<bool(const std::string& path, const std::string& folder)> make;
    FileFault readFault;
    // Whether a save is tried too: never on a system file such as /dev/zero itself.
    bool save;
};

bool Link(const std::string& to, const std::string& path) {
    return symlink(to.c_str(), path.c_str()) == 0;
}

const SpecialCase Cases[] = {
    {"a named pipe", [](const std::string& path, auto&) { return mkfifo(path.c_str(), 0600) == 0; },
     FileFault::NotARegularFile, true},
    {"a link to a copy of /dev/null",
     [](const std::string& path, const std::string& folder) {
         return mknod((folder + "/null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0 &&
                Link("null", path);
     },
     FileFault::NotARegularFile, true},
    {"a link to /dev/zero", [](auto& path, auto&) { return Link("/dev/zero", path); },
     FileFault::NotARegularFile, false},
    {"a link to /dev/urandom", [](auto& path, auto&) { return Link("/dev/urandom", path); },
     FileFault::NotARegularFile, false},
    {"a sparse file of 2 GiB",
     [](const std::string& path, auto&) {
         return truncate((WriteFile(path, ""), path).c_str(), 2LL << 30) == 0;
     },
     FileFault::TooLarge, true},
    {"a file one byte over the limit",
     [](const std::string& path, auto&) {
         return truncate((WriteFile(path, ""), path).c_str(), MaxTextFileBytes + 1) == 0;
     },
     FileFault::TooLarge, true},
};

// The file's type and size, to see that nothing replaced it.
std::pair<mode_t, off_t> Kind(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(stat(path.c_str(), &info), 0);
    return {info.st_mode & S_IFMT, info.st_size};
}

// Runs in a child that a wait would stop after a few seconds.
int ReadAndSave(const SpecialCase& row, const std::string& path) {
    alarm(10);
    try {
        IniFile ini(FromNativePath(path), "UTF-8");
        return 1;
    } catch (const FileError& error) {
        if (error.Fault() != row.readFault || error.Path() != path) return 2;
    }
    if (!row.save) return 0;
    try {
        WriteFileAtomically(FromNativePath(path), "[Option]\r\n");
        return row.readFault == FileFault::TooLarge ? 0 : 3;
    } catch (const FileError& error) {
        return error.Fault() == FileFault::NotARegularFile ? 0 : 4;
    }
}

TEST(SpecialFiles, AreRefusedWithoutWaitingReadingOrReplacingThem) {
    for (const SpecialCase& row : Cases) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        const std::string path = dir / "Kakisora3.ini";
        if (!row.make(path, dir.Path())) {
            std::printf("skipped: %s (not allowed here)\n", row.name);
            continue;
        }
        const auto before = Kind(path);
        EXPECT_EQ(RunInChild([&] { return ReadAndSave(row, path); }), 0);
        if (row.readFault == FileFault::NotARegularFile) {
            EXPECT_EQ(Kind(path), before);
        }
    }
}
}  // namespace
