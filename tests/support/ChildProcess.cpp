/*
 * Runs test code in a forked child and sets up, inside that child, conditions the test process
 * must never take on: an unprivileged user and a tmpfs visible only in the child's own mount
 * namespace. BecomeNobody and MountPrivateTmpfs belong in the body given to RunInChild.
 */
#include "tests/support/ChildProcess.h"

#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <exception>

namespace mojitally::TestSupport {

int RunInChild(const std::function<int()>& body) {
    // Flushing before fork keeps buffered output from being copied into the child and printed
    // twice.
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        int status = 99;
        try {
            status = body();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "child: %s\n", error.what());
        }
        std::fflush(nullptr);
        // _exit skips stdio flushing, which is why output was flushed on the line before.
        _exit(status);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    // A child ended by SIGKILL (9) gives 137; a normal exit gives its own status.
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

bool BecomeNobody() {
    constexpr uid_t Nobody = 65534;
    constexpr gid_t NoGroup = 65534;
    // Groups and gid are dropped first, because once the uid is nobody the process may no longer
    // change them.
    return setgroups(0, nullptr) == 0 && setresgid(NoGroup, NoGroup, NoGroup) == 0 &&
           setresuid(Nobody, Nobody, Nobody) == 0;
}

bool MountPrivateTmpfs(const std::string& folder, const std::string& options) {
    // Making / recursively private keeps the new tmpfs mount from spreading back to the parent's
    // namespace.
    return unshare(CLONE_NEWNS) == 0 &&
           mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

}  // namespace mojitally::TestSupport
