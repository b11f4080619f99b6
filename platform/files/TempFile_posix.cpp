#include "platform/files/TempFile_posix.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <ctime>

namespace mojitally::Platform::detail {
namespace {

constexpr char Prefix[] = ".tmp-";
constexpr char Suffix[] = "-XXXXXX";
constexpr time_t StaleSeconds = 60;

std::string NameOf(const std::string& path) {
    return path.substr(path.find_last_of('/') + 1);
}

// The longest name the folder takes; NAME_MAX where the system does not say.
size_t NameLimit(const std::string& folder) {
    long limit = pathconf(folder.c_str(), _PC_NAME_MAX);
    return limit > 0 ? static_cast<size_t>(limit) : NAME_MAX;
}

// Leftovers of this pattern a minute old or more that the user owns; a file that cannot be
// looked at or removed is left alone, as it harms nothing.
void RemoveStale(const std::string& folder, const std::string& start, size_t length) {
    DIR* dir = opendir(folder.c_str());
    if (!dir) return;
    const time_t now = time(nullptr);
    while (const dirent* entry = readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.size() != length || !name.starts_with(start)) continue;
        struct stat info {};
        if (fstatat(dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(info.st_mode) || info.st_uid != geteuid()) continue;
        if (now - info.st_mtime < StaleSeconds) continue;
        unlinkat(dirfd(dir), entry->d_name, 0);
    }
    closedir(dir);
}

}  // namespace

std::string FolderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

TempFile::TempFile(const std::string& target) {
    const std::string folder = FolderOf(target);
    const size_t room = NameLimit(folder) - (sizeof Prefix - 1) - (sizeof Suffix - 1);
    const std::string start = Prefix + NameOf(target).substr(0, room) + "-";
    const size_t length = start.size() + sizeof Suffix - 2;
    RemoveStale(folder, start, length);
    path_ = folder + "/" + start + (Suffix + 1);
    fd_ = UniqueFd(mkostemp(path_.data(), O_CLOEXEC));
    if (!fd_) throw CannotCreate{errno};
}

bool TempFile::CannotCreate::FolderRefuses() const {
    return number == EACCES || number == EPERM;
}

// Closed before it is removed: a file system that stores a file when it is closed (rclone's
// mount without a cache) would otherwise store it again under its name.
TempFile::~TempFile() {
    fd_ = UniqueFd();
    if (!handedOver_) unlink(path_.c_str());
}

int TempFile::WriteAndClose(std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t count = write(fd_.Get(), bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return errno;
        bytes.remove_prefix(static_cast<size_t>(count));
    }
    if (fsync(fd_.Get()) != 0) return errno;
    return close(fd_.Release()) == 0 ? 0 : errno;
}

}  // namespace mojitally::Platform::detail
