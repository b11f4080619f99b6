#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace mojitally::Platform {

// A file's bytes as ReadWholeFile gives them; none when there is no file.
using FileContents = std::optional<std::string>;

// Reads a whole file as ReadWholeFile does, apart from the caller, which need not wait for the
// end: on a network folder whose server stopped answering a read waits in the kernel, where not
// even SIGKILL ends it, and a thread of the program waiting there would keep the program, and its
// window, from ending. On POSIX systems a child process reads, with system calls only, so that a
// program that runs threads may fork it; on Windows a thread of its own. A read still going on
// when the object goes is left to end on its own.
class ReadApart {
  public:
    explicit ReadApart(const std::u16string& path);
    ~ReadApart();
    ReadApart(const ReadApart&) = delete;
    ReadApart& operator=(const ReadApart&) = delete;

    // The file once read, waiting at most `wait`; none while the read goes on. Throws FileError
    // naming the file as ReadWholeFile does. Not asked again once it gave the file or threw.
    std::optional<FileContents> Take(std::chrono::milliseconds wait);

  private:
    struct Read;
    std::unique_ptr<Read> read_;
};

}  // namespace mojitally::Platform
