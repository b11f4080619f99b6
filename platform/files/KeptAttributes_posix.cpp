#include "platform/files/KeptAttributes_posix.h"

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <string_view>

namespace Platform::detail {
namespace {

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
        // A file system without extended attributes has none to lose.
        return errno == ENOTSUP;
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
    if (fchmod(to, old.st_mode & 07777) != 0) return false;
    if (!CopyExtendedAttributes(from, to)) return false;
    // A label or list the system rewrote on the way could have changed the bits.
    return fstat(to, &fresh) == 0 && (fresh.st_mode & 07777) == (old.st_mode & 07777) &&
           fresh.st_uid == old.st_uid && fresh.st_gid == old.st_gid;
}

}  // namespace Platform::detail
