#include "platform/files/InPlaceWrite_posix.h"

#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace mojitally::Platform::detail {
namespace {

// The line end of the text's encoding: UTF-16 texts begin with their byte-order mark, every
// other encoding this program writes has LF as the byte 0x0A.
std::string_view LineEnd(std::string_view text) {
    if (text.starts_with("\xFF\xFE")) return {"\n\0", 2};
    if (text.starts_with("\xFE\xFF")) return {"\0\n", 2};
    return "\n";
}

// Only system calls from here on: the helper is a fork of a program that may run threads.
int WriteAt(int fd, const char* data, size_t size) {
    for (size_t done = 0; done < size;) {
        ssize_t count = pwrite(fd, data + done, size - done, static_cast<off_t>(done));
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return errno;
        if (count == 0) return EIO;
        done += static_cast<size_t>(count);
    }
    return 0;
}

// The cut is left out when the file has the length already: fusefat refuses a cut to the same
// or a larger length.
int WriteAndCut(int fd, std::string_view text, size_t length) {
    if (int error = WriteAt(fd, text.data(), text.size())) return error;
    struct stat info {};
    if (fstat(fd, &info) != 0) return errno;
    if (info.st_size != static_cast<off_t>(length) &&
        ftruncate(fd, static_cast<off_t>(length)) != 0) {
        return errno;
    }
    return fsync(fd) == 0 ? 0 : errno;
}

// The old contents fit where they were, so putting them back does not fail for want of room;
// should it fail all the same, the first error is the one worth reporting.
int Replace(int fd, std::string_view padded, size_t length, std::string_view old) {
    int error = WriteAndCut(fd, padded, length);
    if (error != 0) WriteAndCut(fd, old, old.size());
    return error;
}

// Runs Replace in a child process and waits for it; in this process when there can be none, or
// when the child was stopped before it was done (which leaves the old or the padded new text) or
// cannot be waited for (where the program lets the system reap its children).
int ReplaceOutliving(int fd, std::string_view padded, size_t length, std::string_view old) {
    const pid_t helper = fork();
    if (helper == 0) _exit(Replace(fd, padded, length, old));
    if (helper < 0) return Replace(fd, padded, length, old);
    int status = 0;
    pid_t waited = 0;
    do {
        waited = waitpid(helper, &status, 0);
    } while (waited < 0 && errno == EINTR);
    if (waited == helper && WIFEXITED(status)) return WEXITSTATUS(status);
    return Replace(fd, padded, length, old);
}

}  // namespace

std::string PaddedText(std::string_view bytes, size_t length) {
    std::string padded(bytes);
    const std::string_view end = LineEnd(bytes);
    while (padded.size() + end.size() <= length) padded += end;
    // A NUL, a blank to reading, fills a last odd byte. (A UTF-16 text of odd length, which only
    // a damaged file gives, would take the padding's first byte into a character.)
    padded.resize(std::max(padded.size(), length), '\0');
    return padded;
}

int OverwriteInPlace(int fd, const std::string& old, std::string_view bytes) {
    const std::string padded = PaddedText(bytes, old.size());
    // The lock goes with the open file, which the helper shares: it ends when both let go. A file
    // someone else holds locked is written all the same; the lock only lets readers wait.
    flock(fd, LOCK_EX | LOCK_NB);
    const int error = ReplaceOutliving(fd, padded, bytes.size(), old);
    flock(fd, LOCK_UN);
    return error;
}

}  // namespace mojitally::Platform::detail
