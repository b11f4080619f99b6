/*
 * Tests how WriteFileAtomically behaves on POSIX when the path cannot simply be replaced, or when
 * what the name points at must be kept. The cases are a folder that takes no new file, symbolic
 * links, the process umask, and a link loop. Each locked-folder row runs in a child process, which
 * leaves the superuser and may set a file-size limit. The parent then checks the folder's entries
 * and the file's contents and permissions.
 */
#include "platform/files/AtomicFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include <mojitally/FileError.h>
#include "platform/os/OsServices.h"
#include "tests/platform/files/AtomicFileError.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

using namespace mojitally;

using namespace mojitally::Platform;
using namespace mojitally::TestSupport;
namespace fs = std::filesystem;

namespace {

// Keeps the permission, set-id and sticky bits (07777) without the file-type bits. A failed stat
// fails the test and yields 0.
mode_t Permissions(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(stat(path.c_str(), &info), 0);
    return info.st_mode & 07777;
}

// A folder that takes no new file: a file in it that can be written is written in place, and
// a failure names what stands in the way, the file or the folder.
struct LockedFolderCase {
    const char* name;
    // Permissions of a.ini, which holds OldText; no file when 0.
    mode_t filePermissions;
    // The text is shorter than OldText in one row and longer in the others, so both cutting and
    // growing are tried.
    std::string newText;
    // RLIMIT_FSIZE for the write; none when 0.
    rlim_t sizeLimit;
    // The expected error number; 0 means the save must succeed.
    int error;
    // Whom the error names: the file or the folder.
    bool blamesFolder;
};

const std::string OldText = "old contents of the settings";

// Runs in a child whose user the folder's permissions bind; 0 when all went as the row says.
int WriteInLockedFolder(const LockedFolderCase& row, const std::string& folder) {
    // The superuser ignores the folder's 0555, so a root child first becomes another user. If it
    // cannot, CannotSetUp makes the parent skip.
    if (geteuid() == 0 && !BecomeNobody()) return CannotSetUp;
    if (row.sizeLimit != 0) {
        // Ignoring SIGXFSZ makes a write past the limit fail with EFBIG instead of killing the
        // child.
        signal(SIGXFSZ, SIG_IGN);
        // With limit OldText.size() + 10 and newText OldText plus 100 bytes, the write stops 90
        // bytes short of the new length.
        rlimit limit{row.sizeLimit, row.sizeLimit};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return CannotSetUp;
    }
    const std::string file = folder + "/a.ini";
    try {
        WriteFileAtomically(FromNativePath(file), row.newText);
    } catch (const FileError& error) {
        const std::string& blamed = row.blamesFolder ? folder : file;
        bool named = error.Path() == blamed &&
                     std::string(error.what()).find('"' + blamed + '"') != std::string::npos;
        // On a wrong path or error number, the message is printed for the log and status 1 is
        // returned.
        if (!named || error.ErrorNumber() != row.error) {
            std::fprintf(stderr, "%s\n", error.what());
            return 1;
        }
        return 0;
    }
    // A save without an exception passes only for rows expecting success; 2 marks a save that
    // should have failed.
    return row.error == 0 ? 0 : 2;
}

TEST(AtomicFile, AFolderThatTakesNoNewFile) {
    const std::string longer = OldText + std::string(100, 'x');
    const LockedFolderCase rows[] = {
        {"a writable file is written in place, cut to the new length", 0666, "new", 0, 0, false},
        {"a writable file is written in place, growing", 0666, longer, 0, 0, false},
        {"the write stops part-way, the old contents come back", 0666, longer, OldText.size() + 10,
         EFBIG, false},
        {"a read-only file is at fault", 0444, "new", 0, EACCES, false},
        {"without a file, the folder is at fault", 0, "new", 0, EACCES, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        // 0755 lets the unprivileged child reach the locked folder inside the temporary one.
        chmod(dir.Path().c_str(), 0755);
        const std::string folder = dir / "locked";
        fs::create_directory(folder);
        if (row.filePermissions != 0) {
            WriteFile(folder + "/a.ini", OldText);
            chmod((folder + "/a.ini").c_str(), row.filePermissions);
        }
        const auto before = FolderEntries(folder);
        // The folder is locked after setup, so the child can write only the existing file, if
        // there is one.
        chmod(folder.c_str(), 0555);
        const int status = RunInChild([&] { return WriteInLockedFolder(row, folder); });
        if (status == CannotSetUp) GTEST_SKIP() << "cannot run as another user here";
        EXPECT_EQ(status, 0);
        EXPECT_EQ(FolderEntries(folder), before);
        if (row.filePermissions == 0) continue;
        // A failed save, even one stopped part-way, must leave OldText. An in-place write keeps
        // the file's own permissions.
        EXPECT_EQ(ReadFile(folder + "/a.ini"), row.error == 0 ? row.newText : OldText);
        EXPECT_EQ(Permissions(folder + "/a.ini"), row.filePermissions);
    }
}

TEST(AtomicFile, WritesThroughASymbolicLinkAndKeepsTheLink) {
    TempDir dir;
    fs::create_directory(dir / "links");
    fs::create_directory(dir / "data");
    WriteFile(dir / "data/real.ini", "old");
    // The chain runs a.ini → hop.ini → ../data/real.ini through relative targets. The save must
    // follow both hops to the real file and leave both links and both folders' entries as they
    // were.
    fs::create_symlink("../data/real.ini", dir / "links/hop.ini");
    fs::create_symlink("hop.ini", dir / "links/a.ini");
    WriteFileAtomically(FromNativePath(dir / "links/a.ini"), "new");
    EXPECT_EQ(ReadFile(dir / "data/real.ini"), "new");
    EXPECT_TRUE(fs::is_symlink(dir / "links/a.ini"));
    EXPECT_TRUE(fs::is_symlink(dir / "links/hop.ini"));
    EXPECT_EQ(FolderEntries(dir / "data"), std::vector<std::string>{"real.ini"});
    EXPECT_EQ(FolderEntries(dir / "links"), (std::vector<std::string>{"a.ini", "hop.ini"}));
}

TEST(AtomicFile, ANewFileTakesTheProcesssMaskWhichStaysAsItWas) {
    TempDir dir;
    // A mask of 027 gives 0666 & ~027 = 0640. Restoring the old mask returns the mask in force,
    // which must still be 027.
    const mode_t before = umask(027);
    WriteFileAtomically(FromNativePath(dir / "a.ini"), "new");
    EXPECT_EQ(umask(before), mode_t{027});
    EXPECT_EQ(Permissions(dir / "a.ini"), mode_t{0640});
}

TEST(AtomicFile, ALinkLoopIsAnError) {
    TempDir dir;
    // a.ini and b.ini point at each other, so the save must fail with ELOOP and name a.ini.
    fs::create_symlink("b.ini", dir / "a.ini");
    fs::create_symlink("a.ini", dir / "b.ini");
    EXPECT_EQ(AtomicWriteError(dir / "a.ini"), ELOOP);
}

}  // namespace
