/*
 * Owns POSIX descriptors and reads whole regular files. ReadWholeFile calls OpenRegularFile, which
 * opens without waiting and refuses non-regular files, then ReadRegularFile, which reads from
 * offset 0 up to MaxTextFileBytes.
 */
#include "platform/os/PosixFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include <mojitally/FileError.h>
#include "platform/os/OsServices.h"

namespace mojitally::Platform::detail {

UniqueFd::~UniqueFd() {
    if (fd_ >= 0) close(fd_);
}

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) close(fd_);
        fd_ = other.Release();
    }
    return *this;
}

int UniqueFd::Release() {
    int fd = fd_;
    fd_ = -1;
    return fd;
}

UniqueFd OpenRegularFile(const std::string& path, int flags) {
    // O_NONBLOCK keeps open from blocking on a pipe without a writer, O_NOCTTY keeps a terminal
    // from becoming controlling, and O_CLOEXEC keeps the descriptor out of child programs.
    UniqueFd fd(open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd) throw FileError(FileAction::Open, path, errno);
    struct stat info {};
    if (fstat(fd.Get(), &info) != 0) throw FileError(FileAction::Open, path, errno);
    if (S_ISDIR(info.st_mode)) throw FileError(FileAction::Open, path, EISDIR);
    if (!S_ISREG(info.st_mode)) throw FileError(FileAction::Open, path, FileFault::NotARegularFile);
    return fd;
}

// The size is asked first so that a huge file is refused before any of it is read, and the
// reading stops one byte past the limit for a file that grows meanwhile.
std::string ReadRegularFile(int fd, const std::string& path) {
    struct stat info {};
    if (fstat(fd, &info) != 0) throw FileError(FileAction::Read, path, errno);
    if (static_cast<unsigned long long>(info.st_size) > MaxTextFileBytes) {
        throw FileError(FileAction::Read, path, FileFault::TooLarge);
    }
    // One byte beyond the reported size: filling it shows the file grew. A 300-byte file gets 301
    // bytes, and reading ends when pread returns 0 after 300.
    std::string bytes(static_cast<size_t>(info.st_size) + 1, '\0');
    size_t done = 0;
    for (;;) {
        if (done == bytes.size()) {
            if (bytes.size() > MaxTextFileBytes) {
                throw FileError(FileAction::Read, path, FileFault::TooLarge);
            }
            // Doubling never goes beyond MaxTextFileBytes + 1, so filling that size trips the
            // TooLarge check on the next pass.
            bytes.resize(std::min(bytes.size() * 2, MaxTextFileBytes + 1));
        }
        ssize_t count =
            pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) throw FileError(FileAction::Read, path, errno);
        if (count == 0) break;
        done += static_cast<size_t>(count);
    }
    bytes.resize(done);
    return bytes;
}

}  // namespace mojitally::Platform::detail
