#include "platform/files/KeptAttributes_posix.h"

#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <string_view>

namespace mojitally::Platform::detail {
namespace {

// The file system keeps no such thing at all, so the old file has none to lose.
bool NotKept(int error) {
    return error == ENOTSUP || error == EOPNOTSUPP || error == ENOSYS || error == ENOTTY ||
           error == EINVAL;
}

// The flags chattr sets that a new file can carry: sync, nodump, noatime, no copy-on-write and
// the like. Immutable and append-only are left out: a file that has them is not written at all.
constexpr int KeptFlags =
    (FS_FL_USER_MODIFIABLE & ~(FS_IMMUTABLE_FL | FS_APPEND_FL)) | FS_NOCOW_FL | FS_JOURNAL_DATA_FL;

bool CopyFlags(int from, int to) {
    int old = 0, fresh = 0;
    if (ioctl(from, FS_IOC_GETFLAGS, &old) != 0) return NotKept(errno);
    if (ioctl(to, FS_IOC_GETFLAGS, &fresh) != 0) return (old & KeptFlags) == 0;
    const int wanted = (fresh & ~KeptFlags) | (old & KeptFlags);
    if (wanted == fresh) return true;
    // The new file is still empty, which no-copy-on-write needs.
    return ioctl(to, FS_IOC_SETFLAGS, &wanted) == 0 && ioctl(to, FS_IOC_GETFLAGS, &fresh) == 0 &&
           (fresh & KeptFlags) == (old & KeptFlags);
}

bool SameMode(int fd, mode_t mode) {
    struct stat info {};
    return fstat(fd, &info) == 0 && (info.st_mode & 07777) == mode;
}

// The list or value as the call gives it, grown until it fits; none on failure.
template <class Query>
bool QueryGrowing(std::string& buffer, Query query) {
    for (;;) {
        ssize_t size = query(nullptr, 0);
        if (size < 0) return false;
        buffer.resize(static_cast<size_t>(size));
        size = query(buffer.data(), buffer.size());
        if (size >= 0) {
            buffer.resize(static_cast<size_t>(size));
            return true;
        }
        if (errno != ERANGE) return false;
    }
}

// Copies every attribute the user can list. The access control list comes after the permission
// bits, and its mask agrees with their group part, as on `from`.
bool CopyExtendedAttributes(int from, int to) {
    std::string names;
    if (!QueryGrowing(names,
                      [from](char* list, size_t size) { return flistxattr(from, list, size); })) {
        // A file system without extended attributes has none to lose, and neither has one that
        // cannot even list them: rclone's mount answers EIO, others EPERM.
        const int error = errno;
        return NotKept(error) || error == EIO || error == EPERM;
    }
    std::string value;
    for (size_t start = 0; start < names.size();) {
        const char* name = names.c_str() + start;
        start += std::string_view(name).size() + 1;
        const auto get = [from, name](char* data, size_t size) {
            return fgetxattr(from, name, data, size);
        };
        if (!QueryGrowing(value, get)) return false;
        if (fsetxattr(to, name, value.data(), value.size(), 0) != 0) return false;
    }
    return true;
}

}  // namespace

bool KeepAttributes(int from, int to) {
    struct stat old {
    }, fresh{};
    if (fstat(from, &old) != 0 || fstat(to, &fresh) != 0) return false;
    if ((old.st_uid != fresh.st_uid || old.st_gid != fresh.st_gid) &&
        fchown(to, old.st_uid, old.st_gid) != 0) {
        return false;
    }
    // A file system that keeps no modes (vfat) refuses even the mode the file has already.
    if (fchmod(to, old.st_mode & 07777) != 0 && !SameMode(to, old.st_mode & 07777)) return false;
    if (!CopyExtendedAttributes(from, to) || !CopyFlags(from, to)) return false;
    // A label or list the system rewrote on the way could have changed the bits.
    return fstat(to, &fresh) == 0 && (fresh.st_mode & 07777) == (old.st_mode & 07777) &&
           fresh.st_uid == old.st_uid && fresh.st_gid == old.st_gid;
}

}  // namespace mojitally::Platform::detail
