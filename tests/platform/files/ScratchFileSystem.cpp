/*
 * Makes a file system in an image file and mounts it for a test, running each outside tool as a
 * child that has no input or output, dies with the test and is killed after a bounded wait. The
 * constructor sizes the image, runs the make command on it, creates the mount point and calls
 * Mount, stopping at the first step that fails. Mount fills the placeholders and polls until the
 * mount point sits on another device than its parent. Unmount undoes this: it unmounts, stops a
 * mounting process still running and closes the loop device. Remount is Unmount then Mount.
 */
#include "tests/platform/files/ScratchFileSystem.h"

#include <fcntl.h>
#include <linux/loop.h>
#include <sched.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace mojitally::TestSupport {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto ToolTimeout = 20s;
constexpr auto MountTimeout = 10s;
// 16 << 20 is 16 MiB, 16777216 bytes.
constexpr off_t ImageBytes = 16 << 20;

// Starts `argv` with no input and its output gone; it is killed should the test die first.
pid_t Start(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid != 0) return pid;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Should the parent have died between fork and prctl, the death signal would never come, so
    // the child ends at once.
    if (getppid() != parent) _exit(127);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(null, 2);
    execvp(args[0], args.data());
    // Reached only when execvp failed; _exit keeps the forked copy from running the test's exit
    // handlers or flushing its buffers.
    _exit(127);
}

// Waits for `pid` until `deadline`, then kills it; its exit status, -1 when it had to be killed.
int Finish(pid_t pid, Clock::time_point deadline) {
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        // A child ended by a signal also gives -1, so only a normal exit status counts.
        if (done == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        // EINTR just retries; any other error, such as no such child, ends the wait.
        if (done < 0 && errno != EINTR) return -1;
        if (Clock::now() > deadline) {
            kill(pid, SIGKILL);
            // Reaped after the kill so that no zombie is left.
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(10ms);
    }
}

bool Run(const std::vector<std::string>& argv) {
    return Finish(Start(argv), Clock::now() + ToolTimeout) == 0;
}

bool IsMountPoint(const std::string& path) {
    struct stat inside {
    }, above{};
    // A folder counts as mounted when its device differs from that of its parent; a failed stat
    // counts as not mounted.
    return stat(path.c_str(), &inside) == 0 && stat((path + "/..").c_str(), &above) == 0 &&
           inside.st_dev != above.st_dev;
}

// A loop device over `image`, open as `loop`; it goes once nothing holds it open any more.
std::string AttachLoop(const std::string& image, int& loop) {
    const int control = open("/dev/loop-control", O_RDWR | O_CLOEXEC);
    // The number of a free device; 3, for example, names /dev/loop3.
    const int number = control < 0 ? -1 : ioctl(control, LOOP_CTL_GET_FREE);
    if (control >= 0) close(control);
    if (number < 0) return "";
    const std::string device = "/dev/loop" + std::to_string(number);
    loop = open(device.c_str(), O_RDWR | O_CLOEXEC);
    const int file = open(image.c_str(), O_RDWR | O_CLOEXEC);
    loop_info64 info{};
    // Autoclear frees the device once its last descriptor closes, which is why `loop` stays open
    // until Unmount.
    info.lo_flags = LO_FLAGS_AUTOCLEAR;
    const bool attached = loop >= 0 && file >= 0 && ioctl(loop, LOOP_SET_FD, file) == 0 &&
                          ioctl(loop, LOOP_SET_STATUS64, &info) == 0;
    if (file >= 0) close(file);
    return attached ? device : "";
}

std::string Replace(std::string text, const std::string& what, const std::string& with) {
    // Searching again past the inserted text keeps a `with` that contains `what` from being
    // replaced over and over.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) {
        text.replace(at, what.size(), with);
        at += with.size();
    }
    return text;
}

}  // namespace

bool OwnMountNamespace() {
    return unshare(CLONE_NEWNS) == 0 &&
           mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

ScratchFileSystem::ScratchFileSystem(const FileSystemKind& kind, const std::string& folder)
    : kind_(kind), image_(folder + "/image"), mount_(folder + "/mnt") {
    // With no make command no image is made, and the mount command works alone.
    if (!kind.make.empty()) {
        const int image = open(image_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        const bool sized = image >= 0 && ftruncate(image, ImageBytes) == 0;
        if (image >= 0) close(image);
        std::vector<std::string> make = kind.make;
        make.push_back(image_);
        if (!sized || !Run(make)) failure_ = "cannot make the file system (" + kind.make[0] + ")";
    }
    if (failure_.empty() && mkdir(mount_.c_str(), 0755) != 0) failure_ = "no mount point";
    if (failure_.empty() && !Mount()) failure_ = "cannot mount (" + kind.mount[0] + ")";
}

ScratchFileSystem::~ScratchFileSystem() {
    Unmount();
}

bool ScratchFileSystem::Mount() {
    std::vector<std::string> argv;
    for (std::string arg : kind_.mount) {
        if (arg.find("{device}") != std::string::npos) {
            // Within one Mount the device is attached once, however many arguments name it.
            if (device_.empty()) device_ = AttachLoop(image_, loop_);
            if (device_.empty()) return false;
            arg = Replace(arg, "{device}", device_);
        }
        argv.push_back(Replace(Replace(arg, "{image}", image_), "{mount}", mount_));
    }
    // A mount program ends once it mounted; a FUSE daemon serves until it is unmounted.
    const pid_t pid = Start(argv);
    const auto deadline = Clock::now() + MountTimeout;
    for (;;) {
        int status = 0;
        const bool ended = waitpid(pid, &status, WNOHANG) == pid;
        // The mount point is checked before the exit: a program that mounted and ended succeeds,
        // one that ended without mounting fails.
        if (IsMountPoint(mount_)) {
            // Still running once mounted means a FUSE daemon, which Unmount must stop.
            if (!ended) daemon_ = pid;
            return true;
        }
        if (ended) return false;
        if (Clock::now() > deadline) {
            // A deadline of now makes Finish kill at once.
            Finish(pid, Clock::now());
            return false;
        }
        std::this_thread::sleep_for(20ms);
    }
}

void ScratchFileSystem::Unmount() {
    if (IsMountPoint(mount_) && umount2(mount_.c_str(), 0) != 0) {
        // A busy mount is detached lazily instead.
        umount2(mount_.c_str(), MNT_DETACH);
    }
    if (daemon_ > 0) {
        kill(daemon_, SIGTERM);
        // The daemon gets up to 5 s to end after SIGTERM before Finish kills it.
        Finish(daemon_, Clock::now() + 5s);
        daemon_ = -1;
    }
    if (loop_ >= 0) close(loop_);
    loop_ = -1;
    device_.clear();
}

bool ScratchFileSystem::Remount() {
    Unmount();
    return Mount();
}

}  // namespace mojitally::TestSupport
