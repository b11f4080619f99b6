// What both systems share about a save that fails: the error names the file, and nothing in the
// folder changes. Each system's own file tests its permissions, links and sharing rules.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include <mojitally/FileError.h>
#include "platform/files/AtomicFile.h"
#include "platform/os/OsServices.h"
#include "tests/platform/files/AtomicFileError.h"
#include "tests/support/OnWindows.h"
#include "tests/support/TempDir.h"

using namespace mojitally;
using namespace mojitally::Platform;
using namespace mojitally::TestSupport;
namespace fs = std::filesystem;

namespace {

TEST(AtomicFile, FailuresLeaveEverythingAsItWas) {
    TempDir dir;
    WriteFile(dir / "file", "x");
    WriteFile(dir / "read-only.ini", "old");
    // Windows marks the file read-only, POSIX takes its write permission.
    fs::permissions(dir / "read-only.ini", fs::perms::owner_write, fs::perm_options::remove);
    fs::create_directory(dir / "folder.ini");
    const auto before = FolderEntries(dir.Path());
    const struct {
        const char* name;
        std::string path;
        int posixError;
        int windowsError;  // 0: not asked of Windows
    } rows[] = {
        {"missing folder", dir / "missing" + char(PathDelimiter) + "a.ini", ENOENT,
         WindowsPathNotFound},
        {"a file where the folder should be", dir / "file/a.ini", ENOTDIR, 0},
        {"read-only file, also for the superuser", dir / "read-only.ini", EACCES,
         WindowsAccessDenied},
        {"a folder in the file's place", dir / "folder.ini", EISDIR, WindowsAccessDenied},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const int expected = OnWindows ? row.windowsError : row.posixError;
        if (expected == 0) continue;
        EXPECT_EQ(AtomicWriteError(row.path), expected);
        EXPECT_EQ(FolderEntries(dir.Path()), before);
    }
    EXPECT_EQ(ReadFile(dir / "read-only.ini"), "old");
    fs::permissions(dir / "read-only.ini", fs::perms::owner_write, fs::perm_options::add);
}

// The save reads the file to compare it; the user asked for a write, and the message says so.
TEST(AtomicFile, AFailedComparisonIsAFailedWrite) {
    TempDir dir;
    const std::string path = dir / "Kakisora3.ini";
    WriteFile(path, std::string(MaxTextFileBytes + 1, '\n'));
    try {
        ReplaceFileIfUnchanged(FromNativePath(path), "new", std::string("old"));
        ADD_FAILURE() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(error.Action(), FileAction::Write) << error.what();
        EXPECT_EQ(error.Fault(), FileFault::TooLarge) << error.what();
        EXPECT_EQ(error.Path(), path);
    }
    EXPECT_EQ(FolderEntries(dir.Path()), std::vector<std::string>{"Kakisora3.ini"});
}

}  // namespace
