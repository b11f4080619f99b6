/*
 * Starts a FUSE daemon such as fault-fs, waits until its folder is mounted and, on destruction,
 * ends it and removes the mount. failure_ holds the reason whenever no mount was made, so a test
 * can skip. Stall and Resume signal the daemon to stop answering calls and to go on.
 */
#include "tests/support/FuseMount.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace mojitally::TestSupport {
namespace {

using Clock = std::chrono::steady_clock;

// A mount point sits on a different device than its parent folder; before mounting, both have the
// same st_dev.
bool MountedAt(const std::string& mount) {
    struct stat inside {
    }, above{};
    return stat(mount.c_str(), &inside) == 0 && stat((mount + "/..").c_str(), &above) == 0 &&
           inside.st_dev != above.st_dev;
}

// Whether `pid` ended within `wait`; it is reaped then.
bool EndsWithin(pid_t pid, std::chrono::milliseconds wait) {
    const auto deadline = Clock::now() + wait;
    // WNOHANG polls every 10 ms, so a daemon that ends in time is reaped here.
    while (waitpid(pid, nullptr, WNOHANG) != pid) {
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

pid_t Start(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    argv.reserve(command.size() + 1);
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid != 0) return pid;
    // The daemon's standard streams go to /dev/null to keep test output clean.
    const int null = open("/dev/null", O_RDWR);
    for (int fd : {0, 1, 2}) dup2(null, fd);
    execvp(argv[0], argv.data());
    // If exec fails, the child exits with 127; the constructor sees it end and reports that it
    // could not mount.
    _exit(127);
}

}  // namespace

FuseMount::FuseMount(const std::vector<std::string>& command, const std::string& mount)
    : mount_(mount) {
    // FaultFsCommand gives an empty command when fault-fs was not built.
    if (command.empty()) {
        failure_ = "the tests' FUSE file system was not built (no libfuse3-dev)";
        return;
    }
    if (access("/dev/fuse", R_OK | W_OK) != 0) {
        failure_ = "/dev/fuse is not usable here";
        return;
    }
    daemon_ = Start(command);
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (!MountedAt(mount)) {
        // A daemon that exits before its mount appears has failed; a negative daemon_ means fork
        // failed.
        if (daemon_ < 0 || waitpid(daemon_, nullptr, WNOHANG) == daemon_) {
            daemon_ = -1;
            failure_ = command[0] + " could not mount here";
            return;
        }
        // After a timeout daemon_ keeps its pid, so the destructor still ends it.
        if (Clock::now() > deadline) {
            failure_ = command[0] + " did not mount within 10 s";
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// Asked to end, the daemon unmounts; one that does not is killed and its mount detached.
FuseMount::~FuseMount() {
    if (daemon_ <= 0) return;
    // fault-fs ends on SIGTERM only once it goes on, so a stalled daemon is resumed first.
    Resume();
    kill(daemon_, SIGTERM);
    if (!EndsWithin(daemon_, std::chrono::seconds(5))) {
        kill(daemon_, SIGKILL);
        waitpid(daemon_, nullptr, 0);
    }
    // If the mount remains, it is lazily detached; when umount2 lacks privilege, fusermount3 -u -z
    // detaches it instead.
    if (MountedAt(mount_) && umount2(mount_.c_str(), MNT_DETACH) != 0) {
        const std::string command = "fusermount3 -u -z '" + mount_ + "' 2>/dev/null";
        (void)!std::system(command.c_str());
    }
}

// Never kill(-1): that would reach every process the test may signal.
void FuseMount::Stall() {
    if (daemon_ > 0) kill(daemon_, SIGUSR1);
}

void FuseMount::Resume() {
    if (daemon_ > 0) kill(daemon_, SIGUSR2);
}

// The daemon's argument list, or an empty list when MOJITALLY_FAULT_FS is not defined at build
// time.
std::vector<std::string> FaultFsCommand(const std::string& folder, const std::string& mount,
                                        int delayMs) {
#ifdef MOJITALLY_FAULT_FS
    return {MOJITALLY_FAULT_FS, "--delay=" + std::to_string(delayMs), folder, mount};
#else
    (void)folder, (void)mount, (void)delayMs;
    return {};
#endif
}

}  // namespace mojitally::TestSupport
