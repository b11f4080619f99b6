#pragma once

#include <string>

// File descriptors for the POSIX sources of the operating-system layer.
namespace mojitally::Platform::detail {

// A file descriptor that is closed with the object; -1 holds none.
class UniqueFd {
  public:
    explicit UniqueFd(int fd = -1) : fd_(fd) {}
    ~UniqueFd();
    UniqueFd(UniqueFd&& other) noexcept : fd_(other.Release()) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept;
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    int Get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    int Release();

  private:
    int fd_;
};

// Opens `path` for a text file's bytes (`flags` beyond O_NONBLOCK, O_NOCTTY and O_CLOEXEC, which
// it adds) and checks what was opened: the open never waits on a named pipe, and anything but a
// regular file is refused. Throws FileError naming `path`.
UniqueFd OpenRegularFile(const std::string& path, int flags);

// The whole of a regular file from offset 0, at most MaxTextFileBytes; throws FileError naming
// `path` when it is larger or cannot be read.
std::string ReadRegularFile(int fd, const std::string& path);

}  // namespace mojitally::Platform::detail
