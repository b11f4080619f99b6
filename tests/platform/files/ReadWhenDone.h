#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <string>

#include "tests/support/TempDir.h"

namespace mojitally::TestSupport {

// The file once a save in place that outlived its killed writer is over: its helper holds a
// lock on the file until then (see InPlaceWrite_posix.h).
inline std::string ReadWhenDone(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    flock(fd, LOCK_SH);
    std::string bytes = ReadFile(path);
    close(fd);
    return bytes;
}

}  // namespace mojitally::TestSupport
