#pragma once

#include <stdlib.h>  // mkdtemp

#include <filesystem>
#include <stdexcept>
#include <string>

namespace mojitally::TestSupport {

// A fresh folder in memory where the system has one (/dev/shm), else under the temporary
// folder, removed with everything in it on destruction: saves there never wait for a disk, so a
// loop of them runs fast and a kill lands in the writing itself. POSIX only; header-only, since
// the fuzz targets use it without the rest of the test support.
class MemoryFolder {
  public:
    // `prefix` begins the folder's name.
    explicit MemoryFolder(const std::string& prefix) {
        namespace fs = std::filesystem;
        const fs::path base = fs::is_directory("/dev/shm") ? "/dev/shm" : fs::temp_directory_path();
        std::string pattern = (base / (prefix + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
        path_ = pattern;
    }
    ~MemoryFolder() { std::filesystem::remove_all(path_); }
    MemoryFolder(const MemoryFolder&) = delete;
    MemoryFolder& operator=(const MemoryFolder&) = delete;

    const std::string& Path() const { return path_; }

  private:
    std::string path_;
};

}  // namespace mojitally::TestSupport
