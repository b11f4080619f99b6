#include "platform/files/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <functional>

#include "platform/os/FileError.h"
#include "platform/os/OsServices.h"

namespace Platform {
namespace {

// errno as it stands, for a failure.
struct SystemError {
    int number;
};

[[noreturn]] void ThrowLastError() {
    throw SystemError{errno};
}

// The folder does not let the caller add a file, so no temporary file can stand beside the target.
struct FolderRefusesFiles {
    int number;
};

std::string FolderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The limit Linux itself applies when it follows links.
constexpr int MaxLinkHops = 40;

// The file a chain of symbolic links ends at; `path` itself when it is no link. The end need not
// exist: a dangling link is written through as well, as open() would.
std::string ResolveLinks(std::string path) {
    for (int hops = 0;; ++hops) {
        struct stat info {};
        if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
        if (hops == MaxLinkHops) throw SystemError{ELOOP};
        std::string target(PATH_MAX, '\0');
        ssize_t length = readlink(path.c_str(), target.data(), target.size());
        if (length < 0) ThrowLastError();
        target.resize(length);
        path = target.starts_with('/') ? target : FolderOf(path) + "/" + target;
    }
}

// The mask can only be read by setting it; the program has one thread.
mode_t CurrentUmask() {
    mode_t mask = umask(0);
    umask(mask);
    return mask;
}

// The permission bits the new contents get: the old file's, or those a new file would get.
mode_t PermissionsFor(const std::string& target) {
    struct stat info {};
    if (stat(target.c_str(), &info) != 0) {
        if (errno != ENOENT) ThrowLastError();
        return 0666 & ~CurrentUmask();
    }
    bool readOnly = S_ISREG(info.st_mode) && (info.st_mode & 0222) == 0;
    if (readOnly) throw SystemError{EACCES};
    if (access(target.c_str(), W_OK) != 0) ThrowLastError();
    return info.st_mode & 07777;
}

// A temporary file beside the target, removed again unless it was renamed into place.
class TempFile {
  public:
    explicit TempFile(const std::string& target)
        : path_(FolderOf(target) + "/.tmp-" + target.substr(target.find_last_of('/') + 1) +
                "-XXXXXX") {
        fd_ = mkostemp(path_.data(), O_CLOEXEC);
        if (fd_ < 0 && (errno == EACCES || errno == EPERM)) throw FolderRefusesFiles{errno};
        if (fd_ < 0) ThrowLastError();
    }
    ~TempFile() {
        if (fd_ >= 0) close(fd_);
        if (!renamed_) unlink(path_.c_str());
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    void Write(std::string_view bytes) {
        while (!bytes.empty()) {
            ssize_t count = write(fd_, bytes.data(), bytes.size());
            if (count < 0 && errno == EINTR) continue;
            if (count < 0) ThrowLastError();
            bytes.remove_prefix(count);
        }
    }

    bool Commit(mode_t permissions, const std::string& target,
                const std::function<bool()>& unchanged) {
        if (fchmod(fd_, permissions) != 0 || fsync(fd_) != 0) ThrowLastError();
        int fd = fd_;
        fd_ = -1;
        if (close(fd) != 0) ThrowLastError();
        if (!unchanged()) return false;
        if (rename(path_.c_str(), target.c_str()) != 0) ThrowLastError();
        renamed_ = true;
        return true;
    }

  private:
    std::string path_;
    int fd_ = -1;
    bool renamed_ = false;
};

// Reads or writes the whole of `bytes` from offset 0, going on after interruptions.
template <class Transfer, class Buffer>
void TransferAll(int fd, Buffer bytes, size_t size, Transfer transfer) {
    for (size_t done = 0; done < size;) {
        ssize_t count = transfer(fd, bytes + done, size - done, static_cast<off_t>(done));
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) ThrowLastError();
        if (count == 0) throw SystemError{EIO};
        done += count;
    }
}

std::string ReadAll(int fd) {
    struct stat info {};
    if (fstat(fd, &info) != 0) ThrowLastError();
    std::string bytes(info.st_size, '\0');
    TransferAll(fd, bytes.data(), bytes.size(), pread);
    return bytes;
}

void ReplaceContents(int fd, std::string_view bytes) {
    TransferAll(fd, bytes.data(), bytes.size(), pwrite);
    if (ftruncate(fd, static_cast<off_t>(bytes.size())) != 0 || fsync(fd) != 0) ThrowLastError();
}

// A file descriptor that is closed with the object.
class OpenFile {
  public:
    OpenFile(const std::string& path, int flags) : fd_(open(path.c_str(), flags | O_CLOEXEC)) {
        if (fd_ < 0) ThrowLastError();
    }
    ~OpenFile() { close(fd_); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int Fd() const { return fd_; }

  private:
    int fd_;
};

// The way to save when the folder takes no new file but the file itself can be written: the new
// contents go over the old ones. Readers may see a mix while it runs, so this is the fallback
// only. A failure part-way puts the old contents back, which fit where they were; if even that
// fails, the first error is the one worth reporting.
void OverwriteInPlace(const std::string& target, std::string_view bytes) {
    OpenFile file(target, O_RDWR);
    const std::string old = ReadAll(file.Fd());
    try {
        ReplaceContents(file.Fd(), bytes);
    } catch (const SystemError&) {
        try {
            ReplaceContents(file.Fd(), old);
        } catch (const SystemError&) {
        }
        throw;
    }
}

// Makes the rename itself durable; the new contents are in place whether or not this succeeds.
void SyncFolder(const std::string& folder) {
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

}  // namespace

void WriteFileAtomically(const std::u16string& path, std::string_view bytes) {
    ReplaceFileIfUnchanged(path, bytes, [] { return true; });
}

bool ReplaceFileIfUnchanged(const std::u16string& path, std::string_view bytes,
                            const std::function<bool()>& unchanged) {
    const std::string native = NativePath(path);
    try {
        const std::string target = ResolveLinks(native);
        const mode_t permissions = PermissionsFor(target);
        try {
            TempFile temp(target);
            temp.Write(bytes);
            if (!temp.Commit(permissions, target, unchanged)) return false;
            SyncFolder(FolderOf(target));
        } catch (const FolderRefusesFiles& refusal) {
            // PermissionsFor let a file that exists through only when it can be written.
            if (access(target.c_str(), F_OK) != 0) {
                throw FileError(FileAction::AddFileToFolder, FolderOf(target), refusal.number);
            }
            if (!unchanged()) return false;
            OverwriteInPlace(target, bytes);
        }
        return true;
    } catch (const SystemError& error) {
        throw FileError(FileAction::Write, native, error.number);
    }
}

}  // namespace Platform
