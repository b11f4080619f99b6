#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/files/AtomicFile.h"
#include "platform/files/FileError.h"
#include "platform/os/OsServices.h"
#include "tests/support/TempDir.h"

using namespace Platform;
using TestSupport::FolderEntries;
using TestSupport::ReadFile;
using TestSupport::TempDir;
using TestSupport::WriteFile;
namespace fs = std::filesystem;

namespace {

DWORD Attributes(const std::string& path) {
    return GetFileAttributesA(path.c_str());
}

// The error number of a write that must fail.
int WriteError(const std::string& path) {
    try {
        WriteFileAtomically(FromNativePath(path), "new");
    } catch (const FileError& error) {
        EXPECT_NE(std::string(error.what()).find(path + "\": "), std::string::npos) << error.what();
        return error.ErrorNumber();
    }
    ADD_FAILURE() << "no error";
    return 0;
}

TEST(AtomicFileWindows, ReplacesTheContentsAndKeepsTheAttributes) {
    TempDir dir;
    const std::string path = dir / "a.ini";
    WriteFile(path, "old contents that are longer");
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_HIDDEN);
    WriteFileAtomically(FromNativePath(path), "new");
    EXPECT_EQ(ReadFile(path), "new");
    EXPECT_TRUE(Attributes(path) & FILE_ATTRIBUTE_HIDDEN);
    WriteFileAtomically(FromNativePath(dir / "b.ini"), "fresh");
    EXPECT_EQ(ReadFile(dir / "b.ini"), "fresh");
    EXPECT_EQ(FolderEntries(dir.Path()), (std::vector<std::string>{"a.ini", "b.ini"}));
}

TEST(AtomicFileWindows, FailuresLeaveEverythingAsItWas) {
    TempDir dir;
    WriteFile(dir / "read-only.ini", "old");
    SetFileAttributesA((dir / "read-only.ini").c_str(), FILE_ATTRIBUTE_READONLY);
    fs::create_directory(dir / "folder.ini");
    const auto before = FolderEntries(dir.Path());
    const struct {
        const char* name;
        std::string path;
        int error;
    } rows[] = {
        {"missing folder", dir / "missing\\a.ini", ERROR_PATH_NOT_FOUND},
        {"read-only file", dir / "read-only.ini", ERROR_ACCESS_DENIED},
        {"a folder in the file's place", dir / "folder.ini", ERROR_ACCESS_DENIED},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(WriteError(row.path), row.error);
        EXPECT_EQ(FolderEntries(dir.Path()), before);
    }
    EXPECT_EQ(ReadFile(dir / "read-only.ini"), "old");
    SetFileAttributesA((dir / "read-only.ini").c_str(), FILE_ATTRIBUTE_NORMAL);
}

// Another program that reads the file without letting it be replaced keeps the old contents.
TEST(AtomicFileWindows, AFileHeldOpenAgainstReplacementStaysAsItWas) {
    TempDir dir;
    const std::string path = dir / "a.ini";
    WriteFile(path, "old");
    HANDLE reader = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    EXPECT_NE(WriteError(path), 0);
    CloseHandle(reader);
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_EQ(FolderEntries(dir.Path()), std::vector<std::string>{"a.ini"});
}

}  // namespace
