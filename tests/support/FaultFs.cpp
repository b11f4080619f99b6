// A file system in user space over a folder, for tests of the settings file on a folder that
// answers slowly or not at all, mounted without the superuser where /dev/fuse is usable
// (libfuse mounts through fusermount3):
//
//   fault-fs [--delay=MS] FOLDER MOUNTPOINT
//
// --delay=MS makes every call wait MS milliseconds first, as a network folder far away does.
// SIGUSR1 stalls it, SIGUSR2 lets it go on: the calls that come meanwhile are taken from the
// kernel and not answered, as by a network file system whose server stopped answering, so that
// their callers wait in the kernel where not even SIGKILL ends them (a stopped daemon would
// leave the calls with the kernel, which lets a killed caller go). It ends, and unmounts, on
// SIGTERM once it goes on.
#define FUSE_USE_VERSION 31

#include <dirent.h>
#include <fcntl.h>
#include <fuse.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>

namespace {

int backing = -1;
long delayMs = 0;
volatile sig_atomic_t stalled = 0;

void Sleep(long milliseconds) {
    timespec pause{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
    while (nanosleep(&pause, &pause) != 0 && errno == EINTR) {
    }
}

void Wait() {
    if (delayMs > 0) Sleep(delayMs);
    while (stalled) Sleep(10);
}

extern "C" void Stall(int) {
    stalled = 1;
}

extern "C" void GoOn(int) {
    stalled = 0;
}

// The path inside the folder: FUSE paths begin with "/".
const char* Inside(const char* path) {
    return path[1] ? path + 1 : ".";
}

// What FUSE wants back: the count or 0, or the error negated.
int Result(long value) {
    return value < 0 ? -errno : static_cast<int>(value);
}

int FdOf(fuse_file_info* info) {
    return static_cast<int>(info->fh);
}

void* Init(fuse_conn_info*, fuse_config* config) {
    // Every call reaches the file system, so that each waits and none is answered from a cache.
    config->use_ino = 1;
    config->hard_remove = 1;
    config->direct_io = 1;
    config->entry_timeout = 0;
    config->attr_timeout = 0;
    config->negative_timeout = 0;
    return nullptr;
}

int GetAttr(const char* path, struct stat* info, fuse_file_info* file) {
    Wait();
    if (file) return Result(fstat(FdOf(file), info));
    return Result(fstatat(backing, Inside(path), info, AT_SYMLINK_NOFOLLOW));
}

int ReadDir(const char* path, void* buffer, fuse_fill_dir_t fill, off_t, fuse_file_info*,
            fuse_readdir_flags) {
    Wait();
    int fd = openat(backing, Inside(path), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return -errno;
    DIR* dir = fdopendir(fd);
    if (!dir) {
        close(fd);
        return -EIO;
    }
    while (const dirent* entry = readdir(dir)) {
        fill(buffer, entry->d_name, nullptr, 0, static_cast<fuse_fill_dir_flags>(0));
    }
    closedir(dir);
    return 0;
}

int OpenFile(const char* path, int flags, mode_t mode, fuse_file_info* info) {
    int fd = openat(backing, Inside(path), flags | O_CLOEXEC, mode);
    if (fd < 0) return -errno;
    info->fh = static_cast<uint64_t>(fd);
    return 0;
}

int Open(const char* path, fuse_file_info* info) {
    Wait();
    return OpenFile(path, info->flags, 0, info);
}

int Create(const char* path, mode_t mode, fuse_file_info* info) {
    Wait();
    return OpenFile(path, info->flags | O_CREAT, mode, info);
}

int Read(const char*, char* data, size_t size, off_t offset, fuse_file_info* info) {
    Wait();
    return Result(pread(FdOf(info), data, size, offset));
}

int Write(const char*, const char* data, size_t size, off_t offset, fuse_file_info* info) {
    Wait();
    return Result(pwrite(FdOf(info), data, size, offset));
}

int Release(const char*, fuse_file_info* info) {
    Wait();
    return Result(close(FdOf(info)));
}

int Fsync(const char*, int dataOnly, fuse_file_info* info) {
    Wait();
    return Result(dataOnly ? fdatasync(FdOf(info)) : fsync(FdOf(info)));
}

int Flush(const char*, fuse_file_info*) {
    Wait();
    return 0;
}

int Unlink(const char* path) {
    Wait();
    return Result(unlinkat(backing, Inside(path), 0));
}

int Rename(const char* from, const char* to, unsigned int flags) {
    Wait();
    return Result(renameat2(backing, Inside(from), backing, Inside(to), flags));
}

int Link(const char* from, const char* to) {
    Wait();
    return Result(linkat(backing, Inside(from), backing, Inside(to), 0));
}

int Truncate(const char* path, off_t size, fuse_file_info* info) {
    Wait();
    if (info) return Result(ftruncate(FdOf(info), size));
    int fd = openat(backing, Inside(path), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return -errno;
    int result = Result(ftruncate(fd, size));
    close(fd);
    return result;
}

int Chmod(const char* path, mode_t mode, fuse_file_info* info) {
    Wait();
    if (info) return Result(fchmod(FdOf(info), mode));
    return Result(fchmodat(backing, Inside(path), mode, 0));
}

int Chown(const char* path, uid_t user, gid_t group, fuse_file_info* info) {
    Wait();
    if (info) return Result(fchown(FdOf(info), user, group));
    return Result(fchownat(backing, Inside(path), user, group, AT_SYMLINK_NOFOLLOW));
}

int Utimens(const char* path, const timespec times[2], fuse_file_info* info) {
    Wait();
    if (info) return Result(futimens(FdOf(info), times));
    return Result(utimensat(backing, Inside(path), times, AT_SYMLINK_NOFOLLOW));
}

int MakeDir(const char* path, mode_t mode) {
    Wait();
    return Result(mkdirat(backing, Inside(path), mode));
}

int RemoveDir(const char* path) {
    Wait();
    return Result(unlinkat(backing, Inside(path), AT_REMOVEDIR));
}

int StatFs(const char*, struct statvfs* info) {
    Wait();
    return Result(fstatvfs(backing, info));
}

// Extended attributes go through the folder's file by its name in /proc, since the *at calls
// for them do not exist.
std::string ProcPath(const char* path) {
    return "/proc/self/fd/" + std::to_string(backing) + "/" + Inside(path);
}

int ListXattr(const char* path, char* list, size_t size) {
    Wait();
    return Result(llistxattr(ProcPath(path).c_str(), list, size));
}

int GetXattr(const char* path, const char* key, char* value, size_t size) {
    Wait();
    return Result(lgetxattr(ProcPath(path).c_str(), key, value, size));
}

int SetXattr(const char* path, const char* key, const char* value, size_t size, int flags) {
    Wait();
    return Result(lsetxattr(ProcPath(path).c_str(), key, value, size, flags));
}

fuse_operations Operations() {
    fuse_operations operations{};
    operations.init = Init;
    operations.getattr = GetAttr;
    operations.readdir = ReadDir;
    operations.open = Open;
    operations.create = Create;
    operations.read = Read;
    operations.write = Write;
    operations.release = Release;
    operations.fsync = Fsync;
    operations.flush = Flush;
    operations.unlink = Unlink;
    operations.rename = Rename;
    operations.link = Link;
    operations.truncate = Truncate;
    operations.chmod = Chmod;
    operations.chown = Chown;
    operations.utimens = Utimens;
    operations.mkdir = MakeDir;
    operations.rmdir = RemoveDir;
    operations.statfs = StatFs;
    operations.listxattr = ListXattr;
    operations.getxattr = GetXattr;
    operations.setxattr = SetXattr;
    return operations;
}

}  // namespace

int main(int argc, char** argv) {
    int first = 1;
    for (; first < argc && std::string_view(argv[first]).starts_with("--delay="); ++first) {
        delayMs = std::atol(argv[first] + 8);
    }
    if (argc - first != 2) {
        std::fprintf(stderr, "usage: %s [--delay=MS] FOLDER MOUNTPOINT\n", argv[0]);
        return 2;
    }
    signal(SIGUSR1, Stall);
    signal(SIGUSR2, GoOn);
    backing = open(argv[first], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (backing < 0) {
        std::perror(argv[first]);
        return 1;
    }
    // In the foreground, one call at a time.
    std::string foreground = "-f", oneThread = "-s";
    char* fuseArgv[] = {argv[0], foreground.data(), oneThread.data(), argv[first + 1], nullptr};
    const fuse_operations operations = Operations();
    return fuse_main(4, fuseArgv, &operations, nullptr);
}
