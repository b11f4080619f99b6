// A file system that reports a write into a file as done and keeps none of it, as fusefat does
// with a write that follows a read on the same descriptor. This test program's own pwrite stands
// before the C library's and drops the next writes into one file, also those of the save's
// helper process: a save in place must find out and say so, never report a torn file as saved.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <new>
#include <optional>

#include <mojitally/FileError.h>
#include "platform/files/AtomicFile.h"
#include "platform/os/OsServices.h"
#include "tests/support/TempDir.h"

using namespace mojitally;

using namespace mojitally::Platform;
using namespace mojitally::TestSupport;

namespace {

// Shared with the helper processes a save forks, so that what they drop counts here too.
struct Dropping {
    dev_t device;
    ino_t inode;
    std::atomic<int> remaining;
};

Dropping* SharedDropping() {
    static Dropping* shared = [] {
        void* page = mmap(nullptr, sizeof(Dropping), PROT_READ | PROT_WRITE,
                          MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        return page == MAP_FAILED ? nullptr : new (page) Dropping{};
    }();
    return shared;
}

bool Drops(int fd) {
    Dropping* dropping = SharedDropping();
    struct stat info {};
    if (!dropping || dropping->remaining.load() <= 0 || fstat(fd, &info) != 0) return false;
    if (info.st_dev != dropping->device || info.st_ino != dropping->inode) return false;
    return dropping->remaining.fetch_sub(1) > 0;
}

}  // namespace

extern "C" ssize_t pwrite(int fd, const void* data, size_t size, off_t offset) {
    using Pwrite = ssize_t (*)(int, const void*, size_t, off_t);
    static const auto next = reinterpret_cast<Pwrite>(dlsym(RTLD_NEXT, "pwrite"));
    if (Drops(fd)) return static_cast<ssize_t>(size);
    return next(fd, data, size, offset);
}

namespace {

// The fault a save in place of `newText` over `oldText` reports when the file system drops the
// next `dropped` writes into the file; none for a save that succeeds. `found` is what the file
// holds afterwards.
std::optional<FileFault> SaveDropping(const std::string& oldText, const std::string& newText,
                                      int dropped, std::string& found) {
    TempDir dir;
    const std::string file = dir / "a.ini";
    WriteFile(file, oldText);
    // A second name keeps the save in the file itself.
    std::filesystem::create_hard_link(file, dir / "b.ini");
    struct stat info {};
    EXPECT_EQ(stat(file.c_str(), &info), 0);
    SharedDropping()->device = info.st_dev;
    SharedDropping()->inode = info.st_ino;
    SharedDropping()->remaining = dropped;
    std::optional<FileFault> fault;
    try {
        WriteFileAtomically(FromNativePath(file), newText);
    } catch (const FileError& error) {
        EXPECT_EQ(error.Path(), file);
        fault = error.Fault();
        EXPECT_TRUE(fault) << error.what();
    }
    SharedDropping()->remaining = 0;
    found = ReadFile(file);
    return fault;
}

TEST(DroppedWrites, ASaveInPlaceReadsBackAndReportsWhatTheFileSystemDropped) {
    ASSERT_NE(SharedDropping(), nullptr);
    const std::string longer = "[Option]\r\nVisible=1\r\n[Window]\r\nLeft=10\r\nTop=20\r\n";
    const std::string shorter = "[Option]\r\n[Window]\r\nLeft=10\r\nTop=20\r\n";
    const struct {
        const char* name;
        const std::string& oldText;
        const std::string& newText;
        int dropped;
        std::optional<FileFault> fault;
        bool holdsOld;
    } rows[] = {
        {"an untick, nothing dropped", longer, shorter, 0, std::nullopt, false},
        {"an untick, its write dropped", longer, shorter, 1, FileFault::WriteNotKept, true},
        {"a tick, its write dropped", shorter, longer, 1, FileFault::WriteNotKept, true},
        {"an untick, its write and the old text's dropped", longer, shorter, 2,
         FileFault::WriteNotKeptNorRestored, false},
        // The old text was never overwritten, and the cut back to its length restores it.
        {"a tick, its write and the old text's dropped", shorter, longer, 2,
         FileFault::WriteNotKept, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::string found;
        EXPECT_EQ(SaveDropping(row.oldText, row.newText, row.dropped, found), row.fault);
        if (!row.fault) {
            EXPECT_EQ(found, row.newText);
        }
        if (row.holdsOld) {
            EXPECT_EQ(found, row.oldText);
        }
    }
}

}  // namespace
