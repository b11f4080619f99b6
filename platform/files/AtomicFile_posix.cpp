#include <fcntl.h>
#include <stdio.h>  // renameat2
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <fstream>
#include <optional>
#include <string>

#include <mojitally/FileError.h>
#include "platform/files/AtomicFile.h"
#include "platform/files/InPlaceWrite_posix.h"
#include "platform/files/KeptAttributes_posix.h"
#include "platform/files/SaveSignals_posix.h"
#include "platform/files/TempFile_posix.h"
#include "platform/os/OsServices.h"
#include "platform/os/PosixFile.h"

namespace mojitally::Platform {
namespace {

using detail::FolderOf;
using detail::TempFile;
using detail::UniqueFd;

// errno, for a failure.
struct SystemError {
    int number;
};

[[noreturn]] void ThrowLastError() {
    throw SystemError{errno};
}

// A file the save will not touch, for a reason of the program's own.
struct Refusal {
    FileFault fault;
};

// The limit Linux itself applies when it follows links.
constexpr int MaxLinkHops = 40;

// A link that neither the user nor the superuser owns, in a folder that others than its owner
// may write, may have been put there to make the user's save overwrite a file of the link
// owner's choosing.
bool PlantedByAnother(const struct stat& link, const std::string& folder) {
    if (link.st_uid == geteuid() || link.st_uid == 0) return false;
    struct stat info {};
    return stat(folder.c_str(), &info) != 0 || (info.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

// The file a chain of symbolic links ends at; `path` itself when it is no link. The end need not
// exist: a dangling link is written through as well, as open() would.
std::string ResolveLinks(std::string path) {
    for (int hops = 0;; ++hops) {
        struct stat info {};
        if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
        if (hops == MaxLinkHops) throw SystemError{ELOOP};
        if (PlantedByAnother(info, FolderOf(path))) throw Refusal{FileFault::UnsafeLink};
        std::string target(PATH_MAX, '\0');
        ssize_t length = readlink(path.c_str(), target.data(), target.size());
        if (length < 0) ThrowLastError();
        target.resize(static_cast<size_t>(length));
        path = target.starts_with('/') ? target : FolderOf(path) + "/" + target;
    }
}

// The mask a new file gets. Linux tells it in /proc/self/status; elsewhere it can only be read by
// setting it, which leaves the program's other threads (Qt's, the decoder's) creating files
// without a mask for that moment.
mode_t CurrentUmask() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("Umask:")) {
            return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
        }
    }
    mode_t mask = umask(0);
    umask(mask);
    return mask;
}

// The regular file at `target` (no link: those are resolved), opened with `flags`; none when
// there is no file. Its type is looked at before it is opened, since opening a device can do
// something, and again on what was opened.
UniqueFd OpenExisting(const std::string& target, int flags) {
    struct stat info {};
    if (lstat(target.c_str(), &info) != 0) {
        if (errno == ENOENT) return UniqueFd();
        ThrowLastError();
    }
    if (S_ISDIR(info.st_mode)) throw SystemError{EISDIR};
    if (!S_ISREG(info.st_mode)) throw Refusal{FileFault::NotARegularFile};
    UniqueFd fd(open(target.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd) ThrowLastError();
    if (fstat(fd.Get(), &info) != 0) ThrowLastError();
    if (!S_ISREG(info.st_mode)) throw Refusal{FileFault::NotARegularFile};
    return fd;
}

// A file without any write permission bit counts as read-only even where the system would let
// the caller write it, as for the superuser.
void CheckWritable(const std::string& target, int fd) {
    struct stat info {};
    if (fstat(fd, &info) != 0) ThrowLastError();
    if ((info.st_mode & 0222) == 0) throw SystemError{EACCES};
    if (access(target.c_str(), W_OK) != 0) ThrowLastError();
}

// The contents of the file at `path`, none when there is none.
ExpectedContents ContentsOf(const std::string& path) {
    UniqueFd fd = OpenExisting(path, O_RDONLY);
    if (!fd) return std::nullopt;
    return detail::ReadRegularFile(fd.Get(), path);
}

bool Unsupported(int error) {
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

// Which file a name stands for, and whether it was written since: a rename changes its status
// time, so that is left out.
struct Identity {
    dev_t device;
    ino_t inode;
    off_t size;
    timespec modified;

    explicit Identity(const struct stat& info)
        : device(info.st_dev), inode(info.st_ino), size(info.st_size), modified(info.st_mtim) {}
    bool operator==(const Identity& other) const {
        return device == other.device && inode == other.inode && size == other.size &&
               modified.tv_sec == other.modified.tv_sec &&
               modified.tv_nsec == other.modified.tv_nsec;
    }
};

// The identity of the file at `path` when it holds `expected`; none otherwise.
std::optional<Identity> HoldsExpected(const std::string& path, const std::string& expected) {
    UniqueFd fd = OpenExisting(path, O_RDONLY);
    if (!fd || detail::ReadRegularFile(fd.Get(), path) != expected) return std::nullopt;
    struct stat info {};
    if (fstat(fd.Get(), &info) != 0) ThrowLastError();
    return Identity(info);
}

// Whether `path` stands for the file of that identity: one call, so that it can come right
// before or after an exchange.
bool Names(const std::string& path, const Identity& identity) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 && Identity(info) == identity;
}

// Whether the exchange swapped out the file that held the expected contents, and nothing wrote
// it since: the name is looked at first, which takes one call, so that a wrong exchange is
// undone at once; the contents only when it was the right file.
bool SwappedOutExpected(const std::string& path, const Identity& checked,
                        const std::string& expected) {
    if (!Names(path, checked)) return false;
    try {
        return ContentsOf(path) == expected;
    } catch (const FileError&) {
        return false;
    }
}

// Puts the temporary file in the target's place when the target holds what `expected` says.
// No system call renames on the condition of a file's contents, so another program that writes
// in the moment between the comparison and the rename would be overwritten. Where the file
// system can exchange two names, the contents are compared first, then the name is looked at
// once more right before the exchange, and what the exchange swapped out is looked at again:
// when another program wrote meanwhile, the names are exchanged back at once, and the caller
// merges again. What is left is a writer that renames between the last look and the exchange, and
// a reader that reads in the moment between the two exchanges: it sees the new contents without
// that writer's last write.
bool PutInPlace(TempFile& temp, const std::string& target, const ExpectedContents* expected) {
    const char* from = temp.Path().c_str();
    if (expected && !*expected) {
        if (renameat2(AT_FDCWD, from, AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
            temp.HandOver();
            return true;
        }
        if (errno == EEXIST) return false;
        if (!Unsupported(errno)) ThrowLastError();
    } else if (expected) {
        const std::optional<Identity> checked = HoldsExpected(target, **expected);
        if (!checked || !Names(target, *checked)) return false;
        if (renameat2(AT_FDCWD, from, AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) {
            // The old file goes with the temporary name.
            if (SwappedOutExpected(temp.Path(), *checked, **expected)) return true;
            if (renameat2(AT_FDCWD, from, AT_FDCWD, target.c_str(), RENAME_EXCHANGE) != 0) {
                // What the other program wrote keeps the temporary name rather than being lost.
                temp.HandOver();
                ThrowLastError();
            }
            return false;
        }
        if (errno == ENOENT) return false;
        if (!Unsupported(errno)) ThrowLastError();
    }
    if (expected && ContentsOf(target) != *expected) return false;
    if (rename(from, target.c_str()) != 0) ThrowLastError();
    temp.HandOver();
    return true;
}

// Makes the rename itself durable; the new contents are in place whether or not this succeeds.
void SyncFolder(const std::string& folder) {
    UniqueFd fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd) fsync(fd.Get());
}

// The file open as `fd` as its file system holds it: read through a descriptor of its own, since
// opening a file again makes a file system in user space (FUSE) serve it afresh rather than from
// what the kernel kept of the writes.
std::string ReadAfresh(int fd, const std::string& target) {
    UniqueFd again(open(("/proc/self/fd/" + std::to_string(fd)).c_str(), O_RDONLY | O_CLOEXEC));
    return detail::ReadRegularFile(again ? again.Get() : fd, target);
}

// Some file systems report a write as done and keep none of it (fusefat drops a write that
// follows a read on the same descriptor), so the file is read back; when it does not hold the
// new text, the old one is put back and read back too, and the save fails either way.
void CheckWrittenInPlace(int fd, const std::string& target, const std::string& old,
                         std::string_view bytes) {
    const std::string found = ReadAfresh(fd, target);
    if (found == bytes) return;
    detail::OverwriteInPlace(fd, found, old);
    throw Refusal{ReadAfresh(fd, target) == old ? FileFault::WriteNotKept
                                                : FileFault::WriteNotKeptNorRestored};
}

// Writes the new contents into the file itself, after the same comparison.
bool WriteInPlace(const std::string& target, std::string_view bytes,
                  const ExpectedContents* expected) {
    UniqueFd fd = OpenExisting(target, O_RDWR);
    if (!fd) throw SystemError{ENOENT};
    const std::string old = detail::ReadRegularFile(fd.Get(), target);
    if (expected && *expected != old) return false;
    if (int error = detail::OverwriteInPlace(fd.Get(), old, bytes)) throw SystemError{error};
    CheckWrittenInPlace(fd.Get(), target, old, bytes);
    return true;
}

// A new file gets the mode the mask leaves; a file system that keeps no modes gives its own.
bool GiveNewFileMode(int fd) {
    return fchmod(fd, 0666 & ~CurrentUmask()) == 0 || Unsupported(errno);
}

// A new file beside the target takes its place, unless the target keeps its inode: when it has
// further hard links, which a new file would split off, or when the new file cannot be given
// all that the old one has (KeepAttributes).
bool Replace(const std::string& target, std::string_view bytes, const ExpectedContents* expected) {
    const UniqueFd existing = OpenExisting(target, O_RDONLY);
    if (existing) CheckWritable(target, existing.Get());
    struct stat info {};
    if (existing && fstat(existing.Get(), &info) != 0) ThrowLastError();
    if (existing && info.st_nlink > 1) return WriteInPlace(target, bytes, expected);
    try {
        TempFile temp(target);
        const bool kept = existing ? detail::KeepAttributes(existing.Get(), temp.Fd())
                                   : GiveNewFileMode(temp.Fd());
        if (!kept && !existing) ThrowLastError();
        if (!kept) return WriteInPlace(target, bytes, expected);
        if (int error = temp.WriteAndClose(bytes)) throw SystemError{error};
        if (!PutInPlace(temp, target, expected)) return false;
    } catch (const TempFile::CannotCreate& failure) {
        if (!failure.FolderRefuses()) throw SystemError{failure.number};
        if (!existing) {
            throw FileError(FileAction::AddFileToFolder, FolderOf(target), failure.number);
        }
        return WriteInPlace(target, bytes, expected);
    }
    SyncFolder(FolderOf(target));
    return true;
}

}  // namespace

bool detail::SaveFile(const std::u16string& path, std::string_view bytes,
                      const ExpectedContents* expected) {
    const std::string native = NativePath(path);
    const detail::DeferredStopSignals deferred;
    try {
        return Replace(ResolveLinks(native), bytes, expected);
    } catch (const SystemError& error) {
        throw FileError(FileAction::Write, native, error.number);
    } catch (const Refusal& refusal) {
        throw FileError(FileAction::Write, native, refusal.fault);
    }
}

}  // namespace mojitally::Platform
