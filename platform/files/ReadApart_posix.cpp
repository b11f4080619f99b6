#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <mojitally/FileError.h>
#include "platform/files/ReadApart.h"
#include "platform/os/OsServices.h"
#include "platform/os/PosixFile.h"

namespace mojitally::Platform {
namespace {

using Clock = std::chrono::steady_clock;

// What the reader tells first: how the read ended, then the bytes when it ended well.
enum class Ending : int32_t { Read, OpenFailed, ReadFailed, NotARegularFile, TooLarge };

struct Header {
    Ending ending;
    int32_t number;
};

void WriteAll(int out, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t count = write(out, data, size);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) _exit(1);
        data += count;
        size -= static_cast<size_t>(count);
    }
}

[[noreturn]] void Tell(int out, Ending ending, int number, const char* data = nullptr,
                       size_t size = 0) {
    const Header header{ending, number};
    WriteAll(out, reinterpret_cast<const char*>(&header), sizeof header);
    WriteAll(out, data, size);
    _exit(0);
}

// The reader, a fork of a program that may run threads: system calls only. The whole file is
// read before anything is told, into memory mapped for it, so that the header can come first.
[[noreturn]] void ReadInto(const char* path, int out) {
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) Tell(out, Ending::OpenFailed, errno);
    struct stat info {};
    if (fstat(fd, &info) != 0) Tell(out, Ending::OpenFailed, errno);
    if (S_ISDIR(info.st_mode)) Tell(out, Ending::OpenFailed, EISDIR);
    if (!S_ISREG(info.st_mode)) Tell(out, Ending::NotARegularFile, 0);
    if (static_cast<unsigned long long>(info.st_size) > MaxTextFileBytes) {
        Tell(out, Ending::TooLarge, 0);
    }
    const size_t room = MaxTextFileBytes + 1;
    void* memory = mmap(nullptr, room, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) Tell(out, Ending::ReadFailed, errno);
    char* bytes = static_cast<char*>(memory);
    size_t done = 0;
    while (done < room) {
        const ssize_t count = read(fd, bytes + done, room - done);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) Tell(out, Ending::ReadFailed, errno);
        if (count == 0) break;
        done += static_cast<size_t>(count);
    }
    if (done > MaxTextFileBytes) Tell(out, Ending::TooLarge, 0);
    Tell(out, Ending::Read, 0, bytes, done);
}

FileContents Outcome(const std::string& told, const std::string& path) {
    Header header{};
    if (told.size() < sizeof header) throw FileError(FileAction::Read, path, EIO);
    std::memcpy(&header, told.data(), sizeof header);
    switch (header.ending) {
        case Ending::Read:
            return told.substr(sizeof header);
        case Ending::OpenFailed: {
            const FileError error(FileAction::Open, path, header.number);
            if (error.NotFound()) return std::nullopt;
            throw error;
        }
        case Ending::ReadFailed:
            throw FileError(FileAction::Read, path, header.number);
        case Ending::NotARegularFile:
            throw FileError(FileAction::Open, path, FileFault::NotARegularFile);
        case Ending::TooLarge:
            throw FileError(FileAction::Read, path, FileFault::TooLarge);
    }
    throw FileError(FileAction::Read, path, EIO);
}

}  // namespace

struct ReadApart::Read {
    std::u16string path;
    std::string native;
    pid_t reader = -1;
    // What the reader told so far, through `told` until it ends.
    detail::UniqueFd told;
    std::string bytes;
};

// Where no reader can be started, the caller reads.
ReadApart::ReadApart(const std::u16string& path) : read_(std::make_unique<Read>()) {
    read_->path = path;
    read_->native = NativePath(path);
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return;
    read_->reader = fork();
    if (read_->reader == 0) {
        close(ends[0]);
        ReadInto(read_->native.c_str(), ends[1]);
    }
    close(ends[1]);
    if (read_->reader < 0) {
        close(ends[0]);
        return;
    }
    read_->told = detail::UniqueFd(ends[0]);
}

// A reader that waits on the file system is not waited for: it ends when the file system
// answers (its write then fails, the program being gone).
ReadApart::~ReadApart() = default;

std::optional<FileContents> ReadApart::Take(std::chrono::milliseconds wait) {
    if (read_->reader < 0) {
        try {
            return ReadWholeFile(read_->path);
        } catch (const FileError& error) {
            if (!error.NotFound()) throw;
            return FileContents();
        }
    }
    const auto deadline = Clock::now() + wait;
    char block[1 << 16];
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd ready{read_->told.Get(), POLLIN, 0};
        const int count = poll(&ready, 1, static_cast<int>(std::max<long long>(left.count(), 0)));
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return std::nullopt;
        const ssize_t size = read(read_->told.Get(), block, sizeof block);
        if (size < 0 && errno == EINTR) continue;
        if (size > 0) {
            read_->bytes.append(block, static_cast<size_t>(size));
            continue;
        }
        read_->told = detail::UniqueFd();
        waitpid(read_->reader, nullptr, 0);
        return Outcome(read_->bytes, read_->native);
    }
}

}  // namespace mojitally::Platform
