// A save stopped exactly at each system call it makes: the writer is killed as it makes the call
// (a seccomp filter, which the save's helper process inherits), and the file must then hold the
// old text or a text that reads as the new one. A random kill rarely lands in the few
// microseconds between two calls; this places one there every time.
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstddef>

#include "platform/files/AtomicFile.h"
#include "platform/files/IniText.h"
#include "platform/os/OsServices.h"
#include "tests/platform/files/ReadWhenDone.h"
#include "tests/platform/files/SettingsFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

using namespace mojitally;

using namespace mojitally::Platform;
using namespace mojitally::TestSupport;

namespace {

// Kills the calling process, and any it starts, when it makes the system call `number`.
bool KillAtCall(long number) {
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<uint32_t>(number), 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

TEST(SaveCallStops, EachCallLeavesTheOldTextOrOneThatReadsAsTheNew) {
    // The new text is the shorter, so that a stop before the cut would show the old one's tail.
    const std::string oldText = SettingsFixture::LargeSettingsText(300);
    const std::string newText = SettingsFixture::LargeSettingsText(200);
    const struct {
        const char* name;
        long call;
    } calls[] = {
        {"openat", SYS_openat},     {"pread64", SYS_pread64},   {"flock", SYS_flock},
        {"clone", SYS_clone},       {"pwrite64", SYS_pwrite64}, {"ftruncate", SYS_ftruncate},
        {"fsync", SYS_fsync},       {"wait4", SYS_wait4},       {"renameat2", SYS_renameat2},
        {"unlinkat", SYS_unlinkat},
#ifdef SYS_rename  // newer systems have only the calls relative to a folder
        {"rename", SYS_rename},     {"unlink", SYS_unlink},
#endif
    };
    for (bool inPlace : {false, true}) {
        for (const auto& row : calls) {
            SCOPED_TRACE(std::string(inPlace ? "in place, " : "by rename, ") + row.name);
            TempDir dir;
            const std::string path = dir / "Kakisora3.ini";
            WriteFile(path, oldText);
            if (inPlace) {
                ASSERT_EQ(link(path.c_str(), (dir / "second.ini").c_str()), 0);
            }
            const int status = RunInChild([&] {
                if (!KillAtCall(row.call)) return CannotSetUp;
                WriteFileAtomically(FromNativePath(path), newText);
                return 0;
            });
            if (status == CannotSetUp) GTEST_SKIP() << "no seccomp filters here";
            const std::string now = ReadWhenDone(path);
            if (now != oldText) {
                EXPECT_EQ(IniText(now, "UTF-8").Bytes(), newText) << "exit status " << status;
            }
            if (inPlace) {
                EXPECT_EQ(ReadFile(dir / "second.ini"), now);
            }
        }
    }
}

}  // namespace
