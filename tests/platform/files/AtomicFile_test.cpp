#include "platform/files/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/files/FileError.h"
#include "platform/os/OsServices.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

using namespace Platform;
using TestSupport::BecomeNobody;
using TestSupport::CannotSetUp;
using TestSupport::FolderEntries;
using TestSupport::ReadFile;
using TestSupport::RunInChild;
using TestSupport::TempDir;
using TestSupport::WriteFile;
namespace fs = std::filesystem;

namespace {

mode_t Permissions(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(stat(path.c_str(), &info), 0);
    return info.st_mode & 07777;
}

// The error of a write that must fail.
int WriteError(const std::string& path, std::string_view bytes) {
    try {
        WriteFileAtomically(FromNativePath(path), bytes);
    } catch (const FileError& error) {
        EXPECT_EQ(error.Path(), path);
        EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
        return error.ErrorNumber();
    }
    ADD_FAILURE() << "no error";
    return 0;
}

TEST(AtomicFile, ReplacesTheContentsAndKeepsThePermissions) {
    TempDir dir;
    const std::string path = dir / "a.ini";
    WriteFile(path, "old contents that are longer");
    chmod(path.c_str(), 0640);
    WriteFileAtomically(FromNativePath(path), "new");
    EXPECT_EQ(ReadFile(path), "new");
    EXPECT_EQ(Permissions(path), 0640u);
    EXPECT_EQ(FolderEntries(dir.Path()), std::vector<std::string>{"a.ini"});
}

TEST(AtomicFile, ANewFileGetsTheUsualPermissions) {
    TempDir dir;
    const std::string path = dir / "a.ini";
    mode_t old = umask(022);
    WriteFileAtomically(FromNativePath(path), "new");
    umask(old);
    EXPECT_EQ(ReadFile(path), "new");
    EXPECT_EQ(Permissions(path), 0644u);
}

TEST(AtomicFile, FailuresLeaveEverythingAsItWas) {
    TempDir dir;
    WriteFile(dir / "file", "x");
    WriteFile(dir / "read-only.ini", "old");
    chmod((dir / "read-only.ini").c_str(), 0444);
    fs::create_directory(dir / "folder.ini");
    const auto before = FolderEntries(dir.Path());
    const struct {
        const char* name;
        std::string path;
        int error;
    } rows[] = {
        {"missing folder", dir / "missing/a.ini", ENOENT},
        {"a file where the folder should be", dir / "file/a.ini", ENOTDIR},
        {"read-only file, also for the superuser", dir / "read-only.ini", EACCES},
        {"a folder in the file's place", dir / "folder.ini", EISDIR},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(WriteError(row.path, "new"), row.error);
        EXPECT_EQ(FolderEntries(dir.Path()), before);
    }
    EXPECT_EQ(ReadFile(dir / "read-only.ini"), "old");
}

TEST(AtomicFile, AFolderThatCannotBeWrittenToIsAnError) {
    TempDir dir;
    const std::string folder = dir / "locked";
    fs::create_directory(folder);
    WriteFile(folder + "/a.ini", "old");
    chmod(folder.c_str(), 0555);
    // Folder permissions do not bind the superuser, so the write is tried as "nobody" then.
    if (geteuid() == 0) {
        chmod(dir.Path().c_str(), 0755);
        EXPECT_EQ(RunInChild([&] {
                      if (!BecomeNobody()) return CannotSetUp;
                      return WriteError(folder + "/a.ini", "new") == EACCES ? 0 : 1;
                  }),
                  0);
    } else {
        EXPECT_EQ(WriteError(folder + "/a.ini", "new"), EACCES);
    }
    EXPECT_EQ(ReadFile(folder + "/a.ini"), "old");
    EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"a.ini"});
}

TEST(AtomicFile, WritesThroughASymbolicLinkAndKeepsTheLink) {
    TempDir dir;
    fs::create_directory(dir / "links");
    fs::create_directory(dir / "data");
    WriteFile(dir / "data/real.ini", "old");
    fs::create_symlink("../data/real.ini", dir / "links/hop.ini");
    fs::create_symlink("hop.ini", dir / "links/a.ini");
    WriteFileAtomically(FromNativePath(dir / "links/a.ini"), "new");
    EXPECT_EQ(ReadFile(dir / "data/real.ini"), "new");
    EXPECT_TRUE(fs::is_symlink(dir / "links/a.ini"));
    EXPECT_TRUE(fs::is_symlink(dir / "links/hop.ini"));
    EXPECT_EQ(FolderEntries(dir / "data"), std::vector<std::string>{"real.ini"});
    EXPECT_EQ(FolderEntries(dir / "links"), (std::vector<std::string>{"a.ini", "hop.ini"}));
}

TEST(AtomicFile, ALinkLoopIsAnError) {
    TempDir dir;
    fs::create_symlink("b.ini", dir / "a.ini");
    fs::create_symlink("a.ini", dir / "b.ini");
    EXPECT_EQ(WriteError(dir / "a.ini", "new"), ELOOP);
}

}  // namespace
