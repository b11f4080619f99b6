/*
 * Tests WriteFileAtomically on Windows. Replacing a file must keep its hidden attribute, writing a
 * new file must create it, and no extra entry may remain in the folder. A file that a reader holds
 * open without sharing deletion must keep its old contents while the write reports an error.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "platform/files/AtomicFile.h"
#include "platform/os/OsServices.h"
#include "tests/platform/files/AtomicFileError.h"
#include "tests/support/TempDir.h"

using namespace mojitally::Platform;
using namespace mojitally::TestSupport;

namespace {

DWORD Attributes(const std::string& path) {
    return GetFileAttributesA(path.c_str());
}

TEST(AtomicFileWindows, ReplacesTheContentsAndKeepsTheAttributes) {
    TempDir dir;
    const std::string path = dir / "a.ini";
    // The old contents are longer than the new ones, so any tail left over from writing in place
    // would show up in the read.
    WriteFile(path, "old contents that are longer");
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_HIDDEN);
    WriteFileAtomically(FromNativePath(path), "new");
    EXPECT_EQ(ReadFile(path), "new");
    EXPECT_TRUE(Attributes(path) & FILE_ATTRIBUTE_HIDDEN);
    WriteFileAtomically(FromNativePath(dir / "b.ini"), "fresh");
    EXPECT_EQ(ReadFile(dir / "b.ini"), "fresh");
    // Exactly these two entries must remain, so no temporary file is left behind beside the
    // target.
    EXPECT_EQ(FolderEntries(dir.Path()), (std::vector<std::string>{"a.ini", "b.ini"}));
}

// Another program that reads the file without letting it be replaced keeps the old contents.
TEST(AtomicFileWindows, AFileHeldOpenAgainstReplacementStaysAsItWas) {
    TempDir dir;
    const std::string path = dir / "a.ini";
    WriteFile(path, "old");
    // The share mode lacks FILE_SHARE_WRITE and FILE_SHARE_DELETE, so while this handle is open
    // the file can be neither written nor replaced.
    HANDLE reader = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    // A nonzero result means the write reported failure instead of silently leaving the file
    // alone.
    EXPECT_NE(AtomicWriteError(path), 0);
    CloseHandle(reader);
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_EQ(FolderEntries(dir.Path()), std::vector<std::string>{"a.ini"});
}

}  // namespace
